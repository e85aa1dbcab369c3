#pragma once
// Canvas: the root of a group of drawn UI elements, drawn by its own sorting order (higher on top,
// ties in scene order). A canvas with no canvas above it is a screen canvas: it covers the screen
// (Camera::ScreenSize() reference pixels, 1080 x 1920 on a 9:16 window, scaled by 0.01 so one world
// unit is 100 of them, centred on the world origin) and follows it when the window changes shape. A nested
// canvas draws with its parent's order unless it overrides sorting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
  public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) {
        if (on != overrideSorting_) Object::NoteStructureChange();  // it joins or leaves the sorting canvases
        overrideSorting_ = on;
    }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Screen canvases follow the reference screen; off leaves the rectangle where its object puts it
    // (a canvas that lives in the world, like a bottle's own canvas).
    bool FitsScreen() const { return fitsScreen_; }
    void SetFitsScreen(bool on);

    std::uint32_t KindBits() const override;
    // No canvas above it.
    bool IsRootCanvas() const;
    // Draws as its own batch: root canvases and nested canvases that override sorting.
    bool IsSortingCanvas() const { return IsRootCanvas() || overrideSorting_; }
    // The order it draws with (a nested canvas without override takes its sorting canvas's).
    int EffectiveSortingOrder() const;
    Canvas* RootCanvas();
    // Places a screen canvas's rectangle over the reference screen.
    void FitToScreen();

  protected:
    void Awake() override;
    void OnEnable() override;
    // A screen canvas keeps to the screen even when a template sets its rectangle after creation.
    void LateUpdate() override { FitToScreen(); }
    void OnTransformParentChanged() override;

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool fitsScreen_ = true;
    std::string sortingLayerName_ = "Default";
};

}  // namespace Engine
