#pragma once
// TemplateProps: typed reading of one JSON object of a template (a component's properties, a rect),
// for the readers that components register. Every read names its JSON path in errors
// ("UI_GameUIForm: /children/3/components/Image/sprite: unknown sprite 'Icons_undo'"), keeps the
// fallback on a bad value, and keys nobody read are reported as unknown, so typos do not pass silently.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace Engine {

class Object;
class Component;
class Sprite;
class Template;
class TemplateBuild;

class TemplateProps {
  public:
    using Json = nlohmann::ordered_json;

    TemplateProps(const Json& object, std::string path, TemplateBuild& build);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, const std::string& fallback = "");
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback);
    // [x, y, z], or [x, y] with z from the fallback.
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback);
    // "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1.
    Color ColorValue(std::string_view key, Color fallback);
    // One of the named values; an unknown name is an error listing the choices.
    template <class E>
    E Enum(std::string_view key, std::initializer_list<std::pair<const char*, E>> choices, E fallback) {
        const Json* value = Take(key);
        if (!value) return fallback;
        if (value->is_string()) {
            for (const auto& [name, choice] : choices)
                if (value->get_ref<const std::string&>() == name) return choice;
        }
        std::string names;
        for (const auto& [name, choice] : choices) names += (names.empty() ? "" : ", ") + std::string(name);
        Error(key, "expected one of " + names);
        return fallback;
    }
    // A picture by location; null for null or "" (no picture), null and an error when unknown.
    std::shared_ptr<Sprite> SpriteRef(std::string_view key);
    // Another template by location (a pool's item template); null and an error when unknown.
    std::shared_ptr<Template> TemplateRef(std::string_view key);
    // An object of the tree by path from the template's root ("" is the root), set once the whole tree
    // is built; an unknown path is an error and leaves the field alone.
    void ObjectRef(std::string_view key, std::function<void(Object*)> set);
    // The same for a component of type T on that object.
    template <class T>
    void ComponentRef(std::string_view key, std::function<void(T*)> set) {
        ObjectRefChecked(
            key,
            [set = std::move(set)](Object* object) -> bool {
                T* found = object ? object->template GetComponent<T>() : nullptr;
                if (found) set(found);
                return found != nullptr;
            },
            ComponentName<T>());
    }
    // A list of object references, in order; missing entries are errors and are left out.
    void ObjectRefList(std::string_view key, std::function<void(std::vector<Object*>)> set);
    // The raw value for readers with their own formats (null when absent); it counts as read.
    const Json* Raw(std::string_view key);

    // Logs "<location>: <path>/<key>: <message>".
    void Error(std::string_view key, const std::string& message);
    // Reports keys that no read asked for; the builder calls it after the reader ran.
    void ReportUnknownKeys();
    const std::string& Path() const { return path_; }
    TemplateBuild& Build() { return build_; }

  private:
    template <class T>
    static std::string_view ComponentName() {
        if constexpr (requires { T::kTypeName; })
            return T::kTypeName;
        else
            return "component of the needed type";
    }
    const Json* Take(std::string_view key);
    void ObjectRefChecked(std::string_view key, std::function<bool(Object*)> set, std::string_view what);

    const Json& object_;
    std::string path_;
    TemplateBuild& build_;
    std::vector<std::string_view> read_;
};

}  // namespace Engine
