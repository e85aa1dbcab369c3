#pragma once
// Camera: the mapping between the reference screen (1080 x 1920 reference pixels, portrait, top-left
// origin, y down), the world (one unit is 100 reference pixels, origin at the screen's centre, y up)
// and a window of any size, into which the reference screen is fitted whole and centred.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kPixelsPerUnit = 100.0f;

    static glm::vec3 ReferenceToWorld(glm::vec2 reference);
    static glm::vec2 WorldToReference(glm::vec3 world);
    // The world rectangle the screen shows: half extents (5.4, 9.6).
    static glm::vec2 WorldHalfExtents() {
        return {kReferenceWidth / 2 / kPixelsPerUnit, kReferenceHeight / 2 / kPixelsPerUnit};
    }

    // The window (in pixels, top-left origin) the reference screen is shown in.
    static void SetWindowSize(glm::vec2 pixels);
    static glm::vec2 WindowSize();
    // Window pixels per reference pixel, and where the reference screen's corner lands in the window.
    static float WindowScale();
    static glm::vec2 WindowOffset();
    static glm::vec2 WindowToReference(glm::vec2 window);
    static glm::vec2 ReferenceToWindow(glm::vec2 reference);
};

}  // namespace Engine
