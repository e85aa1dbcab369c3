/*
 * Builds the advert, consent, banner and toast panels once, hidden, and from then on only changes
 * what they show. Sync copies the SDK's state each frame and, when the revision or the countdown's
 * whole second has changed, hands the parts to ShowFullScreen, ShowBanner and ShowNatives. Native
 * panels are added as the SDK shows more of them. The toast has a source of its own and is updated
 * outside that check. The helpers at the top turn rectangles measured down from the top-left into
 * the engine's anchors and offsets, where y goes up.
 */
#include "platform/ads/AdPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Toast.h"

namespace Platform::Ads {
namespace {

using Engine::Colors::FromHex;

// Where a rectangle given from the top-left corner is measured from: its parent's corner, or the
// 1080 x 1920 card of a full-screen presentation, centred on its parent whatever the screen's shape.
enum class From { Corner, Card };

// The pivot is the top-left corner and the y offset is negated, so {160, 15, 760, 120} measured
// from its parent's corner sits at (160, -15). Every value it relies on is set here, so it can be
// called again to move an object, as ShowNatives does.
void Place(Engine::Object& object, const ScreenRect& r, From from = From::Corner) {
    auto& rect = object.Rect();
    const bool card = from == From::Card;
    rect.SetAnchors(card ? glm::vec2(0.5f) : glm::vec2(0, 1), card ? glm::vec2(0.5f) : glm::vec2(0, 1));
    rect.SetPivot({0, 1});
    // The card's top-left corner seen from the parent's centre: (-540, 960) for a card of 1080 x
    // 1920. A rectangle at {90, 1230} then lands at (-450, -270), which centres it if it is 900
    // wide.
    const glm::vec2 corner =
        card ? glm::vec2(-AdLayout::CardWidth, AdLayout::CardHeight) * 0.5f : glm::vec2(0);
    rect.SetAnchoredPosition(corner + glm::vec2(r.x, -r.y));
    rect.SetSizeDelta({r.w, r.h});
}

Engine::Object* Child(Engine::Object* parent, const char* name, const ScreenRect& r,
                      From from = From::Corner) {
    Engine::Object* o = Engine::Object::Create(name, parent);
    Place(*o, r, from);
    return o;
}

// Over the whole of its parent, whatever shape the screen has.
Engine::Object* Cover(Engine::Object* parent, const char* name) {
    Engine::Object* o = Engine::Object::Create(name, parent);
    o->Rect().StretchToParent();
    return o;
}

// Anchored to a corner or edge of its parent: `anchor` is that point (0..1, y up), `position` the
// offset of the rectangle's same point from it.
Engine::Object* Pinned(Engine::Object* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
    Engine::Object* o = Engine::Object::Create(name, parent);
    auto& rect = o->Rect();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return o;
}

// A banner strip across the screen's top (position 1) or bottom, as AdLayout::Banner places it.
void PlaceBanner(Engine::Object& banner, int position, int height) {
    auto& rect = banner.Rect();
    // Anchors and pivot share this edge, so the height grows from it into the screen: a bottom
    // strip of 150 with an inset of 40 covers 40 to 190 above the lower edge.
    const float y = position == 1 ? 1.0f : 0.0f;
    rect.SetAnchors({0, y}, {1, y});
    rect.SetPivot({0.5f, y});
    rect.SetAnchoredPosition({0, position == 1 ? -AdLayout::TopInset() : AdLayout::BottomInset()});
    rect.SetSizeDelta({0, float(height)});
}

// Relative to a parent placed at origin: the children of a panel sit in screen pixels of the panel.
Engine::Image* AddImage(Engine::Object* parent, const char* name, const ScreenRect& r, Engine::Color colour,
                        From from = From::Corner) {
    auto* image = Child(parent, name, r, from)->AddComponent<Engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Text* AddText(Engine::Object* parent, const char* name, const ScreenRect& r, float size,
                      Engine::Color colour, Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter,
                      From from = From::Corner) {
    auto* text = Child(parent, name, r, from)->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(anchor);
    text->SetRaycastTarget(false);
    return text;
}

Engine::Color Rgba(uint32_t rgba) {
    return FromHex(rgba);
}

// t is the share of the way to white: at 0.35 a channel of 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48,
// and at 0 the colour is unchanged.
Engine::Color Lighten(Engine::Color c, float t) {
    return Engine::Colors::Lerp(c, Engine::Colors::White, t);
}

void Show(const Engine::Ref<Engine::Object>& o, bool on) {
    if (auto* object = o.Get(); object && object->ActiveSelf() != on) object->SetActive(on);
}

void SetText(const Engine::Ref<Engine::Text>& t, const std::string& value) {
    if (auto* text = t.Get(); text && text->GetText() != value) text->SetText(value);
}

// A white rounded square (corner radius r pixels, smoothed edge), sliced so any size keeps its corners;
// with slice off it is a circle at r = size / 2.
std::shared_ptr<Engine::Sprite> Rounded(int size, float r, bool slice) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = "ad-rounded";
    texture->width = texture->height = size;
    texture->rgba.assign(size_t(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // (cx, cy) is the nearest point of an inner square set in by r on each side, so in a
            // corner d is the distance from the arc's centre. std::clamp needs r to be at most
            // size / 2; at exactly half, the inner square is one point and the shape is a circle.
            const float cx = std::clamp(x + 0.5f, r, size - r), cy = std::clamp(y + 0.5f, r, size - r);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Opacity falls from 1 to 0 across one pixel at the edge. With r = 26, a pixel at d =
            // 25.5 is opaque, one at 26 gets 0.5 (stored as 128) and one at 26.5 is clear.
            const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            texture->rgba[(size_t(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    }
    const float b = slice ? r : 0;
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, float(size), float(size)},
                                            glm::vec2(0.5f), 100.0f, glm::vec4(b, b, b, b));
}

// The radius picks one of three shared sprites and is not drawn exactly: 0 or less gives the
// circle, up to 30 the corners of 26 pixels, and above 30 those of 40.
void Round(Engine::Image* image, float radius) {
    static const auto card = Rounded(96, 40, true), button = Rounded(64, 26, true),
                      circle = Rounded(128, 64, false);
    if (!image) return;
    if (radius <= 0) {
        image->SetSprite(circle);
        return;
    }
    image->SetSprite(radius > 30 ? card : button);
    image->SetType(Engine::Image::Type::Sliced);
}

}  // namespace

AdPresenter* AdPresenter::Create(Engine::Scene& scene) {
    scene.MakeCurrent();
    Engine::Object* root = Engine::Object::Create("AdOverlay");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    root->DontDestroyOnLoad();
    return root->AddComponent<AdPresenter>();
}

void AdPresenter::Awake() {
    Build();
}

void AdPresenter::Build() {
    Engine::Object* root = &GetObject();
    const auto white = Engine::Colors::White;

    // Full-screen advert: the creative's colour, its picture, title, body, call to action, countdown
    // badge and the close button (shown once closable).
    Engine::Object* full = Cover(root, "FullScreen");
    full_.root = full;
    full_.background = Cover(full, "Background")->AddComponent<Engine::Image>();
    full_.background->SetColor(Rgba(0x202840FF));
    full_.background->SetRaycastTarget(false);
    full_.picture = AddImage(full, "Picture", AdLayout::Picture, white, From::Card);
    full_.title =
        AddText(full, "Title", {90, 1230, 900, 120}, 64, white, Engine::TextAnchor::MiddleCenter, From::Card);
    full_.body = AddText(full, "Body", {120, 1350, 840, 110}, 38, Lighten(white, 0),
                         Engine::TextAnchor::MiddleCenter, From::Card);
    // Drawn from the same AdLayout rectangle that AdSdk::HandleTap tests, as are the close and
    // consent buttons. Move a button in AdLayout, not here, or taps no longer match what is drawn.
    full_.button = AddImage(full, "CallToAction", AdLayout::CallToAction, white, From::Card);
    Round(full_.button.Get(), 26);
    full_.buttonText = AddText(full, "CallToActionText", AdLayout::CallToAction, 48, Rgba(0x202840FF),
                               Engine::TextAnchor::MiddleCenter, From::Card);
    full_.badge =
        AddText(full, "Countdown", {50, 75, 600, 80}, 40, white, Engine::TextAnchor::MiddleLeft, From::Card);
    full_.close = AddImage(full, "Close", AdLayout::CloseButton, Rgba(0x00000099), From::Card);
    Round(full_.close.Get(), 0);
    full_.closeText = AddText(full, "CloseText", AdLayout::CloseButton, 64, white,
                              Engine::TextAnchor::MiddleCenter, From::Card);
    full_.closeText->SetText("X");
    full->SetActive(false);

    // Consent notice: a card over a dimmed screen with its two answers.
    Engine::Object* consent = Cover(root, "ConsentNotice");
    // The notice reuses the advert's Panel fields: picture is the card, button is Accept and close
    // is Decline. Its texts are fixed, so Sync only shows or hides it.
    consent_.root = consent;
    consent_.background = Cover(consent, "Dim")->AddComponent<Engine::Image>();
    consent_.background->SetColor(Rgba(0x000000B3));
    consent_.background->SetRaycastTarget(false);
    consent_.picture = AddImage(consent, "Card", {90, 700, 900, 1000}, white, From::Card);
    Round(consent_.picture.Get(), 40);
    consent_.title = AddText(consent, "Title", {140, 760, 800, 110}, 58, Rgba(0x202840FF),
                             Engine::TextAnchor::MiddleCenter, From::Card);
    consent_.title->SetText("Adverts and your privacy");
    consent_.body = AddText(consent, "Body", {140, 900, 800, 340}, 38, Rgba(0x3A4060FF),
                            Engine::TextAnchor::UpperLeft, From::Card);
    consent_.body->SetText(
        "Adverts keep Drovak free. May we use data from this device to choose adverts that suit you? "
        "If you decline you still see adverts, just not personalised ones. Your answer is kept on this "
        "device.");
    consent_.button = AddImage(consent, "Accept", AdLayout::ConsentAccept, Rgba(0x2F6FD0FF), From::Card);
    Round(consent_.button.Get(), 26);
    consent_.buttonText = AddText(consent, "AcceptText", AdLayout::ConsentAccept, 46, white,
                                  Engine::TextAnchor::MiddleCenter, From::Card);
    consent_.buttonText->SetText("Accept");
    consent_.close = AddImage(consent, "Decline", AdLayout::ConsentDecline, Rgba(0xE4E7F0FF), From::Card);
    Round(consent_.close.Get(), 26);
    consent_.closeText = AddText(consent, "DeclineText", AdLayout::ConsentDecline, 46, Rgba(0x202840FF),
                                 Engine::TextAnchor::MiddleCenter, From::Card);
    consent_.closeText->SetText("Decline");
    consent->SetActive(false);

    // Banner strip across the screen; put at its top or bottom when shown.
    Engine::Object* banner = Engine::Object::Create("Banner", root);
    banner_.root = banner;
    // ShowBanner places the strip again with the SDK's position and height. The children are
    // measured from its top, so the picture of 120 at 15 is centred only in a strip of 150.
    PlaceBanner(*banner, 1, 150);
    banner_.background = Cover(banner, "Background")->AddComponent<Engine::Image>();
    banner_.background->SetColor(white);
    banner_.background->SetRaycastTarget(false);
    banner_.picture = AddImage(banner, "Picture", {20, 15, 120, 120}, white);
    banner_.title = AddText(banner, "Title", {160, 15, 760, 120}, 40, white, Engine::TextAnchor::MiddleLeft);
    banner_.badge = Pinned(banner, "Badge", {1, 1}, {-20, -15}, {100, 60})->AddComponent<Engine::Text>();
    banner_.badge->SetFontSize(30);
    banner_.badge->SetColor(white);
    banner_.badge->SetAlignment(Engine::TextAnchor::MiddleCenter);
    banner_.badge->SetRaycastTarget(false);
    banner_.badge->SetText("Ad");
    banner->SetActive(false);

    // Toast near the bottom of the screen, above the banner and the home bar.
    Engine::Object* toast =
        Pinned(root, "Toast", {0.5f, 0.0f}, {0, 210 + AdLayout::BottomInset()}, {840, 150});
    // The toast's lower edge is 210 above the bottom inset, so over a bottom banner of 150 there
    // is a gap of 60. The inset is read once, when the panel is built.
    toast_.root = toast;
    toast_.background = AddImage(toast, "Background", {0, 0, 840, 150}, Rgba(0x000000CC));
    Round(toast_.background.Get(), 40);
    toast_.title = AddText(toast, "Text", {30, 10, 780, 130}, 34, white);
    toast->SetActive(false);
}

// When the path is empty, the asset does not exist or the load gives nothing, the image becomes a
// rounded card in the creative's colour. lighten matters only in that case.
void AdPresenter::SetPicture(Engine::Image* image, const HouseCreative& creative, float lighten) {
    if (!image) return;
    std::shared_ptr<Engine::Sprite> sprite;
    if (!creative.picture.empty() && Engine::AssetUtils::Exists(creative.picture))
        sprite = Engine::AssetUtils::LoadAsset<Engine::Sprite>(creative.picture);
    if (sprite) {
        if (image->GetSprite() != sprite) image->SetSprite(sprite);
        // The same image can go from the fallback card to a picture when its creative changes, so
        // the sliced type and the tint are both undone here.
        image->SetType(Engine::Image::Type::Simple);
        image->SetColor(Engine::Colors::White);
    } else {
        // Without its picture the creative still reads as itself: a lighter card of its colour.
        Round(image, 40);
        image->SetColor(Lighten(Rgba(creative.colour), lighten));
    }
}

void AdPresenter::ShowFullScreen(const FullScreenView& view) {
    if (auto* bg = full_.background.Get()) bg->SetColor(Rgba(view.creative.colour));
    SetPicture(full_.picture.Get(), view.creative, 0.35f);
    SetText(full_.title, view.creative.title);
    SetText(full_.body, view.creative.body);
    SetText(full_.buttonText, view.creative.callToAction);
    if (auto* t = full_.buttonText.Get()) t->SetColor(Rgba(view.creative.colour));
    std::string badge;
    // With 7 seconds left a rewarded advert reads "Ad - reward in 7 s" and the other kinds "Ad -
    // 7"; at the end they read "Reward earned" and "Ad".
    if (view.kind == AdKind::Rewarded) {
        badge = view.rewardEarned ? "Reward earned" : fmt::format("Ad - reward in {} s", view.SecondsLeft());
    } else {
        badge = view.SecondsLeft() > 0 ? fmt::format("Ad - {}", view.SecondsLeft()) : "Ad";
    }
    SetText(full_.badge, badge);
    // The circle and its cross are siblings, so hiding one leaves the other visible. Both follow
    // closable, the flag HandleTap checks before it closes the advert.
    if (auto* close = full_.close.Get()) Show(&close->GetObject(), view.closable);
    if (auto* close = full_.closeText.Get()) Show(&close->GetObject(), view.closable);
}

void AdPresenter::ShowBanner(const BannerView& banner) {
    if (auto* o = banner_.root.Get()) PlaceBanner(*o, banner.position, banner.height);
    if (auto* bg = banner_.background.Get()) bg->SetColor(Rgba(banner.creative.colour));
    SetPicture(banner_.picture.Get(), banner.creative, 0.35f);
    SetText(banner_.title, banner.creative.title);
}

void AdPresenter::ShowNatives(const std::vector<NativeView>& natives) {
    // The pool grows and is not cut down: after three views and then one, two panels are hidden. A
    // panel belongs to an index, not to a view's id, so it can pass to another view and its place
    // and picture are set at each update.
    while (natives_.size() < natives.size()) {
        Panel p;
        Engine::Object* o = Child(&GetObject(), "NativeAd", {0, 0, 1, 1});
        p.root = o;
        p.picture = AddImage(o, "Media", {0, 0, 1, 1}, Engine::Colors::White);
        p.badge = AddText(o, "Badge", {0, 0, 80, 44}, 28, Engine::Colors::White);
        p.badge->SetText("Ad");
        natives_.push_back(p);
    }
    for (size_t i = 0; i < natives_.size(); ++i) {
        Panel& p = natives_[i];
        const bool on = i < natives.size();
        Show(p.root, on);
        if (!on) continue;
        const NativeView& v = natives[i];
        // The panel's own texts are the game's; the SDK draws the media and its "Ad" mark.
        if (auto* o = p.root.Get()) Place(*o, v.root);
        // Both rectangles come in screen pixels but the image is a child of the panel, so the
        // root's corner is subtracted: a root at (40, 600) and media at (60, 640) give (20, 40).
        // Without a media area the picture fills the panel.
        const ScreenRect media =
            v.media.Empty() ? ScreenRect{0, 0, v.root.w, v.root.h}
                            : ScreenRect{v.media.x - v.root.x, v.media.y - v.root.y, v.media.w, v.media.h};
        if (auto* img = p.picture.Get()) {
            Place(img->GetObject(), media);
            SetPicture(img, v.creative, 0.2f);
        }
    }
}

void AdPresenter::ShowToast() {
    const auto current = Toast::Instance().Current();
    Show(toast_.root, current.has_value());
    if (!current) return;
    if (current->text != toastText_) {
        toastText_ = current->text;
        SetText(toast_.title, toastText_);
    }
    if (current->alpha != toastAlpha_) {
        toastAlpha_ = static_cast<float>(current->alpha);
        // 0.8 is the CC of the colour the background was built with (204 / 255), so an alpha of 1
        // gives that look back and 0.5 gives 0.4.
        if (auto* bg = toast_.background.Get())
            bg->SetColor(Engine::Colors::WithAlpha(Rgba(0x000000CC), 0.8f * toastAlpha_));
        if (auto* t = toast_.title.Get())
            t->SetColor(Engine::Colors::WithAlpha(Engine::Colors::White, toastAlpha_));
    }
}

void AdPresenter::Sync() {
    const AdScreenState state = AdSdk::getInstance().Snapshot();
    const int seconds = state.fullScreen ? state.fullScreen->SecondsLeft() : -1;
    // revision_ starts at UINT64_MAX, far from where a growing count begins, so the first call
    // fills in the panels.
    if (state.revision != revision_ || seconds != secondsLeft_) {
        revision_ = state.revision;
        secondsLeft_ = seconds;
        Show(full_.root, state.fullScreen.has_value());
        if (state.fullScreen) ShowFullScreen(*state.fullScreen);
        Show(consent_.root, state.consentNotice);
        Show(banner_.root, state.banner.has_value());
        if (state.banner) ShowBanner(*state.banner);
        ShowNatives(state.natives);
    }
    // The revision counts the SDK's changes and not the toast's, so the toast is looked at on each
    // call.
    ShowToast();
}

}  // namespace Platform::Ads
