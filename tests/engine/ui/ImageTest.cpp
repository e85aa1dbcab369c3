/*
 * Checks the mesh that Engine::Image builds for filled and sliced drawing, by measuring its
 * geometry. Each test puts an image box in a fresh UiWorld, changes it through its setters and
 * reads Mesh() straight away, with no scene step between, so a mesh has to reflect the settings
 * made just before it is asked for. Area turns a mesh into one number to compare with the expected
 * share of the box. MakeSprite supplies a sprite of a given pixel size and border.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/UiWorld.h"

namespace {

// Area covered by a mesh of quads (each split into triangles 0-1-2 and 0-2-3).
float Area(const Engine::UIMesh& mesh) {
    // Half the cross product of two edges, in x and y only. The absolute value makes the winding
    // irrelevant, so a mirrored quad adds its area and does not cancel another's.
    auto tri = [](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    float area = 0;
    const auto& v = mesh.Vertices();
    // Comparing i + 3 with the size, not i with size() - 3, keeps the unsigned arithmetic from
    // wrapping on an empty mesh, which gives an area of 0.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        area += tri(v[i].position, v[i + 1].position, v[i + 2].position);
        area += tri(v[i].position, v[i + 2].position, v[i + 3].position);
    }
    return area;
}

std::shared_ptr<Engine::Sprite> MakeSprite(int w, int h, glm::vec4 border = glm::vec4(0.0f)) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = w;
    texture->height = h;
    auto sprite = std::make_shared<Engine::Sprite>(texture);
    sprite->border = border;
    return sprite;
}

TEST(ImageTest, FilledImagesCoverTheirFillAmount) {
    using M = Engine::Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.3f}, {M::Horizontal, 1, true, 0.75f}, {M::Vertical, 0, true, 0.5f},
        {M::Radial360, 2, true, 0.25f}, {M::Radial360, 0, true, 0.625f}, {M::Radial360, 3, false, 0.875f},
        {M::Radial360, 1, true, 1.0f},  {M::Radial180, 0, true, 0.5f},   {M::Radial180, 1, false, 0.5f},
        {M::Radial90, 0, true, 0.5f},   {M::Radial90, 2, false, 1.0f},   {M::Radial360, 0, true, 0.0f},
    };
    // For example, a Radial360 amount of 0.625 is a sweep of 225 degrees, five steps of 45, and
    // must cover 40000 * 0.625 = 25000.
    for (const Case& c : cases) {
        UiWorld w;
        auto* image = w.Box("Fill", w.canvas, 540, 960, 200, 200)->GetComponent<Engine::Image>();
        image->SetType(Engine::Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        // Radial sweeps in 45-degree steps of a square cover exactly their share of it.
        const float expected = 200 * 200 * c.amount;
        EXPECT_NEAR(Area(image->Mesh()), expected, 1.0f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST(ImageTest, RadialFillStartsAtItsOriginAndTurnsClockwise) {
    UiWorld w;
    auto* image = w.Box("Clock", w.canvas, 540, 960, 200, 200)->GetComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(2);  // top
    image->SetFillAmount(0.25f);
    // A quarter from the top, clockwise, is the top-right quarter: every vertex has x >= 0.
    for (const auto& v : image->Mesh().Vertices()) EXPECT_GE(v.position.x, -1e-3f);
    // Only the direction changes, so the same quarter now lies to the left of the centre line. The
    // small tolerance in both loops allows for vertices on that line.
    image->SetFillClockwise(false);
    for (const auto& v : image->Mesh().Vertices()) EXPECT_LE(v.position.x, 1e-3f);
}

TEST(ImageTest, SlicedImagesKeepTheirBordersAndNativeSizeFollowsTheSprite) {
    UiWorld w;
    auto* image = w.Box("Panel", w.canvas, 540, 960, 300, 100)->GetComponent<Engine::Image>();
    image->SetSprite(MakeSprite(64, 64, {16, 16, 16, 16}));
    image->SetType(Engine::Image::Type::Sliced);
    const auto& mesh = image->Mesh();
    // Borders of 16 on all sides cut the sprite into 3 x 3 pieces, one quad each.
    ASSERT_EQ(mesh.QuadCount(), 9);
    // The bottom-left corner piece stays 16 x 16 with the texture's corner 16 pixels.
    const auto& v = mesh.Vertices();
    // The first quad's vertices 0 and 1 lie along its top edge, and vertex 3 is below vertex 0.
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 16.0f);
    EXPECT_FLOAT_EQ(v[0].position.y - v[3].position.y, 16.0f);
    // The border ends 16 pixels into a texture 64 wide: 16 / 64 = 0.25.
    EXPECT_FLOAT_EQ(v[1].uv.x, 0.25f);
    EXPECT_NEAR(Area(mesh), 300 * 100, 0.5f);
    // Drops just the middle quad, 9 - 1 = 8.
    image->SetFillCenter(false);
    EXPECT_EQ(image->Mesh().QuadCount(), 8);

    auto sprite = MakeSprite(120, 300);
    sprite->pixelsPerUnit = 200;  // a double-density picture shows at half its pixels
    image->SetSprite(sprite);
    image->SetNativeSize();
    // At 200 pixels per unit, 120 x 300 pixels become 60 x 150.
    EXPECT_EQ(image->Rect().Size(), glm::vec2(60, 150));
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 150);
}

}  // namespace
