/*
 * Converts points between window pixels, reference pixels and world units. SetWindowSize stores
 * the window and derives the screen from it, and every other conversion reads that one shared
 * view, so results change as soon as the window does.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

namespace {
struct View {
    glm::vec2 window{540.0f, 960.0f};
    glm::vec2 screen{Camera::kReferenceWidth, Camera::kReferenceHeight};
};
View& Current() {
    static View view;
    return view;
}
}  // namespace

glm::vec2 Camera::ScreenFor(glm::vec2 window) {
    const glm::vec2 design{kReferenceWidth, kReferenceHeight};
    // Written as negated tests so that NaN sizes also fall back to the design screen.
    if (!(window.x > 0.0f) || !(window.y > 0.0f)) return design;
    // Compared as products, so an exact 9:16 window gives exactly the design screen.
    const float wide = window.x * kReferenceHeight, tall = window.y * kReferenceWidth;
    if (wide == tall) return design;
    const float aspect = window.x / window.y;
    // A 1920 x 1080 window would need a width of about 3413, so it is capped at 1440; a 540 x 1200
    // window gets 1080 x 2400.
    if (wide > tall) return {std::min(kReferenceHeight * aspect, kMaxScreenWidth), kReferenceHeight};
    return {kReferenceWidth, std::min(kReferenceWidth / aspect, kMaxScreenHeight)};
}

glm::vec2 Camera::ScreenSize() {
    return Current().screen;
}

glm::vec3 Camera::ReferenceToWorld(glm::vec2 reference) {
    const glm::vec2 s = ScreenSize();
    // The y axis flips here: on the design screen the corner (0, 0) becomes (-5.4, 9.6).
    return {(reference.x - s.x * 0.5f) / kPixelsPerUnit, (s.y * 0.5f - reference.y) / kPixelsPerUnit, 0.0f};
}

glm::vec2 Camera::WorldToReference(glm::vec3 world) {
    const glm::vec2 s = ScreenSize();
    return {world.x * kPixelsPerUnit + s.x * 0.5f, s.y * 0.5f - world.y * kPixelsPerUnit};
}

void Camera::SetWindowSize(glm::vec2 pixels) {
    View& view = Current();
    // At least one pixel each way keeps WindowScale above zero, which WindowToReference divides
    // by.
    view.window = glm::max(pixels, glm::vec2(1.0f));
    view.screen = ScreenFor(view.window);
}
glm::vec2 Camera::WindowSize() {
    return Current().window;
}

float Camera::WindowScale() {
    const glm::vec2 w = WindowSize(), s = ScreenSize();
    return std::min(w.x / s.x, w.y / s.y);
}

glm::vec2 Camera::WindowOffset() {
    // Half the space left over: a 1920 x 1080 window shows 1440 x 1920 at scale 0.5625, 810 pixels
    // wide, leaving 555 on each side.
    return (WindowSize() - ScreenSize() * WindowScale()) * 0.5f;
}

glm::vec2 Camera::WindowToReference(glm::vec2 window) {
    return (window - WindowOffset()) / WindowScale();
}
glm::vec2 Camera::ReferenceToWindow(glm::vec2 reference) {
    return reference * WindowScale() + WindowOffset();
}

}  // namespace Engine
