/*
 * Hands a parsed template to an outermost TemplateBuild, one with no enclosing build, which makes
 * the objects. The static overload first looks the template up by location and, when there is
 * none, logs a warning and creates a bare object instead.
 */
#include "engine/template/Template.h"

#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/TemplateBuild.h"

namespace Engine {

Template::Template(std::string location, nlohmann::ordered_json root)
    : location_(std::move(location)), root_(std::move(root)) {}

Object* Template::Instantiate(Object* parent) const {
    TemplateBuild build(*this, nullptr);
    return build.Run(parent);
}

Object* Template::Instantiate(const std::string& location, Object* parent) {
    if (auto found = AssetUtils::LoadAsset<Template>(location)) return found->Instantiate(parent);
    Log::Warning("[template] {}: no such template; made an empty object", location);
    // Cuts at the first underscore only: "UI_Game_Form" gives "Game_Form", and a location without
    // an underscore is used whole.
    const auto cut = location.find('_');
    return Object::Create(cut == std::string::npos ? location : location.substr(cut + 1), parent);
}

}  // namespace Engine
