#pragma once
// Graphic: the common base of everything a canvas draws (Image, the text engine's Text, the particle
// emitter). It holds the colour, an optional material (null: the default sprite shading), whether it
// is a tap target, and the mesh it produces in its own local units. Changing what the mesh depends on
// marks it dirty; Mesh() rebuilds it on demand through PopulateMesh, then runs the mesh modifiers.
// The mesh carries the graphic's own colour; the renderer multiplies it by Tint() (a button's colour
// transition) and by the canvas groups' alpha, so neither rebuilds the mesh.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Canvas;
class Texture;

class Graphic : public Component {
  public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // A multiplier set by colour transitions (buttons); white when none.
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint);

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Whether a tap at a local point hits (inside the rectangle by default).
    virtual bool HitTest(glm::vec2 localPoint) const;

    // The nearest canvas at or above this object (cached; null when not under a canvas).
    Canvas* GetCanvas() const;

    // The texture to draw with (null: plain colour).
    virtual const Texture* MainTexture() const { return nullptr; }
    // Natural size for layout (-1: none).
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }

    std::uint32_t KindBits() const override;

    void SetVerticesDirty();
    bool IsVerticesDirty() const { return dirty_; }
    // The mesh in local units, rebuilt when dirty.
    const UIMesh& Mesh();
    // Raised each time the mesh is rebuilt.
    std::uint32_t MeshVersion() const { return meshVersion_; }
    // Steps run on the mesh after PopulateMesh, in order (text effects, gradients).
    using MeshModifier = std::function<void(Graphic&, UIMesh&)>;
    int AddMeshModifier(MeshModifier modifier);
    void RemoveMeshModifier(int id);

  protected:
    Graphic() = default;
    Graphic(const Graphic& other);
    // Writes the mesh (cleared before the call) in local units; the colour is the graphic's own.
    virtual void PopulateMesh(UIMesh& mesh) const = 0;
    void OnEnable() override { SetVerticesDirty(); }
    void OnTransformParentChanged() override { canvasCached_ = false; }

  private:
    Color color_ = Colors::White;
    Color tint_ = Colors::White;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    bool dirty_ = true;
    std::uint32_t meshVersion_ = 0;
    glm::vec2 meshSize_{-1.0f};
    glm::vec2 meshPivot_{-1.0f};
    UIMesh mesh_;
    struct Modifier {
        int id;
        MeshModifier fn;
    };
    std::vector<Modifier> modifiers_;
    int nextModifierId_ = 0;
    mutable Ref<Canvas> canvasRef_;
    mutable std::uint64_t canvasVersion_ = 0;
    mutable bool canvasCached_ = false;
};

}  // namespace Engine
