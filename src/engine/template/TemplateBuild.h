#pragma once
// TemplateBuild: one instantiation of one template file: it walks the JSON tree, creates the objects,
// sets their rectangles, adds and reads their components, builds nested templates (each with its own
// build, so their errors name their own file) and, at the end, resolves the object references of its
// file. The outermost build stages the tree under an inactive holder, so every component has all its
// properties and references before its Awake runs.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Template;

class TemplateBuild {
  public:
    using Json = nlohmann::ordered_json;

    TemplateBuild(const Template& source, TemplateBuild* outer);

    // Builds the whole tree under parent (top level when null); never null.
    Object* Run(Object* parent);

    const std::string& Location() const;
    // "[template] <location>: <path>: <message>"; path is a JSON pointer into this file.
    void Error(const std::string& path, const std::string& message);
    // Errors of this build and of the builds nested in it.
    int ErrorCount() const { return errors_; }
    // Runs once the file's tree is complete (object references).
    void AddFixup(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    // An object by path from this file's root ("" or "." is the root); null when absent.
    Object* Resolve(const std::string& path) const;

  private:
    Object* BuildNode(const Json& node, const std::string& path, Object* parent);
    void ApplyNode(Object& object, const Json& node, const std::string& path, bool nested);
    void ApplyRect(Object& object, const Json& rect, const std::string& path);
    void ApplyComponents(Object& object, const Json& components, const std::string& path, bool nested);
    void ApplyComponent(Object& object, const std::string& type, const Json& props, const std::string& path,
                        bool nested);
    bool IncludesItself(const std::string& location) const;
    int Depth() const;

    const Template& source_;
    TemplateBuild* outer_;
    Object* root_ = nullptr;
    int errors_ = 0;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace Engine
