/*
 * Turns the scene's object tree into one flat JSON array in which a parent comes before its
 * children. Dump starts at the roots, Walk adds an entry for each object it visits and goes down,
 * and Describe builds the entry, taking its rectangle from ReferenceRect. Objects being destroyed
 * are left out of the walk. Describers are shared by the whole process and affect only entries
 * made after they were added.
 */
#include "engine/script/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextDisplay.h"

namespace Engine {

namespace {

// A local static is built on first use, so describers may be added even during the static
// initialisation of other source files.
std::vector<SceneDump::Describer>& Describers() {
    static std::vector<SceneDump::Describer> describers;
    return describers;
}

// Rounded in double, so 0.8f prints as 0.8 rather than 0.800000011920929.
double Rounded(float v, double scale) {
    // scale sets the decimals kept: 10 keeps one, 1000 keeps three, so 0.12345 becomes 0.123.
    return std::round(static_cast<double>(v) * scale) / scale;
}

void Walk(const Object& object, nlohmann::ordered_json& out) {
    out.push_back(SceneDump::Describe(object));
    if (!object.ActiveSelf()) return;
    for (const Object* child : object.Children())
        if (!child->IsDestroying()) Walk(*child, out);
}

}  // namespace

void SceneDump::AddDescriber(Describer describer) {
    Describers().push_back(std::move(describer));
}

std::array<float, 4> SceneDump::ReferenceRect(const Object& object) {
    const auto corners = object.Rect().WorldCorners();
    // Inverted start values, so the first corner replaces both. Taking the extremes of all corners
    // gives the upright box around a rotated object too.
    glm::vec2 min(1e30f), max(-1e30f);
    for (const auto& corner : corners) {
        const glm::vec2 p = Camera::WorldToReference(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

nlohmann::ordered_json SceneDump::Describe(const Object& object) {
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    entry["active"] = object.ActiveSelf();
    const auto rect = ReferenceRect(object);
    entry["rect"] = {Rounded(rect[0], 10), Rounded(rect[1], 10), Rounded(rect[2], 10), Rounded(rect[3], 10)};
    float alpha = CanvasGroup::Resolve(object).alpha;
    // A group alpha of 0.5 and a colour alpha of 0.8 give 0.4.
    if (const Graphic* graphic = object.GetComponent<Graphic>()) alpha *= graphic->GetColor().a;
    entry["alpha"] = Rounded(alpha, 1000);
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.Components()) {
        if (component->IsDestroying()) continue;
        components.push_back(std::string(component->TypeName()));
        if (const auto* text = dynamic_cast<const TextDisplay*>(component.get()))
            entry["text"] = text->DisplayedText();
    }
    if (!components.empty()) entry["components"] = std::move(components);
    // Controls say whether a tap would reach them (own flag and the canvas groups above).
    if (const Selectable* control = object.GetComponent<Selectable>())
        entry["interactable"] = control->IsInteractable();
    // Run last, in the order added, so a describer can read or replace the fields above.
    for (const auto& describer : Describers()) describer(object, entry);
    return entry;
}

nlohmann::ordered_json SceneDump::Dump(const Scene& scene) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const Object* root : scene.Roots())
        if (!root->IsDestroying()) Walk(*root, objects);
    nlohmann::ordered_json dump;
    dump["frame"] = scene.Clock().FrameCount();
    dump["objects"] = std::move(objects);
    return dump;
}

}  // namespace Engine
