#include "engine/window/ScreenFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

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
    return {(r.x - kReferenceWidth * 0.5f) / kPixelsPerUnit, (kReferenceHeight * 0.5f - r.y) / kPixelsPerUnit};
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
