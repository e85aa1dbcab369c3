#pragma once
// SceneRenderer: draws a scene's UI through the quad batcher, in the order UITraversal gives (the same
// order taps use): each graphic's mesh moved to the world by its transform, its colour times tint
// times the canvas groups' alpha, its material's shader and named floats, masks as nested stencil
// levels. Textures are uploaded on first use and again whenever their pixels change, and their GPU
// copies are freed at the next draw after they die.
#include <unordered_map>
#include <vector>

#include "engine/render/QuadBatcher.h"
#include "engine/ui/UITraversal.h"

namespace Engine {

class Material;
class Texture;
class UIMesh;

class SceneRenderer : public UIVisitor {
  public:
    explicit SceneRenderer(QuadBatcher& batch) : batch_(batch) {}

    // Draw every canvas of the scene into whatever target is bound (the caller set the projection).
    void Draw(Scene& scene);

    // The device texture for a picture, uploading it when new or changed (0 when it has no pixels).
    static TextureId DeviceTexture(RenderDevice& device, const Texture& texture);
    // Free the uploads of textures that have died since the last draw on this device (Draw does it).
    static void ReleaseDeadTextures(RenderDevice& device);
    // A device going away: drop what is recorded about its uploads (RenderDevice's destructor).
    static void ForgetDevice(const RenderDevice& device);
    // Pictures uploaded to a device and still alive (for leak checks).
    static std::size_t UploadedTextureCount(const RenderDevice& device);
    // Pack a material's shader and named properties into draw state.
    static void ApplyMaterial(const Material* material, DrawState& state);

    void BeginCanvas(Canvas& canvas, const UIDrawContext& context) override;
    void VisitGraphic(Graphic& graphic, const UIDrawContext& context) override;
    void BeginMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) override;
    void EndMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) override;

  private:
    void Emit(Graphic& graphic, const DrawState& state, float alpha);
    // Trims the quads in scratch_ to the innermost open mask's bounds (see MaskBounds).
    void ClipToMask();

    // An open mask's shape bounds in its own local units, with a margin, and the way there and back:
    // quads drawn inside it that line up with it are cut to these bounds, since the stencil would
    // drop the rest anyway (liquid is drawn in bands far wider than its bottle).
    struct MaskBounds {
        glm::mat4 toLocal{1.0f}, toWorld{1.0f};
        glm::vec2 lo{0.0f}, hi{0.0f};
        bool valid = false;
    };

    QuadBatcher& batch_;
    std::vector<QuadVertex> scratch_;
    std::vector<MaskBounds> masks_;
    // The stencil values of the masks open now, innermost last; masks without a shape (and all
    // inside them) being drawn.
    std::vector<std::uint8_t> open_;
    int hidden_ = 0;
};

}  // namespace Engine
