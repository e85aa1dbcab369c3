/*
 * Reads typed values out of one JSON object for the code that sets up rectangles and components.
 * Each read goes through Take, which records the key, so a final ReportUnknownKeys can log the
 * keys that nobody asked for. A missing key gives the fallback in silence; a value of the wrong
 * kind logs its path through the build and gives the fallback too. References to objects are not
 * resolved at once but queued on the build as fixups, since the target may not exist yet.
 */
#include "engine/template/TemplateProps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/AssetUtils.h"
#include "engine/assets/ColorList.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateBuild.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {

// On failure out may already hold the numbers before the bad one, so callers use it only when the
// result is true. A short array leaves the remaining elements as they were.
bool ReadNumbers(const nlohmann::ordered_json& value, float* out, std::size_t min, std::size_t max) {
    if (!value.is_array() || value.size() < min || value.size() > max) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

TemplateProps::TemplateProps(const Json& object, std::string path, TemplateBuild& build)
    : object_(object), path_(std::move(path)), build_(build) {}

// Does not record the key: one that is tested with Has but not read is still reported as unknown.
bool TemplateProps::Has(std::string_view key) const {
    return object_.is_object() && object_.contains(key);
}

const TemplateProps::Json* TemplateProps::Take(std::string_view key) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    // Recorded before the caller checks the type, so a bad value gives one error and not an
    // "unknown property" as well. Reading a key twice keeps one entry.
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.push_back(it.key());
    return &*it;
}

const TemplateProps::Json* TemplateProps::Raw(std::string_view key) {
    return Take(key);
}

void TemplateProps::Error(std::string_view key, const std::string& message) {
    build_.Error(path_ + "/" + std::string(key), message);
}

void TemplateProps::ReportUnknownKeys() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(read_.begin(), read_.end(), std::string_view(it.key())) == read_.end())
            Error(it.key(), "unknown property");
    }
}

float TemplateProps::Float(std::string_view key, float fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    if (value->is_number() && std::isfinite(value->get<double>())) return value->get<float>();
    Error(key, "a number expected");
    return fallback;
}

int TemplateProps::Int(std::string_view key, int fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    // 3.0 is refused, as it parses as a floating-point number. The value is read as long long so
    // the range test comes before the cast: 3000000000 is above 2147483647 and gives an error and
    // the fallback.
    if (value->is_number_integer()) {
        const auto v = value->get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    Error(key, "an integer expected");
    return fallback;
}

bool TemplateProps::Bool(std::string_view key, bool fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    Error(key, "true or false expected");
    return fallback;
}

std::string TemplateProps::String(std::string_view key, const std::string& fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    Error(key, "a string expected");
    return fallback;
}

glm::vec2 TemplateProps::Vec2(std::string_view key, glm::vec2 fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    float v[2];
    if (ReadNumbers(*value, v, 2, 2)) return {v[0], v[1]};
    Error(key, "[x, y] expected");
    return fallback;
}

glm::vec3 TemplateProps::Vec3(std::string_view key, glm::vec3 fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    // Starts from the fallback so that z survives a two-number array: [1, 2] with fallback (0, 0,
    // 5) gives (1, 2, 5).
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (ReadNumbers(*value, v, 2, 3)) return {v[0], v[1], v[2]};
    Error(key, "[x, y, z] expected");
    return fallback;
}

Color TemplateProps::ColorValue(std::string_view key, Color fallback) {
    const Json* value = Take(key);
    if (!value) return fallback;
    if (auto color = ColorList::ParseColor(*value)) return *color;
    Error(key, "a colour \"#RRGGBB[AA]\" or [r, g, b(, a)] expected");
    return fallback;
}

std::shared_ptr<Sprite> TemplateProps::SpriteRef(std::string_view key) {
    const Json* value = Take(key);
    // null and an empty string mean no sprite and log nothing. The result is null for a fault as
    // well, so only the log tells them apart.
    if (!value || value->is_null()) return nullptr;
    if (!value->is_string()) {
        Error(key, "a sprite is named by its location");
        return nullptr;
    }
    const std::string& location = value->get_ref<const std::string&>();
    if (location.empty()) return nullptr;
    if (!AssetUtils::Exists(location)) {
        Error(key, "unknown sprite '" + location + "'");
        return nullptr;
    }
    auto sprite = AssetUtils::LoadAsset<Sprite>(location);
    if (!sprite) Error(key, "sprite '" + location + "' cannot be loaded");
    return sprite;
}

std::shared_ptr<Template> TemplateProps::TemplateRef(std::string_view key) {
    const Json* value = Take(key);
    if (!value || value->is_null()) return nullptr;
    if (!value->is_string()) {
        Error(key, "a template is named by its location");
        return nullptr;
    }
    const std::string& location = value->get_ref<const std::string&>();
    auto found = AssetUtils::Exists(location) ? AssetUtils::LoadAsset<Template>(location) : nullptr;
    if (!found) Error(key, "unknown template '" + location + "'");
    return found;
}

void TemplateProps::ObjectRefChecked(std::string_view key, std::function<bool(Object*)> set,
                                     std::string_view what) {
    const Json* value = Take(key);
    // An absent or null reference never calls set, so the target keeps what it had.
    if (!value || value->is_null()) return;
    if (!value->is_string()) {
        Error(key, "an object is named by its path from the template's root");
        return;
    }
    std::string path = value->get<std::string>();
    std::string at = path_ + "/" + std::string(key);
    std::string kind(what);
    TemplateBuild* build = &build_;
    // Runs once the file's tree is complete, when this reader may be gone, so the lambda holds
    // copies of the strings and a pointer to the build instead of this. Whatever set captures must
    // live until then.
    build_.AddFixup([build, path, at, kind, set = std::move(set)] {
        Object* object = build->Resolve(path);
        if (!object) {
            build->Error(at, "no object '" + path + "' in this template");
            return;
        }
        if (!set(object)) build->Error(at, "object '" + path + "' has no " + kind);
    });
}

void TemplateProps::ObjectRef(std::string_view key, std::function<void(Object*)> set) {
    ObjectRefChecked(
        key,
        [set = std::move(set)](Object* object) {
            set(object);
            return true;
        },
        "object");
}

void TemplateProps::ObjectRefList(std::string_view key, std::function<void(std::vector<Object*>)> set) {
    const Json* value = Take(key);
    if (!value) return;
    // Unlike a single reference, null is an error here, and one entry that is not a string rejects
    // the whole list.
    if (!value->is_array() ||
        !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_string(); })) {
        Error(key, "a list of object paths expected");
        return;
    }
    std::vector<std::string> paths;
    for (const auto& v : *value) paths.push_back(v.get<std::string>());
    std::string at = path_ + "/" + std::string(key);
    TemplateBuild* build = &build_;
    build_.AddFixup([build, paths, at, set = std::move(set)] {
        std::vector<Object*> objects;
        // Missing objects are logged by index and left out, so the result can be shorter than the
        // file's list: ["a", "gone", "c"] with no "gone" gives two objects and an error at index
        // 1. An empty array still calls set, with an empty list.
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (Object* object = build->Resolve(paths[i]))
                objects.push_back(object);
            else
                build->Error(at + "/" + std::to_string(i), "no object '" + paths[i] + "' in this template");
        }
        set(std::move(objects));
    });
}

}  // namespace Engine
