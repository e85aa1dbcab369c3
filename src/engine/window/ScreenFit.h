#pragma once
// ScreenFit: how the screen sits in a window of any size. The screen grows from the 1080 x 1920 design
// screen to the window's shape (Camera::ScreenFor), so a phone shows it whole with no bars; beyond the
// shapes it may take it is centred (letterboxed). A simulated safe-area inset (a notch, a home bar)
// shrinks the area the game's safe-area root uses, so notch layouts can be checked on a desktop.
#include <glm/glm.hpp>

#include "engine/core/Camera.h"

namespace Engine {

class ScreenFit {
  public:
    static constexpr float kReferenceWidth = Camera::kReferenceWidth;
    static constexpr float kReferenceHeight = Camera::kReferenceHeight;
    static constexpr float kPixelsPerUnit = Camera::kPixelsPerUnit;

    // Insets in reference pixels: left, top, right, bottom.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    ScreenFit() { Fit(540, 960); }
    // Recompute for a drawable (framebuffer) size in pixels.
    void Fit(int drawableWidth, int drawableHeight);
    void SetSafeAreaInsets(const Insets& insets) { insets_ = insets; }
    // The insets a desktop run simulates for notch tests: DROVAK_SAFE_AREA="left,top,right,bottom" in
    // reference pixels (for example "0,96,0,48"); none when unset or malformed (logged).
    static Insets SimulatedInsets();
    const Insets& SafeAreaInsets() const { return insets_; }

    // The screen in reference pixels (1080 wide on a phone, 1920 tall on a wider window).
    glm::vec2 Screen() const { return screen_; }
    // Viewport inside the framebuffer, in pixels from the bottom-left (GL's convention).
    glm::ivec4 Viewport() const { return viewport_; }
    glm::ivec2 Drawable() const { return drawable_; }
    // Framebuffer pixels per reference pixel.
    float Scale() const { return scale_; }
    // Window (top-left origin) framebuffer pixel to reference pixel (top-left origin).
    glm::vec2 ToReference(const glm::vec2& drawablePixel) const;
    // Reference pixel (top-left origin) to world position (origin at the screen's centre, y up).
    glm::vec2 ReferenceToWorld(const glm::vec2& reference) const;
    // The safe area in reference pixels: x, y (top-left), width, height.
    glm::vec4 SafeArea() const;
    // Orthographic projection of the world rectangle the screen shows.
    glm::mat4 WorldProjection() const;

  private:
    glm::ivec2 drawable_{540, 960};
    glm::ivec4 viewport_{0, 0, 540, 960};
    glm::vec2 screen_{kReferenceWidth, kReferenceHeight};
    float scale_ = 0.5f;
    Insets insets_;
};

}  // namespace Engine
