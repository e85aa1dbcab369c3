#pragma once
// LayoutRebuilder: the scene's layout pass. Layout components register the objects they control; a
// change marks the controller dirty and the pass (in the Layout phase, after late update) sizes fitters
// and places children, parents before children, repeating while a rebuild dirties an outer layout.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneExtension.h"

namespace Engine {

class Object;
class Scene;

class LayoutRebuilder : public SceneExtension {
  public:
    explicit LayoutRebuilder(Scene& scene);
    ~LayoutRebuilder() override;
    static LayoutRebuilder& Of(Scene& scene);

    void MarkDirty(Object& controller);
    // Rebuilds every dirty layout now.
    void RebuildDirty();
    // Rebuilds the layout of this object and everything below it now.
    static void ForceRebuild(Object& object);
    // Preferred size of an object for layout: a LayoutElement's, else its layout group's or graphic's,
    // else its rectangle's size.
    static float PreferredWidth(const Object& object);
    static float PreferredHeight(const Object& object);
    static float FlexibleWidth(const Object& object);
    static float FlexibleHeight(const Object& object);
    static float MinWidth(const Object& object);
    static float MinHeight(const Object& object);
    static bool IgnoresLayout(const Object& object);

  private:
    static void Rebuild(Object& object);
    Scene& scene_;
    int systemId_ = -1;
    std::vector<Ref<Object>> dirty_;
    std::vector<Ref<Object>> batch_;  // the pass's own list; both keep their capacity
    bool rebuilding_ = false;
};

}  // namespace Engine
