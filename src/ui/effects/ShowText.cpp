/*
 * Clears the colour of the quads past the shown fraction and leaves their positions alone, so the
 * text does not shift as it appears.
 */
#include "ui/effects/ShowText.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::TextEffect {

void ShowText::SetP(float value) {
    // Clamp would let NaN through to the integer cast in ModifyMesh, so it becomes 0.
    p = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    SetDirty();
}

void ShowText::ModifyMesh(Engine::UIMesh& mesh) {
    auto& vertices = mesh.Vertices();
    const int quads = static_cast<int>(vertices.size() / 4);
    const int shown = static_cast<int>(std::floor(p * static_cast<float>(quads)));
    for (std::size_t i = static_cast<std::size_t>(std::max(shown, 0)) * 4;
         i < static_cast<std::size_t>(quads) * 4; ++i)
        vertices[i].color = Engine::Colors::Clear;
}

}  // namespace Tarnwick::TextEffect
