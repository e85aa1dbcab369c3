#include "board/liquid/LiquidSymbols.h"

#include <algorithm>

#include "board/liquid/ColorSymbols.h"
#include "board/liquid/Water.h"
#include "board/pipes/Pipe.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tarnwick::GamePlay {

LiquidSymbols& LiquidSymbols::Of(Pipe& pipe) {
    if (auto* own = pipe.GetComponent<LiquidSymbols>()) return *own;
    return *pipe.GetObject().AddComponent<LiquidSymbols>();
}

void LiquidSymbols::Build(Pipe& pipe) {
    if (root != nullptr || pipe.maskImage == nullptr || pipe.containerRect == nullptr) return;
    Engine::Object& mask = pipe.maskImage->GetObject();
    root = Engine::Object::Create("Symbols", &mask);
    root->Rect().StretchToParent();
    // Over the liquid and its surfaces, under the hidden units' marks.
    root->SetSiblingIndex(pipe.containerRect->SiblingIndex() + 1);
    for (int k = 0; k < MaxUnits; ++k) {
        Engine::Object* symbol = Engine::Object::Create("Symbol" + std::to_string(k), root);
        symbol->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = symbol->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        images[static_cast<std::size_t>(k)] = image;
        symbol->SetActive(false);
    }
}

void LiquidSymbols::Layout(Pipe& pipe, float unitHeight, bool on) {
    if (!on && root == nullptr) return;
    Build(pipe);
    if (root == nullptr) return;
    root->SetActive(on);
    if (!on || unitHeight <= 0.0f) return;
    const Engine::RectTransform& column = pipe.containerRect->Rect();
    const SurfaceFrame frame{pipe.maskImage, pipe.leftBottom ? &pipe.leftBottom->Rect() : nullptr, &column};
    // The column is squashed while it pours; the symbols shrink with its bands.
    const float squash = std::clamp(column.LocalScale().y, 0.5f, 1.0f);
    const float size = unitHeight * SizeOfUnit * squash;
    std::size_t used = 0;
    // Bottom run first, so the images stay with their units from frame to frame.
    for (auto it = pipe.Container.rbegin(); it != pipe.Container.rend() && used < images.size(); ++it) {
        Water* run = *it;
        if (run == nullptr) continue;
        const float height = run->GetHeight();
        const bool shown = run->ImgColor() == run->color;
        const int units = std::max(run->count, static_cast<int>(height / unitHeight + 0.999f));
        for (int k = 0; k < units && used < images.size(); ++k) {
            // How much of this unit's band holds liquid: symbols come in as it fills, go as it drains.
            const float filled = (height - static_cast<float>(k) * unitHeight) / unitHeight;
            const float alpha = std::clamp((filled - 0.3f) / 0.5f, 0.0f, 1.0f);
            if (!shown || alpha <= 0.0f) continue;
            // The band's centre: its height in the level column, across the middle of the bottle's
            // inside at that height (the runs are wider than the bottle while it tilts).
            const float band =
                run->Rect().LocalPosition().y - height + (static_cast<float>(k) + 0.5f) * unitHeight;
            glm::vec3 world = run->Rect().TransformPoint({0.0f, band - run->Rect().LocalPosition().y, 0.0f});
            glm::vec3 a, b;
            if (Water::LevelChord(frame, band * column.LocalScale().y, a, b)) world.x = (a.x + b.x) * 0.5f;
            Engine::Image* image = images[used++];
            image->GetObject().SetActive(true);
            image->SetSprite(ColorSymbols::Sprite(run->type));
            image->SetColor(Engine::Colors::WithAlpha(ColorSymbols::Tone(run->color), 0.92f * alpha));
            Engine::RectTransform& rect = image->Rect();
            rect.SetSize({size, size});
            const glm::vec3 local = root->Rect().InverseTransformPoint(world);
            rect.SetLocalPosition({local.x, local.y, 0.0f});
        }
    }
    for (; used < images.size(); ++used) images[used]->GetObject().SetActive(false);
}

}  // namespace Tarnwick::GamePlay
