/*
 * Compares the screen's shape with the sprite's natural shape once, in Awake, and overwrites the
 * object's scale with the result.
 */
#include "ui/extras/ImageFitSplashImage.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Quillon::UIComponents {

float ImageFitSplashImage::CoverScale(float screenAspect, float spriteAspect) {
    if (!(screenAspect > 0.0f) || !(spriteAspect > 0.0f)) return 1.0f;
    // Screen 2.0 against picture 1.6 gives 1.25, and 1.6 against 2.0 gives 1.25 too.
    return screenAspect > spriteAspect ? screenAspect / spriteAspect : spriteAspect / screenAspect;
}

void ImageFitSplashImage::Awake() {
    img = GetObject().GetComponent<Engine::Image>();
    if (img == nullptr || img->GetSprite() == nullptr) {
        Engine::Log::Warning("ImageFitSplashImage: {} has no picture to fit", GetObject().Path());
        return;
    }
    const glm::vec2 shown = Engine::Camera::ScreenSize();
    const float screen = shown.x / shown.y;
    const glm::vec2 size = img->GetSprite()->NaturalSize();
    // Zero height becomes aspect 0 instead of a division by zero, and CoverScale answers that with
    // 1.
    const float sprite = size.y > 0.0f ? size.x / size.y : 0.0f;
    Rect().SetLocalScale(glm::vec3(CoverScale(screen, sprite)));
}

}  // namespace Quillon::UIComponents
