#pragma once
// Template: a parsed object-tree description from the asset package (a form "UI_GameUIForm", the
// bottle, an item). Instantiate builds the objects, their transforms and components; nested templates
// and sprites are referenced by location. Errors are logged with the template's location and the JSON
// path of the fault, and the faulty piece falls back to its default, so a broken template still
// gives a usable (if plainer) screen. The format is described in src/engine/template/README.md.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

class Object;

class Template {
  public:
    Template(std::string location, nlohmann::ordered_json root);

    // The location name the template was loaded from ("UI_GameUIForm").
    const std::string& Location() const { return location_; }
    const nlohmann::ordered_json& Root() const { return root_; }

    // Builds the tree under parent (or at the top level when parent is null) and returns its root
    // object; never null.
    Object* Instantiate(Object* parent = nullptr) const;

    // Loads a template by location and instantiates it; a missing template gives an empty object
    // named after the location's last part, with a log line.
    static Object* Instantiate(const std::string& location, Object* parent = nullptr);

  private:
    std::string location_;
    nlohmann::ordered_json root_;
};

}  // namespace Engine
