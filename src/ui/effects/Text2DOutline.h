#pragma once
// Text2DOutline: an outline around a text, and optionally a second, offset "shadow" outline behind
// it, drawn by the "TextEffect/Text2DOutline" shader. The mesh step grows every glyph quad by the
// outline width (in local units) so the ring has room, and tells the shader per vertex where the glyph
// lies in the atlas (uv1 = its uv rectangle) and how wide its ring is (uv2.x, in atlas texels; uv2.y
// is 1 on the shadow copy). The shadow copy comes first in the mesh, so it is drawn behind the text.
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/Gradient.h"
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

class Text2DOutline : public BaseMeshEffect {
    ENGINE_COMPONENT(Text2DOutline)
  public:
    Text2DOutline() = default;
    // A copy makes its own material on first use.
    Text2DOutline(const Text2DOutline& other)
        : BaseMeshEffect(other),
          bUseTextGradient(other.bUseTextGradient),
          textGradient(other.textGradient),
          outlineColor(other.outlineColor),
          outlineWidth(other.outlineWidth),
          bUseShadow(other.bUseShadow),
          bShadowAlphaStand(other.bShadowAlphaStand),
          bUseShadowGradient(other.bUseShadowGradient),
          shadowGradient(other.shadowGradient),
          shadowOutlineColor(other.shadowOutlineColor),
          shadowOutlineOffset(other.shadowOutlineOffset),
          shadowOutlineWidth(other.shadowOutlineWidth),
          bSetPreviewCanvas(other.bSetPreviewCanvas) {}

    static constexpr std::string_view SOutlineShader = "TextEffect/Text2DOutline";

    bool bUseTextGradient = false;
    Engine::Gradient textGradient;
    Engine::Color outlineColor = Engine::Colors::White;
    float outlineWidth = 0.0f;
    bool bUseShadow = false;
    bool bShadowAlphaStand = false;
    bool bUseShadowGradient = false;
    Engine::Gradient shadowGradient;
    Engine::Color shadowOutlineColor = Engine::Colors::White;
    glm::vec2 shadowOutlineOffset{0.0f};
    float shadowOutlineWidth = 0.0f;
    bool bSetPreviewCanvas = false;  // an editor preview switch; nothing to do at run time
    int iMatHash = 0;                // the parameters last written to the material

    // Writes the shader parameters when they differ from the last ones written, and rebuilds the text.
    void Refresh();
    void ModifyMesh(Engine::UIMesh& mesh) override;

    // Grows each quad by width (local units) and writes the shader's channels; shadow marks the copy.
    static void ProcessVertices(std::vector<Engine::UIVertex>& vertices, float width, bool shadow);
    // Multiplies each vertex colour by the gradient sampled from the copy's top (0) to its bottom (1).
    static void ApplyGradient(std::vector<Engine::UIVertex>& vertices, const Engine::Gradient& gradient);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    int ParameterHash() const;
    void EnsureMaterial();
    // The text's own outline material: templates often share one, and each text has its own widths.
    std::shared_ptr<Engine::Material> own_;
};

}  // namespace Tarnwick::TextEffect
