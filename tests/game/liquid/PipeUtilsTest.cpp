// Skin lookup over a small package: which location a skin id reads (the new look's "_test" rule), the
// getters, the cache, and skins that are damaged or missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/liquid/PipeUtils.h"
#include "data/experiment/Exp10100.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Sprite.h"

namespace LiquidTests {
namespace {

namespace fs = std::filesystem;
using Tarnwick::Experiment::ExperimentUtils;
using Tarnwick::Utility::PipeUtils;

// Each test gets a small package of its own on disk: one picture, four skin files and a manifest
// that maps locations to them. SetUp opens it as the default package, so the PipeUtils getters
// under test read these files through the ordinary asset path. The skin cache, the experiment and
// the open package are all static state that outlives a test, so SetUp or TearDown has to clear
// each of them.
class PipeUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("drovak-skins-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // 4 wide, 6 high, 4 bytes a pixel: 96 bytes of 255, so every pixel is opaque white.
        std::vector<std::uint8_t> rgba(4 * 6 * 4, 255);
        ASSERT_TRUE(Engine::PngWriter::Write((dir / "pic.png").string(), 4, 6, rgba));
        // The skins differ in their numbers, so a lookup that reads the wrong file shows up as a
        // wrong pivot or angle.
        Write("skin0.json", Skin(0.25f, "[0.5, -4]", 112.5f));
        Write("skin0test.json", Skin(0.26f, "[0.5, -3]", 110.0f));
        Write("skin3.json", Skin(0.11f, "[0.5, -3.6]", 100.0f));
        Write("skin5.json", "{ \"pipeFront\": ");  // cut short
        Write("manifest.json", R"({"assets": {
            "PipePackages_pipepackage_0": {"type": "pipepackage", "file": "skin0.json"},
            "PipePackages_pipepackage_0_test": {"type": "pipepackage", "file": "skin0test.json"},
            "PipePackages_pipepackage_3": {"type": "pipepackage", "file": "skin3.json"},
            "PipePackages_pipepackage_5": {"type": "pipepackage", "file": "skin5.json"},
            "Pic": {"type": "sprite", "file": "pic.png"}}})");
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(dir.string()));
        // An entry left under the same location would answer in place of the files just written.
        PipeUtils::PipePackages.clear();
    }
    void TearDown() override {
        ExperimentUtils::Exp10100.reset();
        PipeUtils::PipePackages.clear();
        Engine::AssetUtils::CloseDefaultPackage();
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Front, mask, cover and cap are the one picture; the back is left out on purpose.
    static std::string Skin(float pivotX, const std::string& capPivot, float emptyAngle) {
        // capPivot is pasted in as raw JSON and must be a complete array. The floats are written
        // with six decimals, 0.26 as 0.260000.
        return R"({"pipeFront": "Pic", "pipeBack": null, "mask": "Pic", "cover": "Pic", "cap": "Pic", "pivotX": )" +
               std::to_string(pivotX) + R"(, "containerPivotX": 0.0, "capPivot": )" + capPivot +
               R"(, "emptyAngle": )" + std::to_string(emptyAngle) + "}";
    }
    // Off still leaves an experiment in place, with group 0; only the group differs between the
    // two states.
    static void NewLook(bool on) {
        ExperimentUtils::Exp10100 = std::make_shared<Tarnwick::Experiment::Exps::Exp10100>();
        ExperimentUtils::Exp10100->content = 2;
        ExperimentUtils::Exp10100->group = on ? 1 : 0;
    }

    fs::path dir;
};

TEST_F(PipeUtilsTest, NewLookSwapsOnlyTheDefaultSkin) {
    struct Case {
        bool newLook;
        int id;
        const char* location;
        float pivotX;
    } cases[] = {{true, 0, "PipePackages_pipepackage_0_test", 0.26f},
                 {true, 3, "PipePackages_pipepackage_3", 0.11f},
                 {false, 0, "PipePackages_pipepackage_0", 0.25f},
                 {false, 3, "PipePackages_pipepackage_3", 0.11f}};
    // Skin 0 is asked for under both looks without clearing the cache, so the entry cached for the
    // "_test" location must not answer the third case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        NewLook(c.newLook);
        EXPECT_EQ(PipeUtils::PipePackageLocation(c.id), c.location);
        auto package = PipeUtils::GetPipePackage(c.id);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->name, c.location);
        EXPECT_FLOAT_EQ(PipeUtils::GetPivotX(c.id), c.pivotX);
    }
}

TEST_F(PipeUtilsTest, GettersAnswerTheSkinsPicturesAndNumbersFromOneLoad) {
    auto package = PipeUtils::GetPipePackage(0);
    ASSERT_NE(package, nullptr);
    // Shared pointers compare by address, so a second load with equal contents would fail here.
    EXPECT_EQ(PipeUtils::GetPipePackage(0), package);  // kept, not loaded again
    auto pic = Engine::AssetUtils::LoadAsset<Engine::Sprite>("Pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(PipeUtils::GetPipeSprite(0), pic);
    EXPECT_EQ(PipeUtils::GetPipeMask(0), pic);
    EXPECT_EQ(PipeUtils::GetPipeCoverSprite(0), pic);
    EXPECT_EQ(PipeUtils::GetCapSprite(0), pic);
    EXPECT_EQ(PipeUtils::GetPipeBackSprite(0), nullptr);
    EXPECT_FALSE(PipeUtils::GetPipeMask(0)->ReadPixels().empty());  // the board reads the mask's pixels
    // Exact comparison works because 0.5 and -4 have exact float values.
    EXPECT_EQ(PipeUtils::GetCapPivotX(0), glm::vec2(0.5f, -4.0f));
    EXPECT_FLOAT_EQ(PipeUtils::GetEmptyAngle(0), 112.5f);
    EXPECT_FLOAT_EQ(PipeUtils::GetContainerPivotX(0), 0.0f);
}

TEST_F(PipeUtilsTest, DamagedOrMissingSkinYieldsNothingAndDefaults) {
    // Skin 5 is listed in the manifest but its JSON breaks off; skin 9 is not listed at all.
    for (const int id : {5, 9}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(PipeUtils::GetPipePackage(id), nullptr);
        EXPECT_EQ(PipeUtils::GetPipeSprite(id), nullptr);
        EXPECT_EQ(PipeUtils::GetPipeMask(id), nullptr);
        EXPECT_FLOAT_EQ(PipeUtils::GetEmptyAngle(id), 90.0f);
        EXPECT_FLOAT_EQ(PipeUtils::GetPivotX(id), 0.0f);
    }
    // A failed load is not remembered as a skin: the next lookup asks the package again.
    const std::string location = PipeUtils::PipePackageLocation(9);
    // The key is checked first because operator[] would insert a null entry itself, and the next
    // line would then pass without any lookup having stored one.
    ASSERT_TRUE(PipeUtils::PipePackages.count(location));
    EXPECT_EQ(PipeUtils::PipePackages[location], nullptr);
}

}  // namespace
}  // namespace LiquidTests
