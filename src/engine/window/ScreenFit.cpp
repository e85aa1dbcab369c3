#include "engine/window/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void ScreenFit::Fit(int width, int height) {
    drawable_ = {std::max(width, 1), std::max(height, 1)};
    scale_ = std::min(drawable_.x / kReferenceWidth, drawable_.y / kReferenceHeight);
    const int w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale_)));
    viewport_ = {(drawable_.x - w) / 2, (drawable_.y - h) / 2, w, h};
}

glm::vec2 ScreenFit::ToReference(const glm::vec2& p) const {
    const float left = static_cast<float>(viewport_.x);
    const float top = static_cast<float>(drawable_.y - viewport_.y - viewport_.w);
    return {(p.x - left) / scale_, (p.y - top) / scale_};
}

glm::vec2 ScreenFit::ReferenceToWorld(const glm::vec2& r) {
    return {(r.x - kReferenceWidth * 0.5f) / kPixelsPerUnit,
            (kReferenceHeight * 0.5f - r.y) / kPixelsPerUnit};
}

ScreenFit::Insets ScreenFit::SimulatedInsets() {
    static const Insets insets = [] {
        Insets i;
        const char* text = std::getenv("DROVAK_SAFE_AREA");
        if (!text || !*text) return i;
        float v[4] = {};
        char tail = 0;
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
    return {insets_.left, insets_.top, kReferenceWidth - insets_.left - insets_.right,
            kReferenceHeight - insets_.top - insets_.bottom};
}

glm::mat4 ScreenFit::WorldProjection() {
    const float hw = kReferenceWidth * 0.5f / kPixelsPerUnit;
    const float hh = kReferenceHeight * 0.5f / kPixelsPerUnit;
    return glm::ortho(-hw, hw, -hh, hh, -1000.0f, 1000.0f);
}

}  // namespace Engine
