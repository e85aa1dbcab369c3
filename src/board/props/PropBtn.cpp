#include "board/props/PropBtn.h"
#include "engine/core/CloneMap.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void PropBtn::SetActive(bool) {}
void PropBtn::RemapReferences(const Engine::CloneMap& map) { map.Remap(cgBox); map.Remap(txt); }
std::string PropBtn::BadgeText(int count) { return count <= 0 ? "AD" : std::to_string(count); }
void PropBtn::Awake() {}
void PropBtn::ShowBadge(int) {}
void PropBtn::ShowMsg(const std::string&) {}
}
