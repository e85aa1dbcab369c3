#pragma once
// UITraversal: the draw order of the scene's UI, shared by the renderer and tap routing so that what is
// drawn on top is what takes a tap. Sorting canvases (root canvases and nested ones that override
// sorting) are visited by sorting order (ties in scene order); inside each, objects depth first in
// sibling order, skipping inactive objects and nested sorting canvases (they come in their own turn).
// A Mask's graphic opens a clip around the children and closes it after them.
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Mask;
class Object;
class Scene;

// The state a graphic draws in.
struct UIDrawContext {
    Canvas* canvas = nullptr;  // the sorting canvas
    int sortingOrder = 0;
    float alpha = 1.0f;          // canvas groups' alpha
    bool interactable = true;    // canvas groups allow interaction
    bool blocksRaycasts = true;  // canvas groups let it be a tap target
    int maskDepth = 0;           // open masks around it
};

class UIVisitor {
  public:
    virtual ~UIVisitor() = default;
    virtual void BeginCanvas(Canvas& canvas, const UIDrawContext& context) { (void)canvas, (void)context; }
    virtual void EndCanvas(Canvas& canvas) { (void)canvas; }
    // An enabled graphic of an active object (invisible ones too: alpha 0 still takes taps if asked).
    virtual void VisitGraphic(Graphic& graphic, const UIDrawContext& context) {
        (void)graphic, (void)context;
    }
    // A mask opens: its graphic (may be null) is drawn into the clip, then the children, then EndMask.
    virtual void BeginMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) {
        (void)mask, (void)graphic, (void)context;
    }
    virtual void EndMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) {
        (void)mask, (void)graphic, (void)context;
    }
};

class UITraversal {
  public:
    static void Walk(Scene& scene, UIVisitor& visitor);
    // The sorting canvases in draw order.
    static void SortingCanvases(Scene& scene, std::vector<Canvas*>& out);
};

}  // namespace Engine
