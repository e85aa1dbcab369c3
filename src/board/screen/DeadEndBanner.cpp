/*
 * Builds one panel on first showing and afterwards only changes its text, side, opacity and the
 * button it makes pulse. Show may be called again and again: the fade starts only on the change
 * from hidden to shown, and the pulse only when the button to help with changes. The fade and the
 * pulse are separate animations, so the hint can move from one button to another while the panel
 * stays up. Hide stops the pulse at once and lets the panel fade.
 */
#include "board/screen/DeadEndBanner.h"

#include "board/screen/GameUIForm.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"

namespace Tarnwick::UI::UIForms {
namespace {

// In the band between the level title (or the daily challenge's moves and time) and the upper row of
// bottles, clear of the top buttons.
constexpr float kTop = -334.0f;
constexpr float kWidth = 820.0f;
constexpr float kHeight = 92.0f;

// Best fit lets a long translation shrink to 55% of the given size, so a line at 42 can go down to
// 23.1 before it no longer fits.
Engine::Text* AddLine(Engine::Object* parent, const char* name, const char* key, float size,
                      Engine::Color color) {
    Engine::Object* line = Engine::Object::Create(name, parent);
    auto* text = line->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(size * 0.55f);
    text->SetResizeTextMaxSize(size);
    text->SetRaycastTarget(false);
    line->AddComponent<LocalizedText>()->SetKey(key);
    return text;
}

}  // namespace

DeadEndBanner& DeadEndBanner::Of(GameUIForm& screen) {
    if (auto* own = screen.GetComponent<DeadEndBanner>()) return *own;
    return *screen.GetObject().AddComponent<DeadEndBanner>();
}

void DeadEndBanner::Build() {
    if (panel != nullptr) return;
    panel = Engine::Object::Create("DeadEndBanner", &GetObject());
    Engine::RectTransform& rect = panel->Rect();
    // Anchor and pivot are both the top centre, so the panel hangs from the screen's top edge at
    // any height and covers 334 to 426 below it.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, kTop});
    rect.SetSize({kWidth, kHeight});
    group = panel->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // Neither the group nor its images take raycasts, so taps pass through to what lies beneath,
    // even while the panel is fully visible.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    auto* back = panel->AddComponent<Engine::Image>();
    back->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("UI_msg_box"));
    back->SetType(Engine::Image::Type::Sliced);
    back->SetColor(Engine::Colors::FromHex(0x1b1446d9));
    back->SetRaycastTarget(false);

    Engine::Object* icon = Engine::Object::Create("Icon", panel);
    icon->Rect().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    icon->Rect().SetAnchoredPosition({62.0f, 0.0f});
    icon->Rect().SetSize({58.0f, 58.0f});
    auto* iconImage = icon->AddComponent<Engine::Image>();
    iconImage->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Icons_deadend"));
    iconImage->SetColor(Engine::Colors::FromHex(0xffc75aff));
    iconImage->SetRaycastTarget(false);

    Engine::Text* main = AddLine(panel, "Text", "dead_end", 42.0f, Engine::Colors::White);
    main->Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    main->Rect().SetOffsetMin({104.0f, 6.0f});
    main->Rect().SetOffsetMax({-36.0f, -6.0f});
    line = main->GetComponent<LocalizedText>();
    // The panel draws over the screen's own parts, under the pop-ups (which have canvases of their own).
    panel->SetAsLastSibling();
}

void DeadEndBanner::Show(bool tooFewPours, Engine::RectTransform* help) {
    Build();
    if (panel == nullptr) return;
    const std::string key = tooFewPours ? "dead_end_moves" : "dead_end";
    // The key is set only when it differs, so repeated calls with the same reason leave the text
    // alone.
    if (line != nullptr && line->key != key) line->SetKey(key);
    // The icon leads the line the way the language reads, its arrow running into its wall that way (set
    // at every showing, whatever the screen's own mirroring did meanwhile).
    const bool rtl = Manager::LocalizationManager::I().IsRightToLeft();
    if (Engine::Object* icon = panel->Find("Icon")) {
        icon->Rect().SetAnchors({rtl ? 1.0f : 0.0f, 0.5f}, {rtl ? 1.0f : 0.0f, 0.5f});
        icon->Rect().SetPivot({0.5f, 0.5f});
        icon->Rect().SetAnchoredPosition({rtl ? -62.0f : 62.0f, 0.0f});
        icon->Rect().SetLocalScale({rtl ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (Engine::Object* words = panel->Find("Text")) {
        words->Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        words->Rect().SetPivot({0.5f, 0.5f});
        // The wide margin goes on the icon's side. Of the 820 width the words take 104 to 784 when
        // read from the left and 36 to 716 from the right, 680 either way.
        words->Rect().SetOffsetMin({rtl ? 36.0f : 104.0f, 6.0f});
        words->Rect().SetOffsetMax({rtl ? -104.0f : -36.0f, -6.0f});
    }
    if (!shown) {
        fade.Kill();
        fade = Engine::Tweens::Fade(*group, 1.0f, FadeTime);
        shown = true;
    }
    // Compared by address only; pulsing is never followed, so it does no harm if that button has
    // since gone. A null help just ends the pulse.
    if (help != pulsing) {
        StopPulse();
        if (help != nullptr) {
            pulsing = help;
            // The pulse runs until killed and may outlast the button, so its kill handler checks a
            // Ref before putting the scale back to 1. One round lasts 0.55 + 0.55 + 0.4 = 1.5 s.
            Engine::Ref<Engine::Object> button(&help->GetObject());
            pulse = Engine::Sequence::Create();
            pulse.Append(
                Engine::Tweens::Scale(*help, PulseScale, HalfPulse).SetEase(Engine::Ease::InOutSine));
            pulse.Append(Engine::Tweens::Scale(*help, 1.0f, HalfPulse).SetEase(Engine::Ease::InOutSine));
            pulse.AppendInterval(0.4f);
            pulse.SetLoops(-1).OnKill([button] {
                if (Engine::Object* object = button.Get()) object->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
            });
        }
    }
}

void DeadEndBanner::Hide() {
    // Done before the shown test, so no button is left pulsing whatever state the panel is in. The
    // fade out is quicker than the fade in: 0.35 * 0.6 = 0.21 s.
    StopPulse();
    if (!shown) return;
    shown = false;
    fade.Kill();
    if (group != nullptr) fade = Engine::Tweens::Fade(*group, 0.0f, FadeTime * 0.6f);
}

void DeadEndBanner::StopPulse() {
    // Killing the sequence runs the handler set in Show, which returns the button to its normal
    // size if it was caught mid-pulse.
    pulse.Kill(true);
    pulsing = nullptr;
}

void DeadEndBanner::OnDestroy() {
    // Both animations act on objects outside this component, so they must not run on after it.
    pulse.Kill(true);
    fade.Kill();
}

}  // namespace Tarnwick::UI::UIForms
