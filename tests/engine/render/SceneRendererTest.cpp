#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/window/ScreenFit.h"

namespace Engine {
namespace {

TEST(SceneRenderer, PacksMaterialPropertiesIntoTheirSlots) {
    Material outline("TextEffect/Text2DOutline");
    outline.SetColor("_OutlineColor", {0.1f, 0.2f, 0.3f, 0.4f});
    outline.SetColor("_OutlineOffset", {5.0f, -6.0f, 0.0f, 0.0f});
    outline.SetFloat("_ShadowOutlineWidth", 3.0f);
    outline.SetColor("_ShadowOutlineColor", {0.5f, 0.6f, 0.7f, 0.8f});
    DrawState s;
    SceneRenderer::ApplyMaterial(&outline, s);
    EXPECT_EQ(s.shader, ShaderKind::TextOutline);
    EXPECT_EQ(s.params[0], glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(s.params[1], glm::vec4(0.0f, 5.0f, -6.0f, 3.0f));  // width, offset x, y, shadow width
    EXPECT_EQ(s.params[2], glm::vec4(0.5f, 0.6f, 0.7f, 0.8f));

    Material wave("Liquid/Surface");
    wave.SetFloat("_Switch", 0.5f);
    wave.SetFloat("_Speed", -1.0f);
    SceneRenderer::ApplyMaterial(&wave, s);
    EXPECT_EQ(s.params[0], glm::vec4(0.5f, -1.0f, 0.0f, 0.0f));

    Material unknown("No/Such/Shader");
    unknown.SetFloat("_Switch", 1.0f);
    SceneRenderer::ApplyMaterial(&unknown, s);
    EXPECT_EQ(s.shader, ShaderKind::Sprite);  // drawn plainly rather than not at all
    EXPECT_EQ(s.params[0], glm::vec4(0.0f));
}

Image* Box(Object* parent, glm::vec2 center, glm::vec2 size, Color color) {
    Object* o = Object::Create("Box", parent);
    o->Rect().SetAnchoredPosition(center);
    o->Rect().SetSizeDelta(size);
    auto* image = o->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// Reference pixel (top-left origin) of a 108 x 192 target showing the whole reference screen.
glm::ivec4 PixelAt(RenderDevice& device, int x, int y) {
    auto p = device.ReadPixels(x / 10, y / 10, 1, 1);
    return {p[0], p[1], p[2], p[3]};
}

TEST(SceneRenderer, DrawsMasksGroupsAndSortingOrders) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    Scene scene;
    scene.MakeCurrent();
    Object* root = Object::Create("Root");
    root->AddComponent<Canvas>();
    // A mask over the left half of the screen with a full-screen red child.
    Image* maskImage = Box(root, {-270, 0}, {540, 1920}, Colors::White);
    maskImage->GetObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Box(&maskImage->GetObject(), {270, 0}, {1080, 1920}, Colors::Red);
    // A half-faded group at the bottom.
    Object* group = Object::Create("Group", root);
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(group, {0, -800}, {1080, 200}, Colors::White);
    // A later canvas with a lower order is drawn first, so the earlier one covers it.
    Object* under = Object::Create("Under");
    under->AddComponent<Canvas>()->SetSortingOrder(-1);
    Box(under, {0, 800}, {1080, 200}, Colors::Blue);
    Box(root, {0, 800}, {200, 200}, Colors::Green);
    scene.Step();

    const RenderTargetId rt = device->CreateRenderTarget(108, 192);
    device->BindRenderTarget(rt);
    device->Clear({0, 0, 0, 1});
    device->SetProjection(ScreenFit().WorldProjection());
    QuadBatcher batch(*device);
    SceneRenderer(batch).Draw(scene);

    EXPECT_EQ(PixelAt(*device, 200, 960), glm::ivec4(255, 0, 0, 255));  // inside the mask
    EXPECT_EQ(PixelAt(*device, 900, 960), glm::ivec4(0, 0, 0, 255));    // clipped away
    const glm::ivec4 faded = PixelAt(*device, 900, 1760);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(PixelAt(*device, 540, 160), glm::ivec4(0, 255, 0, 255));  // order 0 over order -1
    EXPECT_EQ(PixelAt(*device, 900, 160), glm::ivec4(0, 0, 255, 255));
    device->BindRenderTarget(0);
    device->DestroyRenderTarget(rt);
}

}  // namespace
}  // namespace Engine

#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> PlainSprite(const char* name) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = texture->height = 2;
    texture->rgba.assign(16, 255);
    return std::make_shared<Sprite>(texture, Rect{0, 0, 2, 2});
}

TEST(SceneRenderer, PicturesThatDieFreeTheirUploadAtTheNextDraw) {
    NullRenderDevice device;
    QuadBatcher batch(device);
    Scene scene;
    scene.MakeCurrent();
    Object* root = Object::Create("Root");
    root->AddComponent<Canvas>();
    Image* kept = Box(root, {0, 0}, {100, 100}, Color(1, 1, 1, 1));
    Image* dropped = Box(root, {200, 0}, {100, 100}, Color(1, 1, 1, 1));
    kept->SetSprite(PlainSprite("kept"));
    dropped->SetSprite(PlainSprite("dropped"));
    scene.Step();
    SceneRenderer(batch).Draw(scene);
    const size_t base = device.TextureCount();
    EXPECT_EQ(SceneRenderer::UploadedTextureCount(device), 2u);

    // A copy of a texture uploads its own and does not free the original's.
    {
        Texture copy = *kept->GetSprite()->texture;
        EXPECT_EQ(copy.deviceTexture, 0u);
    }
    dropped->GetObject().Destroy();
    scene.Step();  // the picture's last holder goes at the end of the frame
    SceneRenderer(batch).Draw(scene);
    EXPECT_EQ(device.TextureCount(), base - 1);
    EXPECT_EQ(SceneRenderer::UploadedTextureCount(device), 1u);
    SceneRenderer(batch).Draw(scene);
    EXPECT_EQ(device.TextureCount(), base - 1);  // the kept picture is not uploaded again
}

}  // namespace
}  // namespace Engine
