#pragma once
// ComponentRegistry: the component types a template may name. Each type registers its name, how to
// add it to an object and how to read its properties from a template; the engine registers its widgets
// (RegisterEngineComponents), the game registers its own components the same way at start-up.
// Registration is explicit: self-registering statics in a static library may never be linked in.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/template/TemplateProps.h"

namespace Engine {

class Component;
class Object;

class ComponentRegistry {
  public:
    struct Entry {
        std::string name;
        std::function<Component*(Object&)> create;
        // The component of this type already on an object (templates overriding a nested template's
        // component); null when there is none.
        std::function<Component*(Object&)> find;
        std::function<void(Component&, TemplateProps&)> read;  // may be empty: no properties
    };

    // Registers T under T::kTypeName (ENGINE_COMPONENT); reader may be empty.
    template <class T>
    static void Register(std::function<void(T&, TemplateProps&)> reader = {}) {
        Entry entry;
        entry.name = std::string(T::kTypeName);
        entry.create = [](Object& object) -> Component* { return object.AddComponent<T>(); };
        entry.find = [](Object& object) -> Component* { return object.GetComponent<T>(); };
        if (reader)
            entry.read = [reader = std::move(reader)](Component& c, TemplateProps& p) {
                reader(static_cast<T&>(c), p);
            };
        Add(std::move(entry));
    }
    // Adds or replaces an entry.
    static void Add(Entry entry);
    static const Entry* Find(std::string_view name);
    static std::vector<std::string> Names();

  private:
    static std::unordered_map<std::string, Entry>& Table();
};

}  // namespace Engine
