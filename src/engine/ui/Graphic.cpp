/*
 * Keeps colour, material and a cached mesh for a drawable component, and finds the canvas it
 * belongs to. Setters that affect vertices only mark the mesh dirty; the work is done when Mesh()
 * is next called.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiKind.h"

namespace Engine {

// A copy starts with a white tint, a dirty mesh, no modifiers and no cached canvas.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      tint_(Colors::White),
      material_(other.material_),
      raycastTarget_(other.raycastTarget_) {}

void Graphic::SetColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetTint(const Color& tint) {
    tint_ = tint;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
}

bool Graphic::HitTest(glm::vec2 localPoint) const {
    return Rect().GetRect().Contains(localPoint);
}

Canvas* Graphic::GetCanvas() const {
    // Any reparenting anywhere may have put a canvas above us or taken one away.
    if (!canvasCached_ || canvasVersion_ != Object::HierarchyVersion() || !canvasRef_.Get()) {
        canvasRef_ = GetObject().GetComponentInParent<Canvas>();
        canvasCached_ = true;
        canvasVersion_ = Object::HierarchyVersion();
    }
    return canvasRef_.Get();
}

std::uint32_t Graphic::KindBits() const {
    return UiKind::Graphic;
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
}

const UIMesh& Graphic::Mesh() {
    const Engine::Rect rect = Rect().GetRect();
    // Size and pivot are compared here because a change to the rectangle need not set dirty_.
    if (dirty_ || rect.Size() != meshSize_ || Rect().Pivot() != meshPivot_) {
        mesh_.Clear();
        try {
            PopulateMesh(mesh_);
            for (std::size_t i = 0; i < modifiers_.size(); ++i) modifiers_[i].fn(*this, mesh_);
        } catch (const std::exception& e) {
            // A failed build leaves an empty mesh, not a half-written one. The dirty flag is still
            // cleared below, so the error is not logged again on every call.
            Log::Error("Mesh of {} on \"{}\" failed: {}", TypeName(), GetObject().Path(), e.what());
            mesh_.Clear();
        }
        dirty_ = false;
        meshSize_ = rect.Size();
        meshPivot_ = Rect().Pivot();
        ++meshVersion_;
    }
    return mesh_;
}

int Graphic::AddMeshModifier(MeshModifier modifier) {
    // Ids start at 1 and are not reused, so an old id cannot remove a later modifier.
    modifiers_.push_back({++nextModifierId_, std::move(modifier)});
    SetVerticesDirty();
    return nextModifierId_;
}

void Graphic::RemoveMeshModifier(int id) {
    std::erase_if(modifiers_, [id](const Modifier& m) { return m.id == id; });
    SetVerticesDirty();
}

}  // namespace Engine
