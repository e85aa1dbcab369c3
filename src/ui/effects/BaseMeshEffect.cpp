/*
 * Hooks a derived effect's ModifyMesh into the graphic's mesh building: OnEnable registers a
 * modifier and keeps its id, OnDisable takes it off again, and both mark the vertices dirty so
 * that the change shows. The id doubles as the hooked flag, with -1 for not hooked.
 */
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

Engine::Graphic* BaseMeshEffect::TargetGraphic() const {
    return GetComponent<Engine::Graphic>();
}

void BaseMeshEffect::SetDirty() {
    if (Engine::Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    Engine::Graphic* graphic = TargetGraphic();
    // Without a graphic nothing is registered and the id stays -1, so OnDisable returns at once.
    if (!graphic) return;
    modifierId_ = graphic->AddMeshModifier([this](Engine::Graphic&, Engine::UIMesh& mesh) {
        if (IsActiveAndEnabled() && !mesh.Vertices().empty()) ModifyMesh(mesh);
    });
    hooked_ = &GetObject();
    graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (modifierId_ < 0) return;
    if (hooked_)
        if (Engine::Graphic* graphic = TargetGraphic()) {
            // The lambda holds this, so it must leave the graphic before the component goes away.
            graphic->RemoveMeshModifier(modifierId_);
            graphic->SetVerticesDirty();
        }
    modifierId_ = -1;
}

// Only whole quads count. Left edges at 0, 10, 20, 0, 10 give [0, 3) and [3, 5); an equal edge
// stays on its line. Quad 0 opens the first range, so lines.back() has an entry to extend.
std::vector<std::pair<int, int>> BaseMeshEffect::Lines(const std::vector<Engine::UIVertex>& vertices) {
    std::vector<std::pair<int, int>> lines;
    const int quads = static_cast<int>(vertices.size() / 4);
    for (int q = 0; q < quads; ++q) {
        if (q == 0 || vertices[static_cast<std::size_t>(q) * 4].position.x <
                          vertices[static_cast<std::size_t>(q - 1) * 4].position.x)
            lines.emplace_back(q, q + 1);
        else
            lines.back().second = q + 1;
    }
    return lines;
}

}  // namespace Tarnwick::TextEffect
