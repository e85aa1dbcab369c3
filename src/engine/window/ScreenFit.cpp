/*
 * Works out one uniform scale and a centred viewport for a framebuffer size, then converts between
 * framebuffer pixels, reference pixels and world units from those stored values. Fit must run
 * again whenever the size changes, because the conversions read what it last stored. The insets
 * are kept apart and survive a new fit.
 */
#include "engine/window/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void ScreenFit::Fit(int width, int height) {
    drawable_ = {std::max(width, 1), std::max(height, 1)};
    screen_ = Camera::ScreenFor(glm::vec2(drawable_));
    scale_ = std::min(drawable_.x / screen_.x, drawable_.y / screen_.y);
    // Rounding could push a side past the framebuffer or down to zero, so both are clamped.
    const int w = std::clamp(static_cast<int>(std::lround(screen_.x * scale_)), 1, drawable_.x);
    const int h = std::clamp(static_cast<int>(std::lround(screen_.y * scale_)), 1, drawable_.y);
    viewport_ = {(drawable_.x - w) / 2, (drawable_.y - h) / 2, w, h};
}

glm::vec2 ScreenFit::ToReference(const glm::vec2& p) const {
    const float left = static_cast<float>(viewport_.x);
    // The viewport counts up from the bottom and pointers count down from the top, so the top bar
    // is what remains above the viewport.
    const float top = static_cast<float>(drawable_.y - viewport_.y - viewport_.w);
    return {(p.x - left) / scale_, (p.y - top) / scale_};
}

glm::vec2 ScreenFit::ReferenceToWorld(const glm::vec2& r) const {
    return {(r.x - screen_.x * 0.5f) / kPixelsPerUnit, (screen_.y * 0.5f - r.y) / kPixelsPerUnit};
}

ScreenFit::Insets ScreenFit::SimulatedInsets() {
    static const Insets insets = [] {
        Insets i;
        const char* text = std::getenv("DROVAK_SAFE_AREA");
        if (!text || !*text) return i;
        float v[4] = {};
        char tail = 0;
        // The extra %c catches trailing text: "0,96,0,48" fills four values, while "0,96,0,48x"
        // fills five and is refused.
        if (std::sscanf(text, "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4 || v[0] < 0 ||
            v[1] < 0 || v[2] < 0 || v[3] < 0 || v[0] + v[2] >= kReferenceWidth ||
            v[1] + v[3] >= kReferenceHeight) {
            std::fprintf(stderr, "DROVAK_SAFE_AREA \"%s\" is not left,top,right,bottom; no safe-area inset\n",
                         text);
            return i;
        }
        return Insets{v[0], v[1], v[2], v[3]};
    }();
    return insets;
}

glm::vec4 ScreenFit::SafeArea() const {
    return {insets_.left, insets_.top, screen_.x - insets_.left - insets_.right,
            screen_.y - insets_.top - insets_.bottom};
}

glm::mat4 ScreenFit::WorldProjection() const {
    const float hw = screen_.x * 0.5f / kPixelsPerUnit;
    const float hh = screen_.y * 0.5f / kPixelsPerUnit;
    return glm::ortho(-hw, hw, -hh, hh, -1000.0f, 1000.0f);
}

}  // namespace Engine
