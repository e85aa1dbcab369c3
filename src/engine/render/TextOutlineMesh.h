#pragma once
// TextOutlineMesh: prepares a text's glyph quads for the "TextEffect/Text2DOutline" shader: each quad
// grows by the outline width on every side (its uvs grow with it, so the glyph stays put), uv1 keeps
// the glyph's own uv rectangle so the shader never samples a neighbour in the atlas, and uv2 carries
// the width in atlas texels and whether the quad belongs to the shadow copy.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/UIMesh.h"

namespace Engine {

class TextOutlineMesh {
  public:
    struct Shadow {
        bool enabled = false;
        Color color = Colors::White;
        glm::vec2 offset{0.0f};   // local units
        float width = 0.0f;       // local units
        bool alphaStand = false;  // each vertex alpha := shadow alpha x the vertex's own alpha
    };

    // Replace mesh by [shadow copy,] text copy, ready for the outline shader. atlasSize is the glyph
    // page's size in texels; width the outline width in local units.
    static void Process(UIMesh& mesh, glm::vec2 atlasSize, float width, const Shadow& shadow);
    static void Process(UIMesh& mesh, glm::vec2 atlasSize, float width);
    // One quad's worth of the step (4 vertices), in place.
    static void GrowQuad(UIVertex* quad, glm::vec2 atlasSize, float width, bool shadowCopy);
};

}  // namespace Engine
