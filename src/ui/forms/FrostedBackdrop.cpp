/*
 * Swaps an image's sprite and colour for a tinted blur of the camera picture, and puts the
 * originals back on Clear or when disabled. Awake stores those originals, so Frost and Clear do
 * nothing until it has found an image.
 */
#include "ui/forms/FrostedBackdrop.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/BlurTools.h"

namespace Tarnwick::UI {

void FrostedBackdrop::Awake() {
    image_ = GetComponent<Engine::Image>();
    if (image_ == nullptr) return;
    plainSprite_ = image_->GetSprite();
    plainColor_ = image_->GetColor();
}

void FrostedBackdrop::Frost(Engine::CanvasGroup* hide) {
    if (image_ == nullptr) return;
    // The plain look comes back first, so an early return below never leaves an older picture up.
    Clear();
    if (Engine::Renderer::I().IsNull()) return;
    const float alpha = hide != nullptr ? hide->Alpha() : 1.0f;
    if (hide != nullptr) hide->SetAlpha(0.0f);
    // A third of the screen each way: the picture is only ever seen blurred.
    auto sprite = Quillon::Tools::BlurTool::BlurTools::I().BlurCameraSprite(nullptr, 3);
    // Restored before the null check, or a failed capture would leave the screen transparent.
    if (hide != nullptr) hide->SetAlpha(alpha);
    if (sprite == nullptr) return;
    image_->SetSprite(std::move(sprite));
    image_->SetColor(frostColor);
    frosted_ = true;
}

void FrostedBackdrop::Clear() {
    if (image_ == nullptr || !frosted_) return;
    image_->SetSprite(plainSprite_);
    image_->SetColor(plainColor_);
    frosted_ = false;
}

void FrostedBackdrop::OnDisable() {
    Clear();
}

}  // namespace Tarnwick::UI
