// The new look's marks on screen objects: an image takes its alternative picture only in the new look,
// and a leaf is hidden outside it and sways about where it was placed inside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/experiment/Exp10100.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/PngWriter.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "flow/experiments/Exp10100NewUIImg.h"
#include "flow/experiments/Exp10100NewUILeaf.h"
#include "game/data/DataTestRig.h"

namespace {

using Tarnwick::Experiment::Exp10100NewUIImg;
using Tarnwick::Experiment::Exp10100NewUILeaf;
using Tarnwick::Experiment::ExperimentUtils;
using Tarnwick::Experiment::Exps::Exp10100;
using Tarnwick::Manager::DataManager;

// Puts the two marks on objects under a saved experiment record and checks what they do when they
// wake. Look writes the record, starts the app over it and sets up the experiments, so it has to
// run before an object is made. MarkedImage then assembles an image from the fixture's two sprites
// and switches it on, while the leaf test drives the tween manager by hand to watch the sway. The
// original and alternative members are read at each MarkedImage call, so a test changes the case
// by assigning them first.
class NewUIComponentsTest : public DataTests::DataTestRig {
  public:
    void TearDown() override {
        // The sway runs in a tween manager shared by the whole process, so its tweens are ended
        // here and cannot carry on into the next test.
        Engine::TweenManager::Instance().KillAll();
        DataTestRig::TearDown();
    }
    // An install in (or outside) the new look.
    void Look(bool newLook) {
        Exp10100 old;
        old.content = 2;
        old.group = newLook ? 1 : 0;
        // The record must be saved before the app starts and the experiments are set up, or they
        // would begin without this group.
        DataManager::SaveData(old);
        StartApp();
        ExperimentUtils::Init();
    }
    static std::shared_ptr<Engine::Sprite> Picture(int w, int h) {
        auto texture = std::make_shared<Engine::Texture>();
        texture->width = w;
        texture->height = h;
        return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, float(w), float(h)});
    }
    // An object with an image that wakes with the mark on it.
    Engine::Image* MarkedImage(bool nativeSize) {
        Engine::Object* obj = Engine::Object::Create("Marked");
        // Kept off while it is put together, so the mark wakes at SetActive(true) with its picture
        // and size flag already filled in.
        obj->SetActive(false);
        auto* image = obj->AddComponent<Engine::Image>();
        image->SetSprite(original);
        // Neither picture is 10 by 10, so a change to the native size cannot be missed.
        obj->Rect().SetSizeDelta({10, 10});
        auto* mark = obj->AddComponent<Exp10100NewUIImg>();
        mark->spriteA = alternative;
        mark->setNativeSize = nativeSize;
        obj->SetActive(true);
        return image;
    }

    std::shared_ptr<Engine::Sprite> original = Picture(40, 40);
    std::shared_ptr<Engine::Sprite> alternative = Picture(64, 32);
};

TEST_F(NewUIComponentsTest, ImageTakesItsAlternativeOnlyInTheNewLook) {
    Look(false);
    Engine::Image* image = MarkedImage(true);
    EXPECT_EQ(image->GetSprite(), original);
    EXPECT_EQ(image->Rect().SizeDelta(), glm::vec2(10, 10));

    Look(true);
    image = MarkedImage(true);
    EXPECT_EQ(image->GetSprite(), alternative);
    EXPECT_EQ(image->Rect().SizeDelta(), glm::vec2(64, 32));
    image = MarkedImage(false);
    EXPECT_EQ(image->GetSprite(), alternative);
    EXPECT_EQ(image->Rect().SizeDelta(), glm::vec2(10, 10));
}

TEST_F(NewUIComponentsTest, WithoutAnAlternativeTheTestPictureBesideItsOwnIsShown) {
    namespace fs = std::filesystem;
    // The process id keeps runs going on at the same time out of each other's package.
    const fs::path dir =
        fs::temp_directory_path() / ("drovak-exp-" + std::to_string(::getpid())) / "DefaultPackage";
    fs::create_directories(dir);
    // Textures_frame shares the first picture's file but has no entry ending in _test, so it
    // covers the lookup by name that finds nothing.
    std::ofstream(dir / "manifest.json") << R"({"assets": {
        "Textures_bg_0": {"type": "sprite", "file": "bg_0.png"},
        "Textures_bg_0_test": {"type": "sprite", "file": "bg_0_test.png"},
        "Textures_frame": {"type": "sprite", "file": "bg_0.png"}}})";
    ASSERT_TRUE(
        Engine::PngWriter::Write((dir / "bg_0.png").string(), 2, 2, std::vector<std::uint8_t>(16, 255)));
    ASSERT_TRUE(
        Engine::PngWriter::Write((dir / "bg_0_test.png").string(), 4, 2, std::vector<std::uint8_t>(32, 255)));
    ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(dir.string()));
    // A null alternative makes the mark look for its original's name with _test added.
    alternative = nullptr;

    Look(true);
    original = Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_bg_0");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(MarkedImage(true)->GetSprite(),
              Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_bg_0_test"));
    original = Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_frame");  // no picture of its own
    EXPECT_EQ(MarkedImage(true)->GetSprite(), original);

    Engine::AssetUtils::CloseDefaultPackage();
    fs::remove_all(dir.parent_path());
}

TEST_F(NewUIComponentsTest, LeafHidesOutsideTheNewLookAndSwaysInIt) {
    Look(false);
    Engine::Object* leaf = Engine::Object::Create("Leaf");
    leaf->AddComponent<Exp10100NewUILeaf>();
    EXPECT_FALSE(leaf->ActiveSelf());

    Look(true);
    leaf = Engine::Object::Create("Leaf");
    leaf->Rect().SetLocalEulerAngles({0, 0, 20});
    auto* sway = leaf->AddComponent<Exp10100NewUILeaf>();
    EXPECT_TRUE(leaf->ActiveSelf());
    float low = 360, high = -360;
    for (int i = 0; i < 600; ++i) {
        Engine::TweenManager::Instance().Advance(1 / 60.f, 1 / 60.f);
        float z = leaf->Rect().LocalEulerAngles().z;
        // Angles can come back as 0 to 360, so 350 is read as -10 before the lowest and highest
        // are taken.
        if (z > 180) z -= 360;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    // Samples fall on frames and may miss the exact turning point, hence the half degree.
    EXPECT_NEAR(low, 20 - sway->swing, 0.5f);
    EXPECT_NEAR(high, 20 + sway->swing, 0.5f);
    // The copy is taken while the leaf is tilted; had it taken that tilt as its centre, it would
    // come to rest away from 20.
    Engine::Object* copy = Engine::Object::Instantiate(*leaf);  // mid-sway
    leaf->SetActive(false);
    EXPECT_NEAR(leaf->Rect().LocalEulerAngles().z, 20, 0.01f) << "rests where it was placed";
    copy->SetActive(false);
    EXPECT_NEAR(copy->Rect().LocalEulerAngles().z, 20, 0.01f) << "a copy sways about the same angle";
}

}  // namespace
