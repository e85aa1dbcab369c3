/*
 * Measures the text and resizes the line on waking, on starting and at each language change. After
 * a text change of another kind, UpdateUnderLine has to be called.
 */
#include "ui/effects/UnderLine.h"

#include <algorithm>

#include "context/GameContext.h"

namespace Tarnwick::TextEffect {

void UnderLine::Awake() {
    txt = GetComponent<Engine::Text>();
    UpdateUnderLine();
    // The callback holds a plain this, so OnDestroy must remove the listener before the component
    // goes.
    languageListener_ = GameContext::Texts().AddLanguageListener([this] { UpdateUnderLine(); });
}

void UnderLine::OnDestroy() {
    if (languageListener_ >= 0) GameContext::Texts().RemoveLanguageListener(languageListener_);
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
