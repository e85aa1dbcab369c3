#include "engine/core/Camera.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

namespace {
glm::vec2& Window() {
    static glm::vec2 size{540.0f, 960.0f};
    return size;
}
}  // namespace

glm::vec3 Camera::ReferenceToWorld(glm::vec2 reference) {
    return {(reference.x - kReferenceWidth * 0.5f) / kPixelsPerUnit,
            (kReferenceHeight * 0.5f - reference.y) / kPixelsPerUnit, 0.0f};
}

glm::vec2 Camera::WorldToReference(glm::vec3 world) {
    return {world.x * kPixelsPerUnit + kReferenceWidth * 0.5f,
            kReferenceHeight * 0.5f - world.y * kPixelsPerUnit};
}

void Camera::SetWindowSize(glm::vec2 pixels) {
    Window() = glm::max(pixels, glm::vec2(1.0f));
}
glm::vec2 Camera::WindowSize() {
    return Window();
}

float Camera::WindowScale() {
    const glm::vec2 w = Window();
    return std::min(w.x / kReferenceWidth, w.y / kReferenceHeight);
}

glm::vec2 Camera::WindowOffset() {
    return (Window() - glm::vec2(kReferenceWidth, kReferenceHeight) * WindowScale()) * 0.5f;
}

glm::vec2 Camera::WindowToReference(glm::vec2 window) {
    return (window - WindowOffset()) / WindowScale();
}
glm::vec2 Camera::ReferenceToWindow(glm::vec2 reference) {
    return reference * WindowScale() + WindowOffset();
}

}  // namespace Engine
