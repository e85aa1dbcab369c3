/*
 * Builds a playable game screen without a window and lets tests ask what it did. Constructing a
 * Screen brings up the advert rig, points saves and logs at the rig's temporary folder, writes a
 * two-template package there, and has UIManager make the form with a FakeGame as its play. A test
 * then clicks parts and steps frames through the rig, and reads the results from FakeGame's
 * fields, the message label, or two separate logs: the engine's for forms asked for, the
 * platform's for analytics events. Much of the setup is process-wide state, so the destructor
 * undoes it before the next test, and the order of members and setup steps matters.
 */
#pragma once
// A headless game screen for tests: the advertising SDK's test rig (scene on the virtual clock), a
// save folder of its own, a small screen template with every named part, and a fake board and level
// controller behind the screen's links that records what the screen asked of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../services/AdTestRig.h"
#include "board/props/AddPipeBtn.h"
#include "board/props/HintBtn.h"
#include "board/props/ShowAnswerBtn.h"
#include "board/props/TapBtn.h"
#include "board/props/UndoBtn.h"
#include "board/screen/GameScreenComponentReaders.h"
#include "board/screen/GameUIForm.h"
#include "board/screen/IGameScreenPlay.h"
#include "data/DataManager.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/template/Template.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/launch/LiveContext.h"
#include "game/common/FakeContext.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "platform/device/DataFolder.h"
#include "services/ads/ADManager.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace ScreenTest {

using Tarnwick::Hint::HintColor;
using Tarnwick::Hint::HintPipe;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::FormHooks;
using Tarnwick::UI::UIForms::GameUIForm;
using Tarnwick::UI::UIForms::GameUIMode;

// Every named part of the screen, without pictures.
inline const char* kScreen = R"({
  "name": "GameUIForm", "rect": {"anchors": "stretch"},
  "components": {"Canvas": {}, "CanvasGroup": {}, "GameUIForm": {
    "btnUndo": "Bar/Undo", "btnAddPipe": "Bar/AddPipe", "btnTap": "Bar/Tap", "btnHint": "Bar/Hint",
    "btnShowAnswer": "Bar/Answer", "btnRestart": "Restart", "btnSetting": "Setting", "btnBack": "Back",
    "btnDailyChallenge": "Daily", "btnRank": "Rank", "btnShop": "Shop", "btnHideAnswer": "Page/Hide",
    "txtLevel": "Level", "txtGuide": "Guide", "txtDate": "Title/Date", "txtMove": "Move", "txtTime": "Time",
    "txtDcTitle": "Title", "txtSolution": "Page/Solution", "clickAnim": "Hand",
    "cgHintPage": "Page", "cgBtnBottom": "Bar", "cgDailyChallengeDot": "Daily/Dot",
    "wavingLeafL": "LeafL", "wavingLeafR": "LeafR"}},
  "children": [
    {"name": "LeafL"}, {"name": "LeafR"},
    {"name": "Restart", "components": {"Button": {}}}, {"name": "Setting", "components": {"Button": {}}},
    {"name": "Back", "components": {"Button": {}}}, {"name": "Rank", "components": {"Button": {}}},
    {"name": "Shop", "components": {"Button": {}}},
    {"name": "Daily", "components": {"Button": {}},
     "children": [{"name": "Dot", "components": {"CanvasGroup": {"alpha": 0}}}]},
    {"name": "Level", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -270], "size": [760, 110]},
     "components": {"Text": {"text": "Level 1"}}},
    {"name": "Title", "components": {"Text": {}}, "children": [{"name": "Date", "components": {"Text": {}}}]},
    {"name": "Move", "rect": {"position": [-220, -330]}, "components": {"Text": {}}},
    {"name": "Time", "rect": {"position": [220, -330]}, "components": {"Text": {}}},
    {"name": "Guide", "components": {"Text": {}}},
    {"name": "Hand"},
    {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 130], "size": [0, 390]},
     "components": {"CanvasGroup": {}}, "children": [
      {"name": "Undo", "components": {"Button": {}, "UndoBtn": {"cgBox": "Bar/Undo/Badge", "txt": "Bar/Undo/Badge/Count"}},
       "children": [{"name": "Badge", "components": {"CanvasGroup": {}},
                     "children": [{"name": "Count", "components": {"Text": {}}}]}]},
      {"name": "AddPipe", "components": {"Button": {}, "AddPipeBtn": {"cgBox": "Bar/AddPipe/Badge", "txt": "Bar/AddPipe/Badge/Count"}},
       "children": [{"name": "Badge", "components": {"CanvasGroup": {}},
                     "children": [{"name": "Count", "components": {"Text": {}}}]}]},
      {"name": "TapHint", "active": false},
      {"name": "Tap", "components": {"Button": {}, "TapBtn": {"cgBox": "Bar/Tap/Badge", "txt": "Bar/Tap/Badge/Count",
                                                              "btnCancel": "Bar/Tap/Cancel", "hintLine": "Bar/TapHint"}},
       "children": [{"name": "Badge", "components": {"CanvasGroup": {}},
                     "children": [{"name": "Count", "components": {"Text": {}}}]},
                    {"name": "Cancel", "active": false, "components": {"Button": {}}}]},
      {"name": "Hint", "components": {"Button": {}, "HintBtn": {"cgBox": "Bar/Hint/Badge", "txt": "Bar/Hint/Badge/Count",
                                                                "btnInduce": "Bar/Hint/Induce"}},
       "children": [{"name": "Badge", "components": {"CanvasGroup": {}},
                     "children": [{"name": "Count", "components": {"Text": {}}}]},
                    {"name": "Induce", "components": {"Button": {}}}]},
      {"name": "Answer", "components": {"Button": {}, "ShowAnswerBtn": {"cgBox": "Bar/Answer/Badge", "txt": "Bar/Answer/Badge/Count"}},
       "children": [{"name": "Badge", "components": {"CanvasGroup": {}},
                     "children": [{"name": "Count", "components": {"Text": {}}}]}]}
    ]},
    {"name": "Page", "components": {"CanvasGroup": {"alpha": 0}}, "children": [
      {"name": "Solution", "rect": {"anchors": "stretch", "offsetMin": [40, 10], "offsetMax": [-170, -10]},
       "components": {"Text": {}}},
      {"name": "Hide", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "position": [-85, 0]},
       "components": {"Button": {}}}]}
  ]})";

// A pop-up to put over the game screen.
class ScreenTestPopUp : public Tarnwick::UI::FadeUIForm {
    // The component name must stay the same here, in kPopUp, in the manifest entry and in the
    // RegisterForm call, because the template finds its class by that name.
    ENGINE_COMPONENT(ScreenTestPopUp)
};

// A fadeTime of 0.1 s is six of the rig's 60-per-second frames, so a test has to step at least
// that many before it expects the pop-up to be fully shown.
inline const char* kPopUp = R"({"name": "ScreenTestPopUp", "rect": {"anchors": "stretch"},
  "components": {"Canvas": {}, "CanvasGroup": {}, "ScreenTestPopUp": {"fadeTime": 0.1}}})";

// A package folder holding just the two templates, so the form manager makes the screen as the game does.
inline std::filesystem::path WritePackage(const std::filesystem::path& folder) {
    // Creating the UI folder also creates the package folder above it. The folder sits inside the
    // rig's temporary folder, so it is deleted with the rig.
    const auto package = folder / "package";
    std::filesystem::create_directories(package / "UI");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the caller opens the package.
    std::ofstream(package / "UI" / "GameUIForm.json") << kScreen;
    std::ofstream(package / "UI" / "ScreenTestPopUp.json") << kPopUp;
    // The file paths are relative to the package folder and must match the two names written
    // above. Another form that a test wants to open for real needs both a template file and an
    // entry here; without them the manager just logs the request, which is what Opened looks for.
    std::ofstream(package / "manifest.json")
        << R"({"version": 1, "package": "DefaultPackage", "scale": 1.0, "assets": {
      "UI_GameUIForm": {"type": "template", "name": "GameUIForm", "file": "UI/GameUIForm.json"},
      "UI_ScreenTestPopUp": {"type": "template", "name": "ScreenTestPopUp", "file": "UI/ScreenTestPopUp.json"}}})";
    return package;
}

// The level controller and the board as the screen sees them: what the screen asked, recorded.
struct FakeGame : public Tarnwick::UI::UIForms::IGameScreenPlay {
    // Any value above 0 makes CheckCanUseTool refuse, even with canUseTool left true.
    int pouring = 0;
    bool canUseTool = true;
    bool tapShow = false;
    bool reveal = false;
    bool daily = false;
    bool pipeAdded = false;
    bool unlockedHint = false;
    // The number of undoable moves a test grants. With moves = 2 the stack reads as empty after
    // two PopMove calls.
    int moves = 0;
    // A running sum of what AddMoveLeft was given, so two calls with 5 leave 10.
    int moveLeft = 0;
    // Holds just the calls that are pushed by name. AddMoveLeft, the Set methods and TapPipe leave
    // their trace in the fields instead, so Count cannot see them.
    std::vector<std::string> calls;  // every action, in order
    // Pipe indexes in the order they were tapped, kept apart from calls so that a test can compare
    // the whole sequence.
    std::vector<int> tapped;
    std::vector<HintPipe> board;
    // Null by default, so the screen gets no picture for any background. A test that cares about
    // backgrounds puts its own function here.
    std::function<std::shared_ptr<Engine::Sprite>(int)> backgroundSprite = [](int) { return nullptr; };

    // Matches the whole string, arguments included: Count("restart") does not count
    // "restart(replay)", and an unknown name gives 0.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void StartLevel(bool a, bool b) override {
        // to_string turns a bool into a digit, so StartLevel(true, false) is recorded as
        // "startLevel(1,0)".
        calls.push_back("startLevel(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }
    void GameRestart(bool hint) override { calls.push_back(hint ? "restart(replay)" : "restart"); }
    void StartDcAutoPlay() override { calls.push_back("startDcAutoPlay"); }
    void EndDcAutoPlay() override { calls.push_back("endDcAutoPlay"); }
    bool IsDailyChallenge() const override { return daily; }
    void StopCountDown() override { calls.push_back("stopCountDown"); }
    bool MoveStackEmpty() const override { return moves == 0; }
    void PopMove() override {
        --moves;
        calls.push_back("popMove");
    }
    void AddMoveLeft(int n) override { moveLeft += n; }
    bool PipeAdded() const override { return pipeAdded; }
    void SetPipeAdded(bool on) override { pipeAdded = on; }
    bool UnlockedHint() const override { return unlockedHint; }
    void SetUnlockedHint(bool on) override { unlockedHint = on; }
    void KillBlink(bool complete) override { calls.push_back(complete ? "blink(complete)" : "blink(kill)"); }
    void AddNewEmptyPipe() override { calls.push_back("addPipe"); }
    int PouringPipeCount() const override { return pouring; }
    // Combines two switches so a test can block the tools either outright or by a pour in
    // progress.
    bool CheckCanUseTool() const override { return canUseTool && pouring == 0; }
    void TryCancelSelectedPipe() override { calls.push_back("cancelSelected"); }
    void RangePipes() override { calls.push_back("rangePipes"); }
    bool TapShow() const override { return tapShow; }
    void SetTapShow(bool on) override { tapShow = on; }
    bool RevealLevel() const override { return reveal; }
    void HandleRevealLevel(bool on) override { calls.push_back(on ? "reveal(on)" : "reveal(off)"); }
    void HideCanPourHints() override { calls.push_back("hidePourHints"); }
    std::vector<HintPipe> HintPipes() const override { return board; }
    void TapPipe(int i) override { tapped.push_back(i); }
    void SetPipeStandard() override { calls.push_back("setPipeStandard"); }
    void UpdateAllWater() override { calls.push_back("updateAllWater"); }
    // Reads the real saved shop data rather than a field of the fake, so a test changes the
    // background through DataManager.
    int CurrentBackground() const override { return DataManager::I().ShopData.currentBackground; }
    std::shared_ptr<Engine::Sprite> BackgroundSprite(int id) const override { return backgroundSprite(id); }
};

// Starts from the quick timings and lets adverts close by themselves, then applies the preset
// last, so that the preset has the final word on any setting it touches. A preset name that is
// refused fails the test but still returns usable settings.
inline Platform::Ads::AdSdkSettings Sdk(const std::string& preset) {
    auto s = AdTest::QuickSdk();
    s.autoClose = true;
    EXPECT_TRUE(s.ApplyOverride(preset));
    return s;
}

// A run: rig, fake game, the screen made from kScreen (started, first level asked for).
class Screen {
  public:
    // The default preset is for tests that are not about adverts. Those that need a rewarded
    // advert pass another one.
    explicit Screen(const std::string& adPreset = "never-ready") : rig(Sdk(adPreset)) {
        // Members are built before this body runs, so the rig's folder already exists. It is named
        // from the process id and a counter, which keeps saves of one Screen out of the next.
        Engine::SaveStore::SetDefaultFolder(rig.folder.string());
        Engine::Preferences::SetDefaultFolder(rig.folder.string());
        // The analytics log too, which would otherwise go to the data folder of whoever runs the tests.
        Platform::DataFolder::Set(rig.folder);
        // The sink captures this and writes into log, so the old sink is kept and must be put back
        // before the Screen goes away.
        previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        // Hooks are shared by the whole process. Clearing them here as well as in the destructor
        // means a screen does not depend on how the previous test ended.
        FormHooks::Reset();
        // The readers turn component names in the templates, such as "Button" or "GameUIForm",
        // into objects. They must all be registered before ShowUIForm builds the screen. Text has
        // a reader of its own, apart from the engine's set.
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::GameScreenComponentReaders::Register();
        Tarnwick::UI::FormComponentReaders::RegisterForm<ScreenTestPopUp>();
        EXPECT_TRUE(Engine::AssetUtils::OpenDefaultPackage(WritePackage(rig.folder).string()));
        // A static that outlives the Screen, so it is set to the same value each time and tests do
        // not inherit a count from one another.
        Tarnwick::UI::UIComponents::PropBtn::HintBtn::induceCount = 1;
        // The developers' echo puts every analytics event in the log, where the tests read them.
        Platform::Analytics::AnalyticsEcho::SetEnabled(true);
        // Fetched before the frames below, so that the manager exists while the SDK starts and has
        // the 90 frames to load its adverts.
        ads = &Tarnwick::Manager::ADManager::I();
        rig.Seconds(1.5);  // the SDK starts and loads (or not)
        // The screen's owner hands it the play with its showing.
        form = UIManager::I().ShowUIForm<GameUIForm>(Tarnwick::UI::UIFormTypeEnum::Default,
                                                     Tarnwick::UI::UIRootEnum::SafeArea, Play());
        // gtest's fatal assertions cannot be used in a constructor, so this one records the
        // failure and goes on. A test then runs with form null.
        EXPECT_NE(form, nullptr);
        rig.Frames(20);  // started and faded in
    }
    // The body runs before any member is destroyed, so the scene, the log and the fake game are
    // all still alive during these steps.
    ~Screen() {
        Platform::Analytics::AnalyticsEcho::SetEnabled(false);
        // Tweens live in a global manager. They are stopped while the objects they move still
        // exist, since the rig destroys the scene later.
        Engine::TweenManager::Instance().KillAll();
        // A process-wide experiment pointer that a test may have set. It is cleared so the next
        // test starts without it.
        Tarnwick::Experiment::ExperimentUtils::Exp10100 = nullptr;
        FormHooks::Reset();
        // From here on, engine log lines no longer reach this object's log, which is about to be
        // destroyed.
        Engine::Log::SetSink(previousSink);
        Engine::AssetUtils::CloseDefaultPackage();
    }

    // A key such as "no_ads" reads back as "<no_ads>", so tests compare messages without depending
    // on a language. It is static because it runs while the members are still being initialised.
    static GameTests::FakeTexts BracketedKeys() {
        GameTests::FakeTexts texts;
        texts.text = [](const std::string& key) { return "<" + key + ">"; };
        return texts;
    }
    // The context keeps a pointer to texts rather than a copy, so the argument must outlive it.
    // Taking a non-const reference stops a temporary from being passed.
    static Tarnwick::GameContext LiveWith(GameTests::FakeTexts& texts) {
        Tarnwick::GameContext context = Tarnwick::Manager::LiveContext::Make();
        context.texts = &texts;
        return context;
    }

    Tarnwick::Data::UserData& User() { return DataManager::I().UserData; }
    // std::any gives a value back only as the exact type put in. Without the cast it would hold a
    // FakeGame*, and asking it for an IGameScreenPlay* would fail.
    std::any Play() { return static_cast<Tarnwick::UI::UIForms::IGameScreenPlay*>(&game); }
    std::string Message() { return UIManager::I().PopMsgHandler()->MsgText->GetText(); }
    // Call this before an action to tell a new message from an earlier one with the same wording.
    void ClearMessage() { UIManager::I().PopMsgHandler()->MsgText->SetText(""); }
    // A form the screen tried to open (the test has no templates for them, so the manager logs it).
    bool Opened(const std::string& formName) const {
        // The name is searched for with its quotes, so asking for "Shop" does not match a line
        // about "UI_ShopForm". Pass the name without the "UI_" prefix.
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find("\"UI_" + formName + "\"") != std::string::npos;
        });
    }
    // A null part counts as not shown, so checking for false does not prove that the part exists.
    static bool Shown(Engine::Component* c) { return c != nullptr && c->GetObject().ActiveSelf(); }
    static std::string Badge(Tarnwick::UI::UIComponents::PropBtn::PropBtn* b) { return b->txt->GetText(); }
    static float BadgeAlpha(Tarnwick::UI::UIComponents::PropBtn::PropBtn* b) { return b->cgBox->Alpha(); }
    // The analytics events sent so far, each as "Name which=value ..." from the echo's lines.
    std::vector<std::string> Events() {
        // Takes "level_start:\r\nlevel: 3\r\nmode: 1" to "level_start level=3 mode=1". Parameters
        // keep the order in which they were logged.
        std::vector<std::string> events;
        for (const std::string& line : rig.Lines()) {
            const auto colon = line.find(":\r\n");
            // Other platform log lines are dropped here: an event line has a colon right before
            // its first line break and an underscore somewhere in it.
            if (colon == std::string::npos || line.find('_') == std::string::npos) continue;
            std::string event = line.substr(0, colon);
            for (std::size_t at = colon + 3; at < line.size();) {
                const auto end = line.find("\r\n", at);
                std::string param = line.substr(at, end - at);
                // Just the first ": " becomes "=", so a value that itself contains ": " keeps it.
                if (const auto sep = param.find(": "); sep != std::string::npos) param.replace(sep, 2, "=");
                event += " " + param;
                // The last parameter may have no line break after it. substr has already taken the
                // rest of the line, and going on would compute a wrong position from npos.
                if (end == std::string::npos) break;
                at = end + 2;
            }
            events.push_back(event);
        }
        return events;
    }
    // The event must match in full, with its parameters in logged order. The list is rebuilt from
    // the log on each call.
    bool Sent(const std::string& event) {
        const auto all = Events();
        return std::find(all.begin(), all.end(), event) != all.end();
    }
    // Runs frames until the advert has paid and closed.
    void WatchAdvert() { rig.Seconds(6); }

    // The game's own services, but for the texts: messages read back as their keys.
    GameTests::FakeTexts texts = BracketedKeys();
    // Must stay between texts and rig. It holds the address of texts, so it is built after it and
    // destroyed before it, and the rig is created and torn down while this context is in place.
    Tarnwick::GameContext::Scope context{LiveWith(texts)};
    AdTest::Rig rig;
    FakeGame game;
    Tarnwick::Manager::ADManager* ads = nullptr;
    GameUIForm* form = nullptr;
    // Engine log lines since construction. The rig captures the platform's log separately, and
    // that is where Events reads.
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

}  // namespace ScreenTest
