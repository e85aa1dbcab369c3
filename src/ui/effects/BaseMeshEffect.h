#pragma once
// BaseMeshEffect: the common part of the text effects. While enabled it hooks itself into the graphic
// on its object as a mesh modifier (and asks for a rebuild when switched on or off), and it hands the
// effect the quads only when there are any. Lines() splits a text's quads into its lines the way every
// effect counts them: a quad starts a new line when its top-left corner lies left of the previous one.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::TextEffect {

class BaseMeshEffect : public Engine::Component {
  public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) : Engine::Component(other) {}

    // Changes the quads (four vertices each: top-left, top-right, bottom-right, bottom-left).
    virtual void ModifyMesh(Engine::UIMesh& mesh) = 0;
    // Asks the graphic to rebuild its mesh (and so run the effect again).
    void SetDirty();
    Engine::Graphic* TargetGraphic() const;

    // Quad ranges [first, end) of each line.
    static std::vector<std::pair<int, int>> Lines(const std::vector<Engine::UIVertex>& vertices);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Ref<Engine::Object> hooked_;
    int modifierId_ = -1;
};

}  // namespace Tarnwick::TextEffect
