/*
 * Finds the graphics under a point by running a collecting visitor over the same walk that gives
 * the draw order. The visitor keeps a stack of mask results and records each graphic that passes
 * its tests; RaycastAll then reverses the list, and RaycastTop takes its front.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UITraversal.h"

namespace Engine {

namespace {

class HitCollector final : public UIVisitor {
  public:
    HitCollector(glm::vec3 world, std::vector<RaycastResult>& out) : world_(world), out_(out) {}

    void BeginMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) override {
        // The mask's own graphic is tested before its result is pushed, so the mask does not clip
        // itself.
        if (graphic) VisitGraphic(*graphic, context);
        // Children of a mask are hit only inside it.
        masks_.push_back(mask.Contains(world_));
    }
    void EndMask(Mask&, Graphic*, const UIDrawContext&) override { masks_.pop_back(); }

    void VisitGraphic(Graphic& graphic, const UIDrawContext& context) override {
        // Counted before the tests, so drawIndex is a place among the visited graphics, not among
        // the hits.
        ++drawIndex_;
        if (!graphic.RaycastTarget() || !context.blocksRaycasts) return;
        // One failed mask at any depth hides the graphic, even if the inner masks contain the
        // point.
        if (std::find(masks_.begin(), masks_.end(), false) != masks_.end()) return;
        const glm::vec3 local = graphic.Rect().InverseTransformPoint(world_);
        if (!graphic.HitTest(glm::vec2(local))) return;
        out_.push_back(
            {&graphic, &graphic.GetObject(), context.sortingOrder, drawIndex_, context.interactable});
    }
    void BeginCanvas(Canvas&, const UIDrawContext&) override { masks_.clear(); }

  private:
    glm::vec3 world_;
    std::vector<RaycastResult>& out_;
    std::vector<bool> masks_;
    int drawIndex_ = 0;
};

}  // namespace

void UIRaycaster::RaycastAll(Scene& scene, glm::vec2 position, std::vector<RaycastResult>& out) {
    out.clear();
    HitCollector collector(Camera::ReferenceToWorld(position), out);
    UITraversal::Walk(scene, collector);
    // Draw order is already sorting order then scene order: the last drawn is on top.
    std::reverse(out.begin(), out.end());
}

bool UIRaycaster::RaycastTop(Scene& scene, glm::vec2 position, RaycastResult& out) {
    std::vector<RaycastResult> hits;
    RaycastAll(scene, position, hits);
    // With no hit, out keeps what the caller had in it.
    if (hits.empty()) return false;
    out = hits.front();
    return true;
}

}  // namespace Engine
