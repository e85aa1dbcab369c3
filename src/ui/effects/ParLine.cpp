/*
 * Creates a line of text with a crown icon under a screen's object, then shows, hides and
 * positions it. Of finds or adds the component and has Build make the parts, inactive at first;
 * Show fills and activates them, and ShowFor chooses between Show and Hide. Show leaves the
 * crown's position to LateUpdate, which sets it from the text's width and also keeps the line at
 * its height. The drop sequence handles only the crown's scale.
 */
#include "ui/effects/ParLine.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::UI::UIComponents {

ParLine& ParLine::Of(Engine::Object& parent, float fromTop) {
    ParLine* own = parent.GetComponent<ParLine>();
    if (own == nullptr) own = parent.AddComponent<ParLine>();
    own->Build(fromTop);
    return *own;
}

void ParLine::Build(float fromTop) {
    // The parts are made once, so calling Of again with another fromTop leaves the line where the
    // first call put it.
    if (line != nullptr) return;
    this->fromTop = fromTop;
    line = Engine::Object::Create("ParLine", &GetObject());
    Engine::RectTransform& rect = line->Rect();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -fromTop});
    // Needs both line and fromTop, so it comes after they are set.
    Follow();
    rect.SetSize({900.0f, 80.0f});
    text = line->AddComponent<Engine::Text>();
    text->SetFontSize(FontSize);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetColor(Engine::Colors::FromHex(0xfff4d6ff));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(FontSize * 0.6f);
    text->SetResizeTextMaxSize(FontSize);
    text->SetRaycastTarget(false);

    Engine::Object* icon = Engine::Object::Create("Crown", line);
    icon->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->Rect().SetSize({CrownSize, CrownSize});
    crown = icon->AddComponent<Engine::Image>();
    crown->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Icons_crown"));
    crown->SetColor(Engine::Colors::FromHex(0xffc83dff));
    crown->SetRaycastTarget(false);
    icon->SetActive(false);
    line->SetActive(false);
}

void ParLine::Show(const std::string& words, bool crownIt, bool readsRightToLeft) {
    if (line == nullptr) return;
    // Ends a drop still running from an earlier Show, so two tweens never scale the crown at once.
    drop.Kill(true);
    line->SetActive(true);
    text->SetText(words);
    crowned = crownIt;
    rightToLeft = readsRightToLeft;
    Engine::Object& icon = crown->GetObject();
    icon.SetActive(crowned);
    if (!crowned) return;
    // Keeps the crown invisible during the wait: it starts growing at 1 s and is full size at 1.45
    // s.
    icon.Rect().SetLocalScale({0.0f, 0.0f, 1.0f});
    drop = Engine::Sequence::Create();
    drop.AppendInterval(CrownAt);
    drop.Append(Engine::Tweens::Scale(icon.Rect(), 1.0f, 0.45f).SetEase(Engine::Ease::OutBack));
}

// Zero counts as a known value for both numbers; only a negative one hides the line.
void ParLine::ShowFor(int pours, int par, const std::string& words, bool readsRightToLeft) {
    if (pours < 0 || par < 0)
        Hide();
    else
        Show(words, pours <= par, readsRightToLeft);
}

void ParLine::Hide() {
    drop.Kill(true);
    crowned = false;
    if (line != nullptr) line->SetActive(false);
}

void ParLine::Follow() {
    // The title stands at a fixed height from the screen's middle, so on a screen taller than the
    // design's the line moves down with it, by half the extra height.
    const float height = GetObject().Rect().Size().y;
    const float drop = std::max(0.0f, height - Engine::Camera::kReferenceHeight) * 0.5f;
    Engine::RectTransform& rect = line->Rect();
    // Writes the position only when it differs, since this runs every frame.
    if (rect.AnchoredPosition().y != -(fromTop + drop)) rect.SetAnchoredPosition({0.0f, -(fromTop + drop)});
}

void ParLine::LateUpdate() {
    if (line != nullptr) Follow();
    // The crown sits just before the text, wherever the language's text ends up.
    if (crown == nullptr || !crown->GetObject().ActiveSelf() || text == nullptr) return;
    // Text wider than the line is shrunk to fit, so its preferred width is capped at the line's.
    const float width = std::min(text->PreferredWidth(), line->Rect().Size().x);
    const float side = rightToLeft ? 1.0f : -1.0f;
    // The crown's centre stands 48 beyond the text's edge, which leaves a gap of 16 beside its
    // half width of 32. A text 400 wide puts it at x = -248, or at 248 when read right to left.
    crown->GetObject().Rect().SetAnchoredPosition({side * (width * 0.5f + CrownSize * 0.75f), 4.0f});
}

void ParLine::OnDestroy() {
    drop.Kill();
}

}  // namespace Tarnwick::UI::UIComponents
