#include "ui/effects/UnderLine.h"

#include <algorithm>

#include "ui/effects/EffectServices.h"

namespace Tarnwick::TextEffect {

void UnderLine::Awake() {
    txt = GetComponent<Engine::Text>();
    UpdateUnderLine();
    languageListener_ = EffectServices::ListenToLanguage([this] { UpdateUnderLine(); });
}

void UnderLine::OnDestroy() {
    EffectServices::StopListening(languageListener_);
    languageListener_ = -1;
}

void UnderLine::UpdateUnderLine() {
    Engine::Object* line = rectLine.Get();
    Engine::Text* text = txt.Get();
    if (!line || !text) return;
    const float width = std::min(text->PreferredWidth(), Rect().Size().x);
    line->Rect().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, std::max(width, 0.0f));
}

}  // namespace Tarnwick::TextEffect
