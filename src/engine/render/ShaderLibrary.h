#pragma once
// ShaderLibrary: the GLSL ES 3.00 sources of our shaders and the names materials know them by
// ("Sprite", "Liquid/Surface", "TextEffect/Text2DOutline", "Hidden/Blur"), with where each named float
// property lands in the shader's parameter block.
#include <optional>
#include <string_view>

#include "engine/render/RenderDevice.h"

namespace Engine {

class ShaderLibrary {
  public:
    // The shared vertex stage and the fragment stage of one shader.
    static const char* VertexSource();
    static const char* FragmentSource(ShaderKind kind);
    // The shader a material names; nothing for unknown names (the sprite shader is drawn instead).
    static std::optional<ShaderKind> Find(std::string_view shaderName);
    static std::string_view Name(ShaderKind kind);
    // Slot of a named float in the parameter block: index into the 16 floats of DrawState::params,
    // or -1 when the shader does not read it. Colours and vectors take consecutive floats.
    static int ParamSlot(ShaderKind kind, std::string_view property);
};

}  // namespace Engine
