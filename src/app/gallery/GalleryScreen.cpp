/*
 * Assembles the showcase as one object tree under a fresh canvas, with positions and sizes written
 * out as numbers in the code. Two small helpers create the nodes and images, and Build calls them
 * section by section, so later siblings come on top of earlier ones. The text is added near the
 * end because its builder finds its parents by name in the finished tree. The button's click
 * handler is attached last, since it reaches back to the ring, the particles and the label.
 */
#include "app/gallery/GalleryScreen.h"

#include "app/gallery/GalleryBlurCard.h"
#include "app/gallery/GalleryText.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/TextDisplay.h"

namespace Drovak {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Object;
namespace Colors = Engine::Colors;

// Places a child by its centre in the parent's local units (reference pixels, y up).
Object* Node(const std::string& name, Object* parent, glm::vec2 center, glm::vec2 size) {
    Object* o = Object::Create(name, parent);
    o->Rect().SetAnchoredPosition(center);
    o->Rect().SetSizeDelta(size);
    return o;
}

// The sprite may be null: the liquid runs and the blur picture pass none and rely on colour and
// size. Raycasts are switched off here, so decoration does not catch taps; an image that must
// react turns them on again after the call.
Image* Picture(const std::string& name, Object* parent, glm::vec2 center, glm::vec2 size,
               std::shared_ptr<Engine::Sprite> sprite, Color color = Colors::White) {
    Object* o = Node(name, parent, center, size);
    auto* image = o->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The liquid colours of the board's palette.
const Color kLiquid[] = {
    Colors::FromHex(0xff5a6eff),  // coral red
    Colors::FromHex(0x3ec8ffff),  // sky blue
    Colors::FromHex(0xffc93cff),  // sunflower
    Colors::FromHex(0x7be36cff),  // leaf green
    Colors::FromHex(0xb57bffff),  // violet
    Colors::FromHex(0xff8fd2ff),  // pink
};

Color Lighter(const Color& c, float t) {
    return Engine::Colors::Lerp(c, Colors::White, t);
}

}  // namespace

// Puts the gallery's prefix before the short name, so "bg" loads the asset "Gallery_bg". Callers
// pass the short name.
std::shared_ptr<Engine::Sprite> GalleryScreen::Art(const std::string& name) {
    return Engine::AssetUtils::LoadAsset<Engine::Sprite>("Gallery_" + name);
}

Object* GalleryScreen::Build() {
    Object* root = Object::Create("Gallery");
    root->AddComponent<Engine::Canvas>();
    // Over the whole screen, whatever its shape, the art cut rather than stretched.
    Image* background = Picture("Background", root, {0, 0}, {0, 0}, Art("bg"));
    // Replaces the zero size given above: the picture follows the canvas from here on.
    background->Rect().StretchToParent();
    background->SetCover(true);

    // --- Panels and buttons (nine-slice) ---
    Image* panel = Picture("Panel", root, {-262, 610}, {500, 340}, Art("panel"));
    panel->SetType(Image::Type::Sliced);
    Image* wide = Picture("Button", &panel->GetObject(), {0, -80}, {380, 110}, Art("button"),
                          Colors::FromHex(0x4cc38aff));
    wide->SetType(Image::Type::Sliced);
    // Picture turned raycasts off, and the button needs them to receive its taps.
    wide->SetRaycastTarget(true);
    wide->GetObject().AddComponent<Engine::Button>();
    // A text field: tap it and type (the window's text input, or a script's "type").
    Image* field = Picture("NameField", &panel->GetObject(), {0, 70}, {440, 96}, Art("button"),
                           Colors::FromHex(0xe9ecf7ff));
    field->SetType(Image::Type::Sliced);
    field->SetRaycastTarget(true);
    field->GetObject().AddComponent<Engine::InputField>()->characterLimit = 16;

    // --- Filled images ---
    Object* fills = Node("Fills", root, {262, 610}, {500, 340});
    Image* fillPanel = Picture("Back", fills, {0, 0}, {500, 340}, Art("panel"), Colors::FromHex(0x2b2f63ff));
    fillPanel->SetType(Image::Type::Sliced);
    Picture("BarBack", fills, {-40, 110}, {360, 42}, Art("bar"), Colors::FromHex(0x14173aff));
    Image* bar = Picture("BarFill", fills, {-40, 110}, {360, 42}, Art("bar"), Colors::FromHex(0x7be36cff));
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The full-size dark bar made just before stays visible where this one is cut off: 0.7 of 360
    // units is filled, 252, and the last 108 show the back.
    bar->SetFillAmount(0.7f);
    Picture("ColumnBack", fills, {190, -10}, {42, 270}, Art("bar"), Colors::FromHex(0x14173aff));
    Image* column =
        Picture("ColumnFill", fills, {190, -10}, {42, 270}, Art("bar"), Colors::FromHex(0xffc93cff));
    column->SetType(Image::Type::Filled);
    column->SetFillMethod(Image::FillMethod::Vertical);
    column->SetFillAmount(0.45f);
    Picture("RingBack", fills, {-40, -45}, {200, 200}, Art("ring"), Colors::FromHex(0x14173aff));
    Image* ring =
        Picture("RingFill", fills, {-40, -45}, {200, 200}, Art("ring"), Colors::FromHex(0x3ec8ffff));
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    // 0.65 of a full turn is 234 degrees of arc; the dark ring behind shows through the other 126.
    // The click handler below later refills this same image.
    ring->SetFillAmount(0.65f);
    Picture("Coin", fills, {-40, -45}, {100, 100}, Art("coin"));

    // --- Bottles: masked liquid columns with surfaces ---
    Object* board = Node("Bottles", root, {0, 140}, {1080, 600});
    // One row per bottle, listed from the top run (index 0) to the bottom run (index 3). A value
    // is an index into kLiquid, and -1 means no run. The matching entry in counts gives its height
    // in units; each row of counts adds up to 4, so the three bottles hold the same amount.
    const int runs[3][4] = {{0, 1, 2, -1}, {3, 3, 4, 1}, {5, 5, 5, 5}};
    const int counts[3][4] = {{2, 1, 1, 0}, {1, 1, 1, 1}, {4, 0, 0, 0}};
    const float unit = 100.0f;  // liquid height per unit in reference pixels
    for (int b = 0; b < 3; ++b) {
        Object* bottle = Node("Bottle" + std::to_string(b), board, {-300.0f + 300.0f * b, 0}, {200, 520});
        // The middle bottle leans, to show that the mask turns with the glass while the liquid
        // stays level.
        if (b == 1) bottle->Rect().SetLocalEulerAngles({0, 0, 14});
        Image* maskImage = Picture("Mask", bottle, {0, 0}, {200, 520}, Art("bottle_mask"));
        auto* mask = maskImage->GetObject().AddComponent<Engine::Mask>();
        // The mask picture lends its shape to the clipping and is not drawn itself; the visible
        // glass is the separate "Front" picture.
        mask->SetShowMaskGraphic(false);
        mask->SetAlphaCutoff(0.5f);
        // The liquid column stays level however the bottle leans; the mask clips it to the glass.
        Object* column = Node("Column", &maskImage->GetObject(), {0, 0}, {200, 520});
        const float lean = b == 1 ? 14.0f : 0.0f;
        // Cancels the bottle's turn: the column hangs below the mask, which inherits +14 degrees,
        // so -14 brings it back to level.
        column->Rect().SetLocalEulerAngles({0, 0, -lean});
        // A leaning 200 x 520 bottle spans about 200 * cos 14 + 520 * sin 14 = 320 units across,
        // so the level runs must be wider than for an upright one. 420 covers that, and the mask
        // cuts off the rest.
        const float width = b == 1 ? 420.0f : 220.0f;
        // y is the bottom edge of the next run. The lowest corner of the leaning bottle lies about
        // 276 units under its centre, so its liquid starts at -300 instead of -240 to leave no gap
        // there.
        float y = -240.0f - (b == 1 ? 60.0f : 0.0f);
        int top = -1;
        // Stacks from the bottom run upwards, which is why the index counts down; top ends as the
        // colour of the uppermost run drawn.
        for (int r = 3; r >= 0; --r) {
            const int colour = runs[b][r];
            const int n = counts[b][r];
            // Bottle 2 has colours in its lower three entries but a count of 0, so this skips them
            // just as it skips -1.
            if (colour < 0 || n == 0) continue;
            // The leaning bottle's lowest run gets the 60 units that its start was lowered by. Its
            // levels go -300, -140, -40, 60, 160, and the upright bottles also end at 160.
            const float h = unit * n + (b == 1 && r == 3 ? 60.0f : 0.0f);
            // A picture is placed by its centre, hence half the height above the run's lower edge.
            Picture("Run" + std::to_string(r), column, {0, y + h * 0.5f}, {width, h}, nullptr,
                    kLiquid[colour]);
            y += h;
            top = colour;
        }
        // The leaning bottle gets no surface pictures; its liquid ends in the straight edge of the
        // top run.
        if (top >= 0 && b != 1) {
            // The top surface, seen from a little above: back and front pictures; the first bottle waves.
            for (int side = 0; side < 2; ++side) {
                // Each picture needs its own material, because back and front run at opposite
                // speeds and the switch differs between bottles.
                auto material = std::make_shared<Engine::Material>("Liquid/Surface");
                material->SetFloat("_Switch", b == 0 ? 0.5f : 0.0f);
                material->SetFloat("_Speed", side == 0 ? -1.0f : 1.0f);
                // After the loop y is the top edge of the liquid, 160 here, so the surface is
                // centred on that edge. The front is lightened more than the back to tell the two
                // apart.
                Image* surface = Picture(side == 0 ? "SurfaceBack" : "SurfaceFront", column, {0, y},
                                         {164, b == 0 ? 30.0f : 20.0f}, Art("surface"),
                                         Lighter(kLiquid[top], side == 0 ? 0.12f : 0.3f));
                surface->SetMaterial(material);
            }
        }
        // A child of the bottle and not of the mask: it leans with the bottle, is not clipped, and
        // lies over the liquid.
        Picture("Front", bottle, {0, 0}, {200, 520}, Art("bottle"));
        if (b == 2) {
            Image* cap = Picture("Cap", bottle, {0, 262}, {124, 66}, Art("cap"));
            (void)cap;
        }
    }

    // --- Halo, star and particle burst ---
    Object* reward = Node("Reward", root, {-270, -320}, {330, 330});
    Image* halo = Picture("Halo", reward, {0, 0}, {330, 330}, Art("halo"), Colors::FromHex(0xfff1a8c0));
    // An end angle of -360 equals the start angle, so the full-turn mode is needed for any
    // movement. Linear easing and endless loops join the turns without a pause, at 20 degrees per
    // second.
    Engine::Tweens::LocalRotate(halo->GetObject().Rect(), {0, 0, -360}, 18.0f, Engine::RotateMode::FullTurn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
    Picture("Star", reward, {0, 0}, {170, 170}, Art("star"), Colors::FromHex(0xffd34dff));
    Object* burst = Node("Burst", reward, {0, 0}, {10, 10});
    auto* particles = burst->AddComponent<Engine::ParticleEmitter>();
    particles->sprite = Art("spark");
    particles->SetRaycastTarget(false);
    particles->duration = 2.0f;
    particles->looping = true;
    // The longest life, 1.4 s, is shorter than the 2 s cycle, so sparks born at the start of one
    // cycle are gone before the next.
    particles->startLifetime = {0.8f, 1.4f};
    particles->startSpeed = {160.0f, 420.0f};
    particles->startSize = {18.0f, 46.0f};
    particles->startColorMin = Colors::FromHex(0xfff3a0ff);
    particles->startColorMax = Colors::FromHex(0xff9ad5ff);
    particles->gravity = {0.0f, -260.0f};
    particles->drag = 0.8f;
    particles->sizeOverLifetimeEnd = 0.2f;
    particles->bursts.push_back({0.0f, 40, 0, 1.0f});
    particles->Play();

    // --- Canvas group alpha and sorting order ---
    Object* layers = Node("Layers", root, {250, -320}, {440, 360});
    // A frosted card: the blurred screen seen through a rounded mask.
    Image* under =
        Picture("Frosted", layers, {-60, 40}, {260, 200}, Art("panel"), Colors::FromHex(0xff5a6eff));
    under->SetType(Image::Type::Sliced);
    auto* frostMask = under->GetObject().AddComponent<Engine::Mask>();
    frostMask->SetAlphaCutoff(0.5f);
    // The blurred screen at full size, placed so the card shows what lies under it.
    const glm::vec2 cardCenter = glm::vec2(250, -320) + glm::vec2(-60, 40);
    // The card's centre is (190, -280) from the middle of the canvas, so the offset (-190, 280)
    // puts this picture back on the canvas centre. Move the layers or the card and cardCenter must
    // change with them. It starts transparent, with no sprite.
    Image* frost = Picture("Blur", &under->GetObject(), -cardCenter, Engine::Camera::ScreenSize(), nullptr,
                           Colors::Clear);
    auto* card = under->GetObject().AddComponent<GalleryBlurCard>();
    card->picture = frost;
    Object* faded = Node("Faded", layers, {60, -40}, {260, 200});
    // The alpha is set on the parent node, so it fades what lies under it while the glass picture
    // keeps its opaque colour.
    faded->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.55f);
    Image* over = Picture("Glass", faded, {0, 0}, {260, 200}, Art("panel"), Colors::FromHex(0x3ec8ffff));
    over->SetType(Image::Type::Sliced);
    // A nested canvas with its own order draws above the gallery's later siblings.
    Object* badge = Node("Badge", layers, {150, 110}, {120, 120});
    auto* badgeCanvas = badge->AddComponent<Engine::Canvas>();
    badgeCanvas->SetOverrideSorting(true);
    badgeCanvas->SetSortingOrder(10);
    Picture("Coin", badge, {0, 0}, {120, 120}, Art("coin"));

    // Needs the nodes "Reward", "Panel/Button" and "Panel/NameField", with the input field already
    // on the last; renaming one breaks the lookup there.
    GalleryText::Build(root);

    // Tapping the button plays: the ring fills round, the star bursts, the label answers.
    auto* button = wide->GetObject().GetComponent<Engine::Button>();
    // The three captures are plain pointers, so the ring, the emitter and the root must live as
    // long as the button can be clicked.
    button->onClick.AddListener([ring, particles, root] {
        ring->SetFillAmount(0.0f);
        Engine::Tweens::Fill(*ring, 1.0f, 0.6f).SetEase(Engine::Ease::OutCubic);
        particles->Emit(60);
        // Looked up at click time and by base type: the label is missing when the gallery is built
        // without the text element, and this way the file does not depend on that element's own
        // header.
        if (Object* label = root->Find("Panel/Button/ButtonLabel"))
            if (auto* display = dynamic_cast<Engine::TextDisplay*>(label->GetComponent<Engine::Graphic>()))
                display->SetDisplayedText("Again");
    });
    return root;
}

}  // namespace Drovak
