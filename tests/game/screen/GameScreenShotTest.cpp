// The shipped game screen template from the baked package: every named part binds, and pictures of
// the normal layout (guide and hand), the daily challenge layout and the answer page in English,
// Arabic, Hindi and Japanese land in the build folder's screenshots/ (skipped without a package or a
// GL ES context).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ScreenRig.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"
#include "flow/experiments/ExperimentComponentReaders.h"
#include "flow/launch/LiveContext.h"
#include "settings/SettingsComponentReaders.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/effects/EffectComponentReaders.h"

namespace {

using namespace ScreenTest;
using Tarnwick::Manager::LocalizationManager;
using Tarnwick::Utility::LanguageEnum;

// Runs the game screen against the package the build produced, with a fake game behind it. Saves
// and preferences go to a temporary folder and log lines are collected for the tests to search.
class ShippedScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment variable wins over the build's own bin folder, so the same test can be
        // pointed at another build.
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        const auto package = std::filesystem::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "DefaultPackage";
        // The conditions run in order and stop at the first that fails: the folder is there, it
        // opens as a package, and it holds the game screen. A build without baked assets therefore
        // skips instead of failing.
        if (!std::filesystem::exists(package) || !Engine::AssetUtils::OpenDefaultPackage(package.string()) ||
            !Engine::AssetUtils::Exists("UI_GameUIForm"))
            GTEST_SKIP() << "no baked package with the game screen here";
        // The process id keeps test processes running side by side out of each other's folders.
        folder =
            std::filesystem::temp_directory_path() / ("drovak-screen-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Both stores are redirected before a form is shown, so nothing a test changes lands in
        // the usual save location.
        Engine::SaveStore::SetDefaultFolder(folder.string());
        Engine::Preferences::SetDefaultFolder(folder.string());
        // Each line is copied into a string because the view handed to the sink need not outlive
        // the call. The sink captures this, so TearDown has to take it out again.
        previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        FormHooks::Reset();
        // The readers are registered before a test shows the form, since its template is made of
        // components from all these groups.
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::EffectComponentReaders::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::SettingsComponentReaders::Register();
        Tarnwick::Experiment::ExperimentComponentReaders::Register();
        Tarnwick::GameScreenComponentReaders::Register();
    }
    void TearDown() override {
        Engine::TweenManager::Instance().KillAll();
        FormHooks::Reset();
        Engine::Log::SetSink(previousSink);
        Engine::AssetUtils::CloseDefaultPackage();
        // The error code overload reports a failed removal without throwing, so cleanup can't fail
        // a test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    FakeGame game;
    // The play handed to the screen with its showing.
    std::any Play() { return static_cast<Tarnwick::UI::UIForms::IGameScreenPlay*>(&game); }
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

TEST_F(ShippedScreen, EveryNamedPartBindsWithoutATemplateError) {
    Engine::Scene scene;
    auto* form = UIManager::I().ShowUIForm<GameUIForm>(Tarnwick::UI::UIFormTypeEnum::Default,
                                                       Tarnwick::UI::UIRootEnum::SafeArea, Play());
    ASSERT_NE(form, nullptr);
    scene.StepFrames(2);
    // No log line may mention the template at all, whatever its level. A failing line is printed
    // as the message.
    for (const std::string& line : log) EXPECT_EQ(line.find("UI_GameUIForm"), std::string::npos) << line;
    // Untyped pointers let buttons, texts and groups share one table. The position is what a
    // failure reports, counted from 0: part 0 is btnAddPipe and part 11 is txtLevel.
    const void* parts[] = {form->btnAddPipe,
                           form->btnUndo,
                           form->btnShowAnswer,
                           form->btnTap,
                           form->btnHint,
                           form->btnRestart,
                           form->btnSetting,
                           form->btnBack,
                           form->btnDailyChallenge,
                           form->btnHideAnswer,
                           form->btnRank,
                           form->txtLevel,
                           form->txtGuide,
                           form->txtDate,
                           form->txtMove,
                           form->txtTime,
                           form->txtDcTitle,
                           form->txtSolution,
                           form->clickAnim,
                           form->cgHintPage,
                           form->cgBtnBottom,
                           form->cgDailyChallengeDot,
                           form->wavingLeafL,
                           form->wavingLeafR,
                           form->CgGuideText(),
                           form->btnTap->btnCancel,
                           form->btnHint->btnInduce,
                           form->btnUndo->cgBox,
                           form->btnUndo->txt,
                           form->btnShowAnswer->txt};
    for (std::size_t i = 0; i < std::size(parts); ++i) EXPECT_NE(parts[i], nullptr) << "part " << i;
    // Showing the screen and stepping two frames must start the level once, not once per frame.
    EXPECT_EQ(game.Count("startLevel(0,0)"), 1);
}

// Writes five pictures for each of four languages, twenty in all. They are meant for the eye: the
// test checks that they were written, and compares none with a reference.
TEST_F(ShippedScreen, PicturesOfTheLayoutsInFourLanguages) {
    // This folder lies in the build tree and outlives the test, unlike the temporary save folder.
    const auto out = std::filesystem::path(DROVAK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    const std::pair<LanguageEnum, const char*> languages[] = {{LanguageEnum::English, "en"},
                                                              {LanguageEnum::Arabic, "ar"},
                                                              {LanguageEnum::Hindi, "hi"},
                                                              {LanguageEnum::Japanese, "ja"}};
    Engine::Scene scene;
    Engine::GraphicsSession session(Engine::GraphicsMode::Offscreen);
    // The check comes before the host is made, so a machine without a graphics context skips
    // before anything tries to draw.
    if (!session.Draws()) GTEST_SKIP() << "no GL ES context here";
    Engine::GraphicsHost host(scene, session);
    // Backgrounds come from the package by number: id 3 asks for Textures_bg_3.
    game.backgroundSprite = [](int id) {
        return Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_bg_" + std::to_string(id));
    };
    // The texts of the game's own localization.
    Tarnwick::GameContext withTexts;
    // Takes the texts alone from the live context; the rest of this context keeps its defaults.
    withTexts.texts = Tarnwick::Manager::LiveContext::Make().texts;
    // Opened before the form is shown and kept until the test ends, so the form has the real texts
    // from its first frame.
    const Tarnwick::GameContext::Scope context(withTexts);
    auto& manager = UIManager::I();
    auto* form = manager.ShowUIForm<GameUIForm>(Tarnwick::UI::UIFormTypeEnum::Default,
                                                Tarnwick::UI::UIRootEnum::SafeArea, Play());
    ASSERT_NE(form, nullptr);
    scene.StepSeconds(0.5f);
    auto& texts = LocalizationManager::I();
    // One form serves all the languages, so each pass must put back what it changed: the armed
    // tap, the undo count and the daily flag.
    for (const auto& [language, code] : languages) {
        texts.ChangeLang(language);
        // Steps 0.3 s first so that changes just made can settle before the picture. The name
        // joins layout and language, as in screen_level1_en.png.
        const auto shot = [&](const std::string& name) {
            scene.StepSeconds(0.3f);
            EXPECT_TRUE(host.WriteScreenshot((out / ("screen_" + name + "_" + code + ".png")).string()));
        };
        // Level 1: the guide and the hand over the first bottle.
        form->SetUI(GameUIMode::Normal);
        form->HideAnswerBox(GameUIMode::Normal);
        // Texts are fetched after the language change, so they come out in the language of this
        // pass.
        form->txtLevel->SetText(LocalizationManager::FormatText(texts.GetText("level"), {"1"}));
        form->txtGuide->SetText(texts.GetText("guide_1"));
        form->CgGuideText()->SetAlpha(1.0f);
        form->clickAnim->SetActive(true);
        form->clickAnim->Rect().SetLocalPosition({-120.0f, -60.0f, 0.0f});
        form->ToolsHandler();
        shot("level1");
        form->clickAnim->SetActive(false);
        form->CgGuideText()->SetAlpha(0.0f);

        // The tap armed (cancel button, no badge) and no undo left; then the hint's invitation.
        game.tapShow = true;
        DataManager::I().UserData.undo = 0;
        // Changing the fake game or the saved undo count doesn't redraw the buttons by itself, so
        // ToolsHandler follows each change.
        form->ToolsHandler();
        shot("props");
        game.tapShow = false;
        DataManager::I().UserData.undo = 5;
        form->ToolsHandler();
        // The count is static and would carry over from the previous language, so each pass sets
        // it again before the invitation.
        Tarnwick::UI::UIComponents::PropBtn::HintBtn::induceCount = 1;
        form->btnHint->ShowInduce();
        shot("invite");
        // The time stepped inside the shot has let the invitation reach full size; the tolerance
        // absorbs rounding in the animation.
        EXPECT_NEAR(form->btnHint->btnInduce->GetObject().Rect().LocalScale().x, 1.0f, 1e-3f);
        form->btnHint->HideInduce();

        // The daily challenge, then its answer page.
        game.daily = true;
        form->SetUI(GameUIMode::DailyChallenge);
        form->HideAnswerBox(GameUIMode::DailyChallenge);
        form->txtDate->SetText("12.22");  // month.day, as the level controller writes it
        form->txtMove->SetText(texts.GetText("move") + ": 12 / 23");
        form->txtTime->SetText(texts.GetText("time") + ": 1:15");
        form->btnShowAnswer->UpdateBtn();
        shot("daily");
        form->ShowAnswerPage();
        // The answer page needs longer than the 0.3 s the shot allows, so two seconds are stepped
        // beforehand.
        scene.StepSeconds(2.0f);
        shot("answer");
        // Closes the answer page and then leaves the daily mode, so the next language starts from
        // the normal game.
        form->HideAnswerBox(GameUIMode::DailyChallenge);
        game.daily = false;
    }
}

}  // namespace
