#pragma once
// Water: one run of liquid inside a bottle's liquid column. It keeps the run's true colour, colour id
// and unit count, shows either the true colour or the hidden-colour grey, animates its height as units
// arrive or leave, and finds where its level top surface meets the bottle's inner outline so the
// bottle can draw the surface there. The rectangle hangs from its top edge, so runs stack by position.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tarnwick::GamePlay {

class Pipe;

// The pieces of a bottle the surface routine measures against (the bottle's maskImage, leftBottom
// and containerRect); lets the routine run on any bottle-shaped tree.
struct SurfaceFrame {
    const Engine::Image* maskImage = nullptr;
    const Engine::RectTransform* leftBottom = nullptr;
    const Engine::RectTransform* containerRect = nullptr;
};

// The surface line in the mask's own frame, ready for the pixel scan: rotation, mask size, the
// column's pivot (e, f) and the run's height above it (c), all in mask units, plus the mask pixels.
struct SurfaceScan {
    float theta = 0.0f;
    float W = 0.0f;
    float H = 0.0f;
    float e = 0.0f;
    float f = 0.0f;
    float c = 0.0f;
    const Engine::Color* pixels = nullptr;
    int texWidth = 0;
    int texHeight = 0;
};

class Water : public Engine::Component {
    ENGINE_COMPONENT(Water)

  public:
    Water() = default;
    // A copy starts with no animation of its own.
    Water(const Water& other)
        : Component(other),
          color(other.color),
          count(other.count),
          type(other.type),
          imgWater(other.imgWater) {}

    // The displayed colour of a run whose colour the hidden-colour mode hides.
    static constexpr Engine::Color darkGray{0.25f, 0.25f, 0.25f, 1.0f};
    // Seconds of the hide/reveal colour change.
    static constexpr float RevealTime = 0.2f;
    // A surface narrower than this (world units: two reference pixels) is only a speck at a corner.
    static constexpr float MinSurfaceWidth = 0.02f;

    Engine::Color color = Engine::Colors::White;
    int count = 0;
    int type = 0;
    Engine::Image* imgWater = nullptr;
    Engine::Tween recievingTween;
    Engine::Tween revealColorTween;

    // The displayed colour (the picture's).
    Engine::Color ImgColor() const;
    void SetColor(const Engine::Color& value);
    void SetType(int value) { type = value; }
    // count := value and the height follows at once.
    void SetCount(int value);
    void UpdateWaterHeight();
    float GetHeight() const;
    // Keeps the width.
    void SetHeight(float height);
    Engine::Tween ChangeHeight(float height, float duration);
    // Adds delta units (may be negative) at once and animates the height there; replaces the running one.
    Engine::Tween ChangeCount(int delta, float duration);
    void HideColor(bool animate);
    void ShowColor(bool animate);

    // The centre (world x, y) and width (world units) of the run's top surface inside the bottle;
    // width 0 and the run's own position when the surface misses the outline.
    void UpdateWaterSurface(const Pipe& pipe, glm::vec2& center, float& waterWidth) const;
    void UpdateWaterSurface(const SurfaceFrame& frame, glm::vec2& center, float& waterWidth) const;

    // Where the level line at height c above the liquid column's pivot (column units times its y scale)
    // meets the bottle's inner outline, in world space; false when it misses.
    static bool LevelChord(const SurfaceFrame& frame, float c, glm::vec3& a, glm::vec3& b);

    // The pixel scan along the surface line: the first and last inside pixel (mask texture
    // coordinates, row 0 at the bottom). False when the line misses the outline or finds under two.
    static bool FindSurfacePixels(const SurfaceScan& scan, glm::ivec2& first, glm::ivec2& last);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void ApplyDisplayedColor(const Engine::Color& target, bool animate);
};

}  // namespace Tarnwick::GamePlay
