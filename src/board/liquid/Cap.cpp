/*
 * Moves and shows one cap image, with a single sequence for the drop. Init places it hidden, then
 * Show or PlayAnim reveals it, and each of these, like Hide, kills a running drop first so that it
 * cannot keep moving the cap.
 */
#include "board/liquid/Cap.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::GamePlay {

void Cap::Awake() {
    if (!img) img = GetComponent<Engine::Image>();
}

void Cap::OnDestroy() {
    sq.Kill();
}

void Cap::SetCap(const std::shared_ptr<Engine::Sprite>& sprite, glm::vec2 pivot) {
    Rect().SetPivot(pivot);
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
}

void Cap::Init(glm::vec3 worldPos) {
    Rect().SetPosition(worldPos);
    GetObject().SetActive(false);
}

void Cap::Show(glm::vec3 worldPos) {
    GetObject().SetActive(true);
    sq.Kill();
    GetObject().SetAsFirstSibling();
    Rect().SetPosition(worldPos);
}

void Cap::PlayAnim(glm::vec3 worldPos) {
    GetObject().SetAsFirstSibling();
    GetObject().SetActive(true);
    // The cap is lifted before the tween is built: for a place at y 2 it starts at 6 and falls
    // back to 2.
    Rect().SetPosition(worldPos + glm::vec3(0.0f, DropHeight, 0.0f));
    sq.Kill();
    sq = Engine::Sequence::Create();
    sq.Append(Engine::Tweens::Move(Rect(), worldPos, DropTime).SetEase(Engine::Ease::OutBack));
}

void Cap::Hide() {
    sq.Kill();
    GetObject().SetActive(false);
}

void Cap::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(img);
}

}  // namespace Tarnwick::GamePlay
