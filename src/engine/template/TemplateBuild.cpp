/*
 * Turns a parsed JSON template into a live object tree. Run starts at the file's root node, and
 * BuildNode and ApplyNode call each other down the children, creating each object and then
 * applying its keys. A node that names another template gets a build of its own, linked to this
 * one through outer_; that chain serves the error counts, the self-inclusion check and the depth
 * limit. Object references wait in fixups_ until the file's tree stands. A fault is reported
 * through Error and the build goes on without the faulty piece.
 */
#include "engine/template/TemplateBuild.h"

#include <algorithm>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateProps.h"

namespace Engine {

namespace {

// Depth() is 0 for the outermost build, so a build at depth 32 may exist but cannot start another:
// at most 33 builds are open in one chain.
constexpr int kMaxDepth = 32;            // templates inside templates
// Compared with the slashes in a node's path. Each level adds two, as in "/children/0", so level
// 48 has 96 and passes, while level 49 has 98 and is refused.
constexpr std::size_t kMaxNesting = 96;  // children inside children within one file (a JSON pointer's parts)

// The last part of a location ("UI_GameUIForm" -> "GameUIForm"), the name of an object made from it.
std::string DefaultName(const std::string& location) {
    // Cuts at the first underscore only, so "UI_Shop_Item" gives "Shop_Item"; a location without
    // one is used whole.
    const auto cut = location.find('_');
    return cut == std::string::npos ? location : location.substr(cut + 1);
}

// [x, y] or [x, y, z] into out (z kept for two numbers); false when malformed.
bool ReadVector(const nlohmann::ordered_json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    // All elements are checked before the first write, so out is untouched when the result is
    // false.
    for (const auto& v : value)
        if (!v.is_number()) return false;
    out.x = value[0].get<float>();
    out.y = value[1].get<float>();
    if (value.size() == 3) out.z = value[2].get<float>();
    return true;
}

}  // namespace

TemplateBuild::TemplateBuild(const Template& source, TemplateBuild* outer) : source_(source), outer_(outer) {}

const std::string& TemplateBuild::Location() const {
    return source_.Location();
}

void TemplateBuild::Error(const std::string& path, const std::string& message) {
    for (TemplateBuild* build = this; build; build = build->outer_) ++build->errors_;
    Log::Warning("[template] {}: {}: {}", Location(), path.empty() ? "/" : path, message);
}

Object* TemplateBuild::Resolve(const std::string& path) const {
    // root_ is set only after BuildNode has returned for the whole file, so a lookup made while
    // nodes are still being built gives null; that is why references are resolved from fixups.
    if (!root_) return nullptr;
    if (path.empty() || path == ".") return root_;
    return root_->Find(path);
}

bool TemplateBuild::IncludesItself(const std::string& location) const {
    // Looks at this build and the ones around it, not at templates already finished: A may hold B
    // twice, but A holding B holding A is refused.
    for (const TemplateBuild* build = this; build; build = build->outer_)
        if (build->Location() == location) return true;
    return false;
}

int TemplateBuild::Depth() const {
    int depth = 0;
    for (const TemplateBuild* build = outer_; build; build = build->outer_) ++depth;
    return depth;
}

Object* TemplateBuild::Run(Object* parent) {
    Object* holder = nullptr;
    Object* buildParent = parent;
    // Only the outermost build makes a holder. A nested one builds straight under its parent,
    // which already sits in the inactive tree.
    if (!outer_) {
        holder = Object::Create("(template)", nullptr);
        holder->SetActive(false);
        buildParent = holder;
    }
    root_ = BuildNode(source_.Root(), "", buildParent);
    // Runs before the root leaves the inactive holder. A nested build runs its own fixups here
    // too, before the outer node's keys are laid over its root.
    for (auto& fixup : fixups_) fixup();
    fixups_.clear();
    if (holder) {
        root_->SetParent(parent, false);
        holder->DestroyImmediate();
    }
    return root_;
}

Object* TemplateBuild::BuildNode(const Json& node, const std::string& path, Object* parent) {
    if (!node.is_object()) {
        Error(path, "an object node is a JSON object");
        return Object::Create("Object", parent);
    }
    // A runaway file must not run the stack out; real screens are a dozen levels deep.
    if (static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) > kMaxNesting) {
        Error(path, "objects nested too deep");
        return Object::Create("Object", parent);
    }
    auto nested = node.find("template");
    if (nested == node.end()) {
        auto name = node.find("name");
        Object* object = Object::Create(
            name != node.end() && name->is_string() ? name->get<std::string>() : "Object", parent);
        ApplyNode(*object, node, path, false);
        return object;
    }
    Object* object = nullptr;
    if (!nested->is_string()) {
        Error(path + "/template", "a template is named by its location");
    } else {
        const std::string location = nested->get<std::string>();
        if (IncludesItself(location)) {
            Error(path + "/template", "template '" + location + "' includes itself");
        } else if (Depth() >= kMaxDepth) {
            Error(path + "/template", "templates nested too deep");
        } else if (auto inner = AssetUtils::LoadAsset<Template>(location)) {
            // inner stays in scope for the whole of Run, as the build keeps only a reference to
            // it.
            TemplateBuild build(*inner, this);
            object = build.Run(parent);
        } else {
            Error(path + "/template", "unknown template '" + location + "'");
        }
        if (!object) object = Object::Create(DefaultName(location), parent);
    }
    if (!object) object = Object::Create("Object", parent);
    // The node's other keys go on top of the finished inner template: name, rect and components
    // adjust its root, and children are added under that root beside its own.
    ApplyNode(*object, node, path, true);
    return object;
}

void TemplateBuild::ApplyNode(Object& object, const Json& node, const std::string& path, bool nested) {
    // Paths are only spelled out when something needs them: building a big form makes many nodes.
    auto at = [&path](const std::string& key) { return path + "/" + key; };
    for (const auto& [key, value] : node.items()) {
        if (key == "template") {
            continue;
        } else if (key == "name") {
            if (value.is_string())
                object.SetName(value.get<std::string>());
            else
                Error(at(key), "a name is a string");
        } else if (key == "active") {
            if (value.is_boolean())
                object.SetActive(value.get<bool>());
            else
                Error(at(key), "active is true or false");
        } else if (key == "rect") {
            ApplyRect(object, value, at(key));
        } else if (key == "components") {
            ApplyComponents(object, value, at(key), nested);
        } else if (key == "children") {
            if (!value.is_array()) {
                Error(at(key), "children is an array");
                continue;
            }
            const std::string children = at(key) + "/";
            for (std::size_t i = 0; i < value.size(); ++i)
                BuildNode(value[i], children + std::to_string(i), &object);
        } else if (key == "comment" || key == "//") {
            continue;  // notes for the author
        } else {
            Error(at(key), "unknown key");
        }
    }
}

void TemplateBuild::ApplyRect(Object& object, const Json& rect, const std::string& path) {
    if (!rect.is_object()) {
        Error(path, "rect is an object");
        return;
    }
    TemplateProps props(rect, path, *this);
    RectTransform& r = object.Rect();
    // Fixed order whatever the file's order: anchors, pivot, size, then position.
    if (const Json* anchors = props.Raw("anchors")) {
        if (anchors->is_string() && anchors->get<std::string>() == "stretch") {
            r.StretchToParent();  // fill the parent: offsets go too
        } else if (anchors->is_array() && anchors->size() == 4 &&
                   std::all_of(anchors->begin(), anchors->end(),
                               [](const Json& v) { return v.is_number(); })) {
            r.SetAnchors({(*anchors)[0].get<float>(), (*anchors)[1].get<float>()},
                         {(*anchors)[2].get<float>(), (*anchors)[3].get<float>()});
        } else {
            props.Error("anchors", "\"stretch\" or [minX, minY, maxX, maxY] expected");
        }
    }
    // Has keeps a setter from running for an absent key, so a nested template's own value stays. A
    // malformed value falls back to the current one. anchorMin and anchorMax come after anchors
    // and so win over it.
    if (props.Has("anchorMin")) r.SetAnchorMin(props.Vec2("anchorMin", r.AnchorMin()));
    if (props.Has("anchorMax")) r.SetAnchorMax(props.Vec2("anchorMax", r.AnchorMax()));
    if (props.Has("pivot")) r.SetPivot(props.Vec2("pivot", r.Pivot()));
    if (props.Has("sizeDelta")) r.SetSizeDelta(props.Vec2("sizeDelta", r.SizeDelta()));
    if (props.Has("size")) r.SetSize(props.Vec2("size", r.Size()));
    if (props.Has("offsetMin")) r.SetOffsetMin(props.Vec2("offsetMin", r.OffsetMin()));
    if (props.Has("offsetMax")) r.SetOffsetMax(props.Vec2("offsetMax", r.OffsetMax()));
    if (props.Has("position")) r.SetAnchoredPosition3D(props.Vec3("position", r.AnchoredPosition3D()));
    // A single number sets x and y to zero: 90 gives (0, 0, 90). With two numbers the current z
    // stays, as euler starts from it: [10, 20] over z 5 gives (10, 20, 5).
    if (const Json* rotation = props.Raw("rotation")) {
        glm::vec3 euler = r.LocalEulerAngles();
        if (rotation->is_number())
            r.SetLocalEulerAngles({0, 0, rotation->get<float>()});
        else if (ReadVector(*rotation, euler))
            r.SetLocalEulerAngles(euler);
        else
            props.Error("rotation", "degrees about z, or [x, y, z]");
    }
    if (const Json* scale = props.Raw("scale")) {
        glm::vec3 s = r.LocalScale();
        if (scale->is_number())
            r.SetLocalScale(glm::vec3(scale->get<float>()));
        else if (ReadVector(*scale, s))
            r.SetLocalScale(s);
        else
            props.Error("scale", "a number, or [x, y(, z)]");
    }
    props.ReportUnknownKeys();
}

void TemplateBuild::ApplyComponents(Object& object, const Json& components, const std::string& path,
                                    bool nested) {
    if (components.is_object()) {
        for (const auto& [type, props] : components.items())
            ApplyComponent(object, type, props, path + "/" + type, nested);
    } else if (components.is_array()) {
        // The list form allows two components of one type: [{"type": "Image", ...}, ...].
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Json& props = components[i];
            const std::string at = path + "/" + std::to_string(i);
            auto type = props.is_object() ? props.find("type") : props.end();
            if (!props.is_object() || type == props.end() || !type->is_string()) {
                Error(at, "a component entry names its type");
                continue;
            }
            // Passes false for nested, so a list entry adds a new component even over a nested
            // template; only the object form adjusts an existing one.
            ApplyComponent(object, type->get<std::string>(), props, at, false);
        }
    } else {
        Error(path, "components is an object of type names");
    }
}

void TemplateBuild::ApplyComponent(Object& object, const std::string& type, const Json& props,
                                   const std::string& path, bool nested) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
    if (!entry) {
        Error(path, "unknown component '" + type + "'");
        return;
    }
    static const Json empty = Json::object();
    // null stands for no properties, so {"Mask": null} is read like {"Mask": {}}.
    const Json& values = props.is_null() ? empty : props;
    if (!values.is_object()) {
        Error(path, "component properties are an object");
        return;
    }
    // Over a nested template, a component of this type already on the object is changed in place.
    // Otherwise, or when the entry has no find or finds none, a new one is created.
    Component* component = nested && entry->find ? entry->find(object) : nullptr;
    if (!component) component = entry->create(object);
    if (!component) {
        Error(path, "component '" + type + "' could not be added");
        return;
    }
    TemplateProps reader(values, path, *this);
    reader.Raw("type");  // the list form's type key
    // Without the key the component's flag is left alone, so an override does not re-enable what
    // the inner template disabled. A value that is not a boolean logs an error and enables it.
    if (reader.Has("enabled")) component->SetEnabled(reader.Bool("enabled", true));
    // A reader that throws a standard exception does not stop the build: what it set before the
    // throw stays, and the next component follows.
    try {
        if (entry->read) entry->read(*component, reader);
    } catch (const std::exception& e) {
        Error(path, std::string("cannot be read: ") + e.what());
    }
    reader.ReportUnknownKeys();
}

}  // namespace Engine
