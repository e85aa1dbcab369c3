// The developers' panel: its template builds with every button bound, the switch shows and hides the
// column, level and day steps never go below 1, clear data removes the records and keeps every write
// off, and the analytics echo follows its button.
#include <gtest/gtest.h>

#include <map>

#include "FlowTestRig.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"
#include "flow/debug/DebugTools.h"
#include "flow/game/FlowComponentReaders.h"
#include "meta/rank/RankHelper.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace FlowTests {
namespace {

using Tarnwick::Debug::DebugTools;

// Works the developers' panel in two ways: the template tests build it from the baked package,
// while the others attach a bare DebugTools to an object and call its click handlers directly.
// Results are read from the shared DataManager, the save folder, the game controller and the
// analytics echo, so Launch comes before the handlers. PackageDir serves the template tests, which
// skip when the folder does not exist; it takes the DROVAK_BIN_DIR environment variable first and
// otherwise the build tree, so a moved set of binaries can point to its own package.
std::filesystem::path PackageDir() {
    if (const char* bin = std::getenv("DROVAK_BIN_DIR")) return std::filesystem::path(bin) / "DefaultPackage";
    return std::filesystem::path(DROVAK_BINARY_DIR) / "bin" / "DefaultPackage";
}

class DebugToolsTest : public FlowTestRig {
  public:
    void TearDown() override {
        // The echo is a process-wide switch, so it goes off again here whatever the test left it
        // at.
        Platform::Analytics::AnalyticsEcho::SetEnabled(false);
        FlowTestRig::TearDown();
    }
    DebugTools& Tools() {
        auto* tools = Engine::Object::Create("DebugTools")->AddComponent<DebugTools>();
        return *tools;
    }
};

TEST_F(DebugToolsTest, TheTemplateBindsEveryButtonAndTheSwitchShowsAndHidesTheColumn) {
    if (!std::filesystem::exists(PackageDir())) GTEST_SKIP() << "no baked package (target drovak)";
    ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(PackageDir().string()));
    // The component readers must be in place before AddToScene builds the panel from the template.
    Engine::RegisterEngineComponents();
    Engine::TextComponentReader::Register();
    Tarnwick::FlowComponentReaders::Register();
    Launch();
    Engine::Object* canvas = Engine::Object::Create("Top");
    DebugTools* tools = DebugTools::AddToScene(canvas);
    // Closed before the checks below, because a failing ASSERT returns from the test at once and
    // would leave the package open for later ones.
    Engine::AssetUtils::CloseDefaultPackage();
    ASSERT_NE(tools, nullptr);
    for (Engine::Button* b : {tools->btnSwitch, tools->btnNext, tools->btnPrevious, tools->btnClearData,
                              tools->btnAddMoney, tools->btnAnalytics, tools->btnWin})
        EXPECT_NE(b, nullptr);
    ASSERT_NE(tools->cgButtons, nullptr);
    // A hidden column must also let touches through, or the unseen buttons would block the game
    // beneath.
    EXPECT_EQ(tools->cgButtons->Alpha(), 0.0f);
    EXPECT_FALSE(tools->cgButtons->BlocksRaycasts());

    // Goes through the button's own event, which proves the binding as well as the handler.
    tools->btnSwitch->onClick.Invoke();
    EXPECT_EQ(tools->cgButtons->Alpha(), 1.0f);
    EXPECT_TRUE(tools->cgButtons->Interactable());
    EXPECT_TRUE(tools->cgButtons->BlocksRaycasts());
    tools->btnSwitch->onClick.Invoke();
    EXPECT_EQ(tools->cgButtons->Alpha(), 0.0f);
}

// The opened panel over the form manager, drawn offscreen into screenshots/debug_tools.png for a look
// (skipped without a package or a GL ES context).
TEST_F(DebugToolsTest, TheOpenPanelDrawsOverTheScreens) {
    // The conditions run in order: the package is opened when its folder exists, and the form
    // manager is looked up in the opened one.
    if (!std::filesystem::exists(PackageDir()) ||
        !Engine::AssetUtils::OpenDefaultPackage(PackageDir().string()) ||
        !Engine::AssetUtils::Exists("UI_UIManager"))
        GTEST_SKIP() << "no baked package with the form manager";
    Engine::RegisterEngineComponents();
    Engine::TextComponentReader::Register();
    Tarnwick::UI::FormComponentReaders::Register();
    Tarnwick::FlowComponentReaders::Register();
    scene.reset();
    {
        // The inner block makes the host, the session and the scene go, in that order, before the
        // package is closed.
        Engine::Scene drawn;
        Engine::GraphicsSession session(Engine::GraphicsMode::Offscreen);
        if (!session.Draws()) {
            // GTEST_SKIP returns from the test, so the package is closed first.
            Engine::AssetUtils::CloseDefaultPackage();
            GTEST_SKIP() << "no GL ES context here";
        }
        Engine::GraphicsHost host(drawn, session);
        auto& manager = Tarnwick::Manager::UIManager::I();
        manager.SetBackground(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_white"), 1.0f);
        manager.imgBg->SetColor(Engine::Color(0.16f, 0.27f, 0.52f, 1.0f));
        DebugTools* tools = DebugTools::AddToScene();
        ASSERT_NE(tools, nullptr);
        tools->SetShown(true);
        drawn.StepFrames(2);
        const auto folder = std::filesystem::path(DROVAK_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // Checks that the file was written; the picture itself is left to the eye.
        EXPECT_TRUE(host.WriteScreenshot((folder / "debug_tools.png").string()));
    }
    Engine::AssetUtils::CloseDefaultPackage();
}

TEST_F(DebugToolsTest, NextAndPreviousStepTheLevelOrTheDayAndNeverGoBelowOne) {
    GameManager& game = Launch();
    SetLevel({0, 0, 0, 1, 0, 1, 1, 1});
    DataManager& data = DataManager::I();
    data.UserData.level = 1;
    DebugTools& tools = Tools();
    // Already at 1, so the step back has to leave the level alone.
    tools.OnPreviousClick();
    EXPECT_EQ(data.UserData.level, 1);
    tools.OnNextClick();
    tools.OnNextClick();
    EXPECT_EQ(data.UserData.level, 3);
    // The screen text shows that the last step also started the level, not just changed the
    // number.
    EXPECT_EQ(screen->levelText, "level 3");

    // The mode decides which counter moves: from here the day goes 1 to 2 while the level stays at
    // 3.
    game.GameMode = GameMode::DailyChallenge;
    data.DailyChallengeData.DayOfYear = 1;
    tools.OnPreviousClick();
    EXPECT_EQ(data.DailyChallengeData.DayOfYear, 1);
    tools.OnNextClick();
    EXPECT_EQ(data.DailyChallengeData.DayOfYear, 2);
    EXPECT_EQ(data.UserData.level, 3);
}

TEST_F(DebugToolsTest, ClearDataRemovesTheRecordsAndNothingIsWrittenAgainThisRun) {
    Launch();
    DataManager& data = DataManager::I();
    data.UserData.level = 40;
    data.UserData.coins = 900;
    data.ShopData.currentBackground = 3;
    // Records must exist first, or finding none after the click would prove nothing.
    data.SaveAll();
    ASSERT_TRUE(DataManager::CheckData<Tarnwick::Data::UserData>());

    Tools().OnClearDataClick();
    EXPECT_FALSE(data.CanSave);
    EXPECT_FALSE(DataManager::CheckData<Tarnwick::Data::UserData>());
    EXPECT_FALSE(DataManager::CheckData<Tarnwick::Data::ShopData>());
    EXPECT_FALSE(DataManager::CheckData<Tarnwick::Data::SettingsData>());
    EXPECT_FALSE(DataManager::CheckData<Tarnwick::Data::DailyChallengeData>());
    EXPECT_EQ(data.UserData.level, 1);
    EXPECT_EQ(data.ShopData.currentBackground, 3);  // the shop record stays in memory

    data.SaveAll();
    EXPECT_FALSE(DataManager::CheckData<Tarnwick::Data::UserData>());
    // A new run finds no record and begins at level 1, not at the 40 that was saved.
    EXPECT_EQ(StartApp().UserData.level, 1);
}

// Every path that writes a record at once (a switch between the modes keeps the board left behind,
// the ladder, the shop and the game screen's own saves) must stay quiet after clear data too.
TEST_F(DebugToolsTest, AfterClearDataNoPathWritesAnyRecord) {
    GameManager& game = Launch();
    DataManager& data = DataManager::I();
    data.SaveAll();
    Tools().OnClearDataClick();
    // Maps each file's name to its content, so a new file, a missing one and a changed byte all
    // show as a difference.
    auto files = [this] {
        std::map<std::string, std::string> found;  // the records (the analytics log is not one)
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.is_regular_file() && entry.path().parent_path() == folder.Path())
                found[entry.path().filename().string()] = EngineTests::IoTestFolder::Read(entry.path());
        return found;
    };
    const auto before = files();

    SetLevel({0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0});
    game.StartLevel(GameMode::Normal);
    // One unit goes into the empty bottle, which leaves an unfinished board with a move behind it:
    // the kind a change of mode would keep.
    Pour(game, 0, 2);
    data.DailyChallengeData.DayOfYear = 40;
    game.StartLevel(GameMode::DailyChallenge);  // keeps the outgoing numbered board
    SetLevel({0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0});
    Pour(game, 1, 2);
    game.StartLevel(GameMode::Normal);  // and the daily one
    data.SaveHandler.Save();
    data.RankData.player.name = "Ana";
    Tarnwick::Rank::RankHelper::SaveRankData();
    data.ShopData.canShowGuideCount = 5;
    DataManager::SaveData(data.ShopData);
    data.SaveAll();

    EXPECT_EQ(files(), before);
}

TEST_F(DebugToolsTest, TheAnalyticsButtonTogglesTheEchoAndWinWinsTheLevel) {
    GameManager& game = Launch();
    SetLevel({0, 0, 0, 1, 0, 1, 1, 1});
    DataManager::I().UserData.level = 8;
    game.StartLevel(GameMode::Normal);
    DebugTools& tools = Tools();
    tools.OnAnalyticsClick();
    EXPECT_TRUE(game.AnalyticsDebugMode);
    EXPECT_TRUE(Platform::Analytics::AnalyticsEcho::Enabled());
    tools.OnAnalyticsClick();
    EXPECT_FALSE(Platform::Analytics::AnalyticsEcho::Enabled());

    // Level 8 brings no rating prompt, so the end screen is the one form asked for.
    tools.OnWinClick();
    EXPECT_EQ(game.GameState, GameStatus::Won);
    EXPECT_EQ(forms, (std::vector<std::string>{"EndScreenUIForm"}));
    EXPECT_EQ(DataManager::I().UserData.level, 9);
}

}  // namespace
}  // namespace FlowTests
