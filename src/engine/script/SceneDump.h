#pragma once
// SceneDump: the visible scene as JSON, for scenario scripts and tests: every object whose parents
// are active, by path, with its own active flag, its world rectangle in reference pixels (x, y from the
// top-left, width, height), its effective alpha (canvas groups times its graphic's colour), its
// components, the string of a text element, whether a control is interactable and what describers
// add. Inactive objects appear without their children.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>

namespace Engine {

class Object;
class Scene;

class SceneDump {
  public:
    // Adds fields for an object (a game component's state worth seeing in a scenario).
    using Describer = std::function<void(const Object&, nlohmann::ordered_json&)>;
    static void AddDescriber(Describer describer);

    // {"frame": n, "objects": [...]} for the whole scene.
    static nlohmann::ordered_json Dump(const Scene& scene);
    // One object's entry (without children).
    static nlohmann::ordered_json Describe(const Object& object);
    // The object's world rectangle on the reference screen: x, y (top-left), width, height.
    static std::array<float, 4> ReferenceRect(const Object& object);
};

}  // namespace Engine
