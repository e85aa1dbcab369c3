// Against the baked package: every bottle skin loads whole, its mask is opaque inside where the
// liquid stands, its pour pivot sits at the mouth corner, the surface routine finds the liquid's
// surface on it upright and tilted, and the run, cap and stream templates build their components.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/liquid/Cap.h"
#include "board/liquid/LiquidComponentReaders.h"
#include "board/liquid/PipeUtils.h"
#include "board/liquid/WaterLine.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/template/Template.h"
#include "game/liquid/LiquidTestRig.h"

namespace LiquidTests {
namespace {

using Tarnwick::Utility::PipeUtils;

class ShippedSkinsTest : public LiquidTest {
  protected:
    void SetUp() override {
        LiquidTest::SetUp();
        Engine::AssetUtils::CloseDefaultPackage();
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        const auto baked = std::filesystem::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "DefaultPackage";
        if (!std::filesystem::exists(baked) || !Engine::AssetUtils::OpenDefaultPackage(baked.string()) ||
            !Engine::AssetUtils::Exists("PipePackages_pipepackage_0"))
            GTEST_SKIP() << "no baked package here";
        PipeUtils::PipePackages.clear();
    }
    void TearDown() override {
        Tarnwick::Experiment::ExperimentUtils::Exp10100.reset();
        PipeUtils::PipePackages.clear();
        Engine::AssetUtils::CloseDefaultPackage();
        LiquidTest::TearDown();
    }
};

// The eight shop skins and the new look's default one.
std::vector<std::shared_ptr<Tarnwick::GamePlay::PipePackage>> AllSkins() {
    std::vector<std::shared_ptr<Tarnwick::GamePlay::PipePackage>> skins;
    for (int id = 0; id < 8; ++id) skins.push_back(PipeUtils::GetPipePackage(id));
    skins.push_back(
        Engine::AssetUtils::LoadAsset<Tarnwick::GamePlay::PipePackage>("PipePackages_pipepackage_0_test"));
    return skins;
}

TEST_F(ShippedSkinsTest, EverySkinFitsThePourGeometry) {
    for (const auto& skin : AllSkins()) {
        ASSERT_NE(skin, nullptr);
        const auto& p = *skin;
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.pipeFront && p.mask && p.cover && p.cap);
        const auto pixels = p.mask->ReadPixels();
        const int tw = static_cast<int>(p.mask->rect.width), th = static_cast<int>(p.mask->rect.height);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(tw) * th);
        const glm::vec2 size = p.mask->NaturalSize();
        auto inside = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * tw + x].a > 0.95f; };

        // The pour pivot is the left corner of the mouth: the top row's first opaque pixel.
        int mouth = 0;
        while (mouth < tw && !inside(mouth, th - 1)) ++mouth;
        EXPECT_NEAR(p.pivotX * tw, mouth, 2.0f);
        EXPECT_GT(p.emptyAngle, 90.0f - 1e-3f);
        EXPECT_LT(p.emptyAngle, 135.0f);

        // Upright, at every unit level, the surface spans the row's opaque pixels.
        const Bottle b = MakeBottle(size.x, size.y, tw, th, inside);
        for (int units = 1; units <= 4; ++units) {
            SCOPED_TRACE(units);
            const float level = units * Tarnwick::Manager::PipeManager::UnitFactor * size.y;
            const int row = static_cast<int>(level / size.y * th);
            int left = 0, right = tw - 1;
            while (left < tw && !inside(left, row)) ++left;
            while (right > 0 && !inside(right, row)) --right;
            ASSERT_LT(left, right);
            b.SetLevel(level);
            glm::vec2 center;
            float width = 0.0f;
            b.run->UpdateWaterSurface(b.Frame(), center, width);
            EXPECT_NEAR(width, (right - left) * size.x / tw * 0.01f, 0.03f);
        }
        // Tilted towards the mouth corner, liquid a unit deep over the lowest corner still has a surface.
        b.Tilt(p.emptyAngle - 40.0f);
        b.SetLevel(Tarnwick::Manager::PipeManager::UnitFactor * size.y);
        glm::vec2 center;
        float width = 0.0f;
        b.run->UpdateWaterSurface(b.Frame(), center, width);
        EXPECT_GT(width, 0.1f);
    }
}

TEST_F(ShippedSkinsTest, RunCapAndStreamTemplatesBuildTheirComponents) {
    Engine::RegisterEngineComponents();
    Tarnwick::LiquidComponentReaders::Register();
    int faults = 0;
    auto previous = Engine::Log::SetSink([&faults](Engine::LogLevel, std::string_view line) {
        if (line.find("[template]") != std::string::npos) ++faults;
    });
    Engine::Object* run = Engine::Template::Instantiate("Templates_Water");
    Engine::Object* cap = Engine::Template::Instantiate("Templates_Cap");
    Engine::Object* line = Engine::Template::Instantiate("Templates_WaterLine");
    Engine::Log::SetSink(previous);
    EXPECT_EQ(faults, 0);

    auto* water = run->GetComponent<Water>();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->imgWater, run->GetComponent<Engine::Image>());
    EXPECT_FLOAT_EQ(water->GetHeight(), kUnit);
    EXPECT_EQ(run->Rect().Pivot().y, 1.0f);  // hangs from its top edge
    auto* capComponent = cap->GetComponent<Tarnwick::GamePlay::Cap>();
    ASSERT_NE(capComponent, nullptr);
    EXPECT_NE(capComponent->img, nullptr);
    auto* stream = line->GetComponent<Tarnwick::GamePlay::WaterLine>();
    ASSERT_NE(stream, nullptr);
    EXPECT_NE(stream->img, nullptr);
    EXPECT_NE(stream->img->GetSprite(), nullptr);
}

}  // namespace
}  // namespace LiquidTests
