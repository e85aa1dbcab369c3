#pragma once
// Shared rig of the shop tests: a fresh save folder per test (the shop and user records live there), a
// scene on the virtual clock, the log lines, and for the screen tests a package made in a temporary
// folder from the game's real templates of the form manager, the shop, the skin guide and the claim page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/end/EndScreenComponentReaders.h"
#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "game/common/FormStackRig.h"
#include "meta/shop/ShopComponentReaders.h"
#include "meta/shop/ShopLinks.h"
#include "platform/device/DataFolder.h"
#include "services/DummyNimbrelClient.h"
#include "services/ads/ADManager.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"

namespace ShopTests {

using Tarnwick::Manager::DataManager;

class ShopRig : public GameTests::FormStackRig {
  protected:
    static inline std::filesystem::path packageDir;

    static void SetUpTestSuite() {
        packageDir = std::filesystem::temp_directory_path() / ("drovak-shop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(packageDir / "UI");
        std::string manifest = R"({"assets": {)";
        bool first = true;
        for (const char* name : {"UIManager", "ShopUIForm", "SkinGuideUIForm", "ClaimRewardUIForm"}) {
            std::filesystem::copy_file(std::string(DROVAK_SOURCE_DIR "/assets/ui/") + name + ".json",
                                       packageDir / "UI" / (std::string(name) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
            manifest += std::string(first ? "" : ", ") + R"("UI_)" + name +
                        R"(": {"type": "template", "file": "UI/)" + name + R"(.json"})";
            first = false;
        }
        std::ofstream(packageDir / "manifest.json") << manifest << "}}";
        // Analytics and advert services keep their files beside the records; never in the developer's own.
        Platform::DataFolder::Set(packageDir / "data");
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::SettingsComponentReaders::Register();
        Tarnwick::EndScreenComponentReaders::Register();
        Tarnwick::ShopComponentReaders::Register();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(packageDir); }

    void SetUp() override {
        Engine::SaveStore::SetDefaultFolder(folder.Path());
        Engine::Preferences::SetDefaultFolder(folder.Path());
        CaptureLog();
        Tarnwick::GameContext dummySdk;
        dummySdk.makeAdClient = [] { return std::make_unique<Nimbrel::DummyNimbrelClient>(); };
        context.emplace(std::move(dummySdk));
        // No board in these tests: count the repaints instead.
        Tarnwick::UI::UIForms::ShopLinks::changePipesSkin = [this](int id) { repaints.push_back(id); };
        Engine::Random::InitState(7);
        scene = std::make_unique<Engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Engine::AssetUtils::CloseDefaultPackage();
        context.reset();
        ReleaseLog();
    }

    // The screens' package; the economy tests need none.
    void OpenPackage() { ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(packageDir.string())); }

    static DataManager& Data() { return DataManager::I(); }
    static int& Coins() { return DataManager::I().UserData.coins; }
    // Owns exactly these skins and backgrounds.
    static void Own(std::vector<int> skins, std::vector<int> backgrounds) {
        Data().ShopData.unlockedPipeSkins = std::move(skins);
        Data().ShopData.unlockedBackgrounds = std::move(backgrounds);
    }
    // What the stored shop record says (the in-memory one may differ until it is saved).
    static Tarnwick::Data::ShopData StoredShop() { return DataManager::ReadData<Tarnwick::Data::ShopData>(); }

    EngineTests::IoTestFolder folder;
    std::vector<int> repaints;
    std::optional<Tarnwick::GameContext::Scope> context;
};

}  // namespace ShopTests
