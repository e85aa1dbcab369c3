// The framework extras on the engine: the scene loader over a package made in the test, the two
// progress bars and the splash fitter's cover scale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/FrameworkComponentReaders.h"
#include "ui/common/SimpleMono.h"
#include "ui/extras/ImageFitSplashImage.h"
#include "ui/extras/SimpleProgressBar.h"
#include "ui/extras/SimpleSceneLoader.h"
#include "ui/extras/SpriteProgressBar.h"

namespace fs = std::filesystem;

namespace {

class SceneLoader : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs side by side out of each other's files. TearDown removes
        // the parent folder, so nothing of the package stays behind.
        dir = fs::temp_directory_path() / ("drovak-scene-" + std::to_string(::getpid())) / "DefaultPackage";
        fs::create_directories(dir / "scenes");
        // Assets are listed under "Scenes_" plus the name, while the tests pass the loader the
        // bare name, "Level" or "Broken". There is deliberately no entry for "Missing".
        std::ofstream(dir / "manifest.json")
            << R"({"assets": {"Scenes_Level": {"type": "template", "file": "scenes/Level.json"},
                             "Scenes_Broken": {"type": "template", "file": "scenes/Broken.json"}}})";
        std::ofstream(dir / "scenes" / "Level.json")
            << R"({"name": "LevelRoot", "children": [{"name": "Board"}]})";
        // Invalid on purpose: the asset is listed and its file exists, so the failure comes from
        // reading the content.
        std::ofstream(dir / "scenes" / "Broken.json") << "{ not json";
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(dir.string()));
    }
    void TearDown() override {
        // The package is closed before its files are deleted.
        Engine::AssetUtils::CloseDefaultPackage();
        fs::remove_all(dir.parent_path());
    }
    // Virtual frames outrun the reading thread: give it real time between frames (a minute at most,
    // for a loaded machine).
    void StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Running into the deadline returns without a failure, so each caller has to check
        // afterwards that what it waited for has happened.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scene.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    fs::path dir;
    Engine::Scene scene;
};

}  // namespace

TEST_F(SceneLoader, ReplacesTheSceneAndReportsExactlyOneLastThenCompletes) {
    Engine::Object::Create("OldContent");
    auto* host = Quillon::Common::SimpleMono::Create("Loader");  // survives the change
    // The routine runs on from frame to frame and its callbacks write to these locals. They and
    // the loader must stay alive until StepUntil returns.
    std::vector<float> progress;
    int completed = 0;
    float lastBeforeComplete = -1.0f;
    Quillon::LoadScene::SimpleSceneLoader loader(
        "Level", [&](float p) { progress.push_back(p); },
        [&] {
            ++completed;
            // Taken at the moment of completion, so a final report that came only after the
            // completion call would not count. It needs at least one report before that call.
            lastBeforeComplete = progress.back();
        });
    host->StartRoutine(loader.Loading());
    StepUntil([&] { return completed > 0; });
    // Stops the test if the load timed out, since the checks below describe a finished load.
    ASSERT_EQ(completed, 1);
    // An exact comparison: the last report has to be 1 itself, not a sum that comes close to it.
    EXPECT_EQ(lastBeforeComplete, 1.0f);
    // Reports may repeat a value but must not go back. The loop starts at 1 because each value is
    // compared with the one before it.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(scene.Find("OldContent"), nullptr);
    EXPECT_NE(scene.Find("LevelRoot/Board"), nullptr);
    EXPECT_NE(scene.Find("Loader"), nullptr);
}

TEST_F(SceneLoader, AnUnreadableSceneIsLoggedAndLeavesTheSceneAsItWas) {
    // The two names fail at different stages: "Missing" is not in the manifest, "Broken" is found
    // but cannot be parsed. The result must be the same for both.
    for (const char* name : {"Missing", "Broken"}) {
        Engine::Object::Create("Content");
        auto* host = Quillon::Common::SimpleMono::Create("Loader");
        int completed = 0;
        // The progress callback may be left out, so null has to be accepted here.
        Quillon::LoadScene::SimpleSceneLoader loader(name, nullptr, [&] { ++completed; });
        host->StartRoutine(loader.Loading());
        StepUntil([&] { return loader.Failed(); });
        // Two more frames after the failure give a late completion call or scene change the chance
        // to show itself.
        scene.StepFrames(2);
        EXPECT_TRUE(loader.Failed()) << name;
        EXPECT_EQ(completed, 0) << name;
        EXPECT_NE(scene.Find("Content"), nullptr) << name;
    }
}

TEST(ProgressBars, SetAtOnceOrAnimatedFromWhereTheFillStands) {
    Engine::Scene scene;
    Engine::Object* object = Engine::Object::Create("Bar");
    // The object stays inactive until the fill is assigned, so the bar wakes with its fill in
    // place and can take the full width, 600, from it.
    object->SetActive(false);
    Engine::Object* fill = Engine::Object::Create("Fill", object);
    fill->Rect().SetSize({600.0f, 40.0f});
    auto* bar = object->AddComponent<Quillon::UIComponents::SimpleProgressBar>();
    bar->bar = &fill->Rect();
    object->SetActive(true);
    bar->SetProgress(0.5f);
    // Half of 600. Progress changes the width alone; the height stays 40.
    EXPECT_EQ(fill->Rect().Size(), glm::vec2(300.0f, 40.0f));
    bar->SetProgress(0.2f);
    // The animation starts where the fill stands: 0.2 of 600 is 120 and the target is 300. With
    // linear easing the halfway point is 210, which another curve would miss.
    bar->ChangeProgress(0.5f, 1.0f).SetEase(Engine::Ease::Linear);
    scene.StepSeconds(0.5f);
    EXPECT_NEAR(fill->Rect().Size().x, 210.0f, 1.0f);
    scene.StepSeconds(0.6f);
    // After 1.1 s the animation is over, and the end value must be exact.
    EXPECT_EQ(fill->Rect().Size().x, 300.0f);
    bar->Hide();
    scene.StepSeconds(0.25f);
    EXPECT_EQ(object->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    // Hiding needs time to fade, while this takes effect without a step.
    bar->ShowImmediate();
    EXPECT_EQ(object->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);

    Engine::Object* world = Engine::Object::Create("WorldBar");
    world->SetActive(false);
    Engine::Object* sprite = Engine::Object::Create("Fill", world);
    // This bar works through scale instead of size. The fill's own 2 counts as full, so a progress
    // of 0.5 gives 1 and not 0.5.
    sprite->Rect().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* spriteBar = world->AddComponent<Quillon::UIComponents::SpriteProgressBar>();
    spriteBar->bar = sprite;
    world->SetActive(true);
    spriteBar->SetProgress(0.5f);
    EXPECT_EQ(sprite->Rect().LocalScale(), glm::vec3(1.0f, 1.0f, 1.0f));
    spriteBar->ChangeProgress(1.0f, 0.3f);
    // Hiding starts while the fill is still growing. Both must finish within the 0.35 s: the fill
    // reaches its full 2 while the whole bar shrinks to nothing.
    spriteBar->Hide();
    scene.StepSeconds(0.35f);
    EXPECT_EQ(sprite->Rect().LocalScale().x, 2.0f);
    EXPECT_EQ(world->Rect().LocalScale(), glm::vec3(0.0f));
}

TEST(ImageFitSplashImage, ScalesByTheLargerAspectOverTheSmaller) {
    using Quillon::UIComponents::ImageFitSplashImage;
    // Equal aspects need no scaling. Otherwise the larger is divided by the smaller, whichever
    // comes first: 0.5625 / 0.45 = 1.25 and 1.0 / 0.5 = 2. A zero aspect gives 1 instead of a
    // division by zero.
    EXPECT_FLOAT_EQ(ImageFitSplashImage::CoverScale(0.5625f, 0.5625f), 1.0f);
    EXPECT_FLOAT_EQ(ImageFitSplashImage::CoverScale(0.5625f, 0.45f), 1.25f);
    EXPECT_FLOAT_EQ(ImageFitSplashImage::CoverScale(0.5f, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(ImageFitSplashImage::CoverScale(0.5f, 0.0f), 1.0f);  // no picture: left alone
}

TEST(FrameworkComponentReaders, TemplatesWireTheBarsBeforeTheyWake) {
    Engine::Scene scene;
    // The readers must be registered before the template is instantiated, as they turn the
    // component names in it into real components.
    Quillon::Common::FrameworkComponentReaders::Register();
    // The "bar" paths are given from the root of the template, not from the object that holds the
    // component.
    const Engine::Template bars("Test_Bars", nlohmann::ordered_json::parse(R"({
            "name": "Bars",
            "children": [
              {"name": "Simple", "components": {"SimpleProgressBar": {"bar": "Simple/Fill"}},
               "children": [{"name": "Fill", "rect": {"size": [600, 40]}}]},
              {"name": "World", "components": {"SpriteProgressBar": {"bar": "World/Fill"}},
               "children": [{"name": "Fill", "rect": {"scale": [3, 1, 1]}}]}
            ]})"));
    Engine::Object* root = bars.Instantiate();
    auto* simple = root->Find("Simple")->GetComponent<Quillon::UIComponents::SimpleProgressBar>();
    auto* world = root->Find("World")->GetComponent<Quillon::UIComponents::SpriteProgressBar>();
    ASSERT_NE(simple, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(simple->bar, &root->Find("Simple/Fill")->Rect());
    // Both limits come from the fill, 600 wide and scaled by 3. They can be right only if the
    // reference was set before the bar woke.
    EXPECT_EQ(simple->maxWidth, 600.0f);
    EXPECT_EQ(world->maxScale, 3.0f);
}
