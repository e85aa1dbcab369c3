#pragma once
// Camera: the mapping between the screen in reference pixels (portrait, top-left origin, y down), the
// world (one unit is 100 reference pixels, origin at the screen's centre, y up) and a window of any size.
// Layouts are made for the 1080 x 1920 design screen; the screen a window shows keeps the design's width
// of 1080 when the window is taller than 9:16 and its height of 1920 when it is wider, so the game fills
// a phone of any shape without cutting anything off. Beyond 3:4 (a desktop window lying wide) and 1:2.5
// it stops growing and is letterboxed, centred.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera {
  public:
    // The design screen: what every layout is made for and what a 9:16 window shows exactly.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kPixelsPerUnit = 100.0f;
    // The screen grows no wider than 3:4 and no taller than 1:2.5.
    static constexpr float kMaxScreenWidth = 1440.0f;
    static constexpr float kMaxScreenHeight = 2700.0f;

    // The screen, in reference pixels, that a window of this size shows.
    static glm::vec2 ScreenFor(glm::vec2 windowPixels);
    // The screen the window shows now (1080 x 1920 until a window says otherwise).
    static glm::vec2 ScreenSize();

    static glm::vec3 ReferenceToWorld(glm::vec2 reference);
    static glm::vec2 WorldToReference(glm::vec3 world);
    // The world rectangle the screen shows: half extents ((5.4, 9.6) on the design screen).
    static glm::vec2 WorldHalfExtents() { return ScreenSize() / (2.0f * kPixelsPerUnit); }

    // The window (in pixels, top-left origin) the screen is shown in; the screen follows its shape.
    static void SetWindowSize(glm::vec2 pixels);
    static glm::vec2 WindowSize();
    // Window pixels per reference pixel, and where the screen's corner lands in the window.
    static float WindowScale();
    static glm::vec2 WindowOffset();
    static glm::vec2 WindowToReference(glm::vec2 window);
    static glm::vec2 ReferenceToWindow(glm::vec2 reference);
};

}  // namespace Engine
