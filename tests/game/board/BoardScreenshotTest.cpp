// Pictures of the board drawn offscreen by the real renderer (skipped without a GL ES context): a
// 14-bottle level mid-pour with two pours into one bottle, the completed bottle with its cap, and a
// hidden-colour level. They land in the build folder as screenshots/board_*.png.
#include <stb_image.h>

#include <filesystem>
#include <memory>

#include "BoardTestRig.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"

namespace BoardTests {
namespace {

class BoardScreenshot : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        if (HasFatalFailure()) return;
        session = std::make_unique<Engine::GraphicsSession>(Engine::GraphicsMode::Offscreen);
        if (!session->Draws()) GTEST_SKIP() << "no GL ES context here";
        host = std::make_unique<Engine::GraphicsHost>(scene, *session);
    }
    void TearDown() override {
        host.reset();
        session.reset();
        BoardTest::TearDown();
    }
    // Writes the frame and answers its pixel at a reference-screen point (top-left origin).
    glm::ivec3 Shot(const std::string& name, glm::vec2 probe) {
        const auto folder = std::filesystem::path(DROVAK_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / ("board_" + name + ".png")).string();
        scene.StepFrames(1);
        EXPECT_TRUE(host->WriteScreenshot(path));
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (pixels == nullptr) return glm::ivec3(-1);
        const int x = static_cast<int>(probe.x) * w / 1080;
        const int y = static_cast<int>(probe.y) * h / 1920;
        const unsigned char* p = pixels + 4 * (y * w + x);
        glm::ivec3 rgb{p[0], p[1], p[2]};
        stbi_image_free(pixels);
        return rgb;
    }
    // The reference-screen point of a bottle's local point (x, y from its pivot).
    glm::vec2 ScreenOf(Pipe& pipe, glm::vec2 local) {
        const glm::vec3 world = pipe.Rect().TransformPoint({local, 0.0f});
        return {540.0f + world.x * 100.0f, 960.0f - world.y * 100.0f};
    }

    std::unique_ptr<Engine::GraphicsSession> session;
    std::unique_ptr<Engine::GraphicsHost> host;
};

// Seven colours over 12 bottles, two empty.
const std::vector<int> kFourteen = {1,      2, 3, 4, /**/ 5, 6, 7, 1, /**/ 2, 3, 4, 5, /**/ 6, 7, 1, 2,
                                    /**/ 3, 4, 5, 6, /**/ 7, 1, 2, 3, 4,      5, 6, 7, /**/ 0, 0, 0, 1,
                                    /**/ 0, 0, 0, 1, /**/ 0, 0, 2, 2, /**/ 0, 0, 2, 2, /**/ 0, 0, 0, 0,
                                    0,      0, 0, 0, /**/ 0, 0, 0, 0};

TEST_F(BoardScreenshot, FourteenBottlesMidPourThenCapped) {
    Load(kFourteen);
    ASSERT_EQ(Board().Pipes.size(), 14u);
    // A full bottle shows its top colour in the middle of its top unit.
    const glm::vec2 topUnit = ScreenOf(At(0), {0.0f, -380.0f + 3.5f * Board().UnitHeight});
    const glm::ivec3 seen = Shot("fourteen", topUnit);
    const glm::vec4 want = Board().ColorOf(1) * 255.0f;
    EXPECT_NEAR(seen.r, want.r, 40);
    EXPECT_NEAR(seen.g, want.g, 40);
    EXPECT_NEAR(seen.b, want.b, 40);

    Pour(9, 12);  // two units of colour 2 into an empty bottle of the lower row...
    Run(0.3f);
    Pour(10, 12);  // ...two more while the first still flows...
    Pour(7, 13);   // ...and one of colour 1 at the far right, tilting the other way.
    Run(0.35f);
    EXPECT_EQ(At(12).pouringPipes.size(), 2u);
    Shot("fourteen_pouring", topUnit);
    Settle();
    EXPECT_EQ(At(12).status, Status::Completed) << "only four units of colour 2 went in";
    Run(0.6f);
    Shot("fourteen_capped", topUnit);
}

TEST_F(BoardScreenshot, HiddenColours) {
    Load({1, 2, 3, 4, /**/ 2, 3, 4, 1, /**/ 0, 3, 4, 1, /**/ 0, 0, 0, 0}, true);
    Run(0.4f);
    const glm::ivec3 hidden = Shot("hidden", ScreenOf(At(0), {30.0f, -380.0f + 1.0f * Board().UnitHeight}));
    EXPECT_LT(hidden.r + hidden.g + hidden.b, 3 * 110) << "the bottom unit is drawn dark grey";
}

}  // namespace
}  // namespace BoardTests
