#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// New glyphs arrive in a fresh page texture; the one quads of this frame were recorded with stays
// usable until the frame ends, then goes.
TEST(GlyphAtlas, NewGlyphsComeInAFreshTextureAndTheOldOneLastsTheFrame) {
    FontFace* face = FontLibrary::I().Face(FontRole::Latin, FontStyle::Regular);
    ASSERT_NE(face, nullptr) << "no Latin font";
    NullRenderDevice device;
    GlyphAtlas& atlas = GlyphAtlas::I();
    atlas.Clear();
    atlas.Get(*face, face->GlyphIndex('A'), 40);
    const TextureId first = atlas.Texture(0, device);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(atlas.Texture(0, device), first);  // nothing new: the same texture

    atlas.Get(*face, face->GlyphIndex('B'), 40);
    const TextureId second = atlas.Texture(0, device);
    EXPECT_NE(second, first);
    EXPECT_NE(device.TextureSize(first), glm::ivec2(0));  // still drawable this frame

    Renderer::I().EndFrame();
    EXPECT_EQ(atlas.Texture(0, device), second);
    EXPECT_EQ(device.TextureSize(first), glm::ivec2(0));
    EXPECT_EQ(device.TextureCount(), 1u);
    atlas.Clear(&device);
}

}  // namespace
}  // namespace Engine
