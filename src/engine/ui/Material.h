#pragma once
// Material: how a graphic is shaded: a shader name ("Sprite", "Liquid/Surface", ...) and named float
// properties ("_Switch", "_Speed") and colours. Images share a material unless given their own copy
// (make_shared<Material>(*shared)), so changing a shared one changes every image using it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class Material {
  public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader = "Sprite";
    std::string name;

    // A property name's id, the same for the whole run (look it up once, keep the int).
    static int PropertyToId(std::string_view name);
    static const std::string& PropertyName(int id);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    // The property's value, or fallback when it was never set.
    float GetFloat(int id, float fallback = 0.0f) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(PropertyToId(name), fallback);
    }
    bool HasFloat(int id) const;
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
    Color GetColor(int id, const Color& fallback = Colors::White) const;

    const std::vector<std::pair<int, float>>& FloatProperties() const { return floats_; }
    const std::vector<std::pair<int, Color>>& ColorProperties() const { return colors_; }
    // Raised on every change, so draw code can tell when its packed parameters are stale.
    std::uint32_t Version() const { return version_; }

  private:
    std::vector<std::pair<int, float>> floats_;
    std::vector<std::pair<int, Color>> colors_;
    std::uint32_t version_ = 0;
};

}  // namespace Engine
