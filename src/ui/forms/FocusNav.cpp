/*
 * Turns a form's object tree into an ordered list of pressable buttons and chooses where the focus
 * goes from one of them. Buttons walks the tree and filters with Pressable, and Centre gives the
 * points that both the ordering and a direction search can use. Next sees only points, so the
 * index it returns is good only for the list those points came from.
 */
#include "ui/forms/FocusNav.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::UI {
namespace {

void Collect(Engine::Object& object, std::vector<Engine::Button*>& out) {
    // An inactive object ends the walk here, so nothing below it is visited.
    if (!object.ActiveInHierarchy()) return;
    if (auto* button = object.GetComponent<Engine::Button>();
        button != nullptr && FocusNav::Pressable(*button))
        out.push_back(button);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Engine::Object* child = object.Child(i)) Collect(*child, out);
}

}  // namespace

glm::vec2 FocusNav::Centre(const Engine::Object& object) {
    const auto corners = object.Rect().WorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
    // rectangle is turned.
    const glm::vec3 mid = (corners[0] + corners[2]) * 0.5f;
    return Engine::Camera::WorldToReference(mid);
}

bool FocusNav::Pressable(const Engine::Button& button) {
    const Engine::Object& object = button.GetObject();
    if (!object.ActiveInHierarchy() || !button.Enabled() || !button.IsInteractable()) return false;
    const Engine::CanvasGroup::State groups = Engine::CanvasGroup::Resolve(object);
    // The group state is resolved for the object, so a nearly faded out form or one that lets taps
    // through offers no buttons.
    if (groups.alpha < 0.05f || !groups.blocksRaycasts) return false;
    // A button still growing in (or shrunk away) is not there for the eye yet: its scale within its
    // canvas (the screen's own fit lies above that).
    glm::vec2 scale{1.0f};
    // Scales multiply up the parents and stop below the nearest canvas: a button at 0.5 in a panel
    // at 0.1 ends at 0.05 and is refused.
    for (const Engine::Object* at = &object; at != nullptr && at->GetComponent<Engine::Canvas>() == nullptr;
         at = at->Parent()) {
        const glm::vec3 local = at->Rect().LocalScale();
        scale *= glm::vec2(local.x, local.y);
    }
    // The absolute value keeps mirrored buttons, whose scale is negative, pressable.
    return std::fabs(scale.x) > 0.1f && std::fabs(scale.y) > 0.1f;
}

std::vector<Engine::Button*> FocusNav::Buttons(Engine::Object& root) {
    std::vector<Engine::Button*> buttons;
    Collect(root, buttons);
    std::stable_sort(buttons.begin(), buttons.end(), [](Engine::Button* a, Engine::Button* b) {
        const glm::vec2 pa = Centre(a->GetObject());
        const glm::vec2 pb = Centre(b->GetObject());
        // Rows within 40 px are one row.
        if (std::fabs(pa.y - pb.y) > 40.0f) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

int FocusNav::Next(const std::vector<glm::vec2>& centres, int from, Direction direction) {
    if (centres.empty()) return -1;
    // An index past the end also restarts at the first entry, which covers a list that shrank
    // since the focus was set.
    if (from < 0 || from >= static_cast<int>(centres.size())) return 0;
    const glm::vec2 origin = centres[static_cast<std::size_t>(from)];
    int best = from;
    float bestCost = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
        if (i == from) continue;
        const glm::vec2 d = centres[static_cast<std::size_t>(i)] - origin;
        // along is the distance in the wanted direction, positive when ahead; across is the
        // sideways offset, whose sign does not matter. Up negates y because y grows downwards.
        float along = 0.0f, across = 0.0f;
        switch (direction) {
            case Direction::Left:
                along = -d.x, across = d.y;
                break;
            case Direction::Right:
                along = d.x, across = d.y;
                break;
            case Direction::Up:
                along = -d.y, across = d.x;
                break;
            case Direction::Down:
                along = d.y, across = d.x;
                break;
        }
        // Things level with the origin or behind it are no candidates; if that rules out all of
        // them, best is still from and the focus stays put.
        if (along <= 1.0f) continue;
        // Straight ahead wins over a nearer thing off to the side.
        const float cost = along + 2.5f * std::fabs(across);
        // Going right from (0, 0), a thing at (100, 0) costs 100 and one at (60, 40) costs 60 +
        // 100 = 160, so the first wins. On equal cost the lower index stays.
        if (cost < bestCost) bestCost = cost, best = i;
    }
    return best;
}

}  // namespace Tarnwick::UI
