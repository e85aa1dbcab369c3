#pragma once
// FlowTestRig: the level play controller in a scene of its own with a fresh save folder, a plain board
// model behind its board seam (bottles as runs, top run first, laid out from DataManager's LevelData),
// a screen that records what it is told, and the forms, messages, sounds, adverts and milestones the
// controller asks for.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "flow/game/GameManager.h"
#include "game/common/FakeContext.h"
#include "game/data/DataTestRig.h"
#include "platform/device/DataFolder.h"

namespace FlowTests {

using Run = Tarnwick::Puzzle::Bottle::Run;
using Board = std::vector<std::vector<Run>>;
using Tarnwick::GameMode;
using Tarnwick::GameStatus;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::GameManager;
using Tarnwick::Utility::AudioClipEnum;
using Prop = Tarnwick::Flow::IPlayScreen::Prop;

// The bottles on screen as plain runs (top run first): laid out from LevelData, then changed only as
// the level play tells them (pours land at once, undo puts units back).
class FakeBoard : public Tarnwick::Flow::IPlayBoard {
  public:
    Board pipes;
    bool reveal = false;
    bool tapShow = false;
    int inits = 0;
    int selected = -1;
    // Bottle indexes in the order of the calls, repeats included.
    std::vector<int> revealed, canceled, taps;

    void InitState() override {
        ++inits;
        pipes.clear();
        const auto& ids = DataManager::I().LevelData.ids;
        for (std::size_t b = 0; b + 4 <= ids.size(); b += 4) {
            std::vector<Run> runs;
            for (std::size_t u = b; u < b + 4; ++u) {
                if (ids[u] == 0) continue;
                if (!runs.empty() && runs.back().type == ids[u])
                    ++runs.back().count;
                else
                    runs.push_back({ids[u], 1});
            }
            pipes.push_back(runs);
        }
    }
    void AddNewEmptyPipe() override { pipes.emplace_back(); }
    void RangePipes() override {}
    bool RevealLevel() const override { return reveal; }
    void SetRevealLevel(bool on) override { reveal = on; }
    bool TapShow() const override { return tapShow; }
    void SetTapShow(bool on) override { tapShow = on; }
    int PipeCount() const override { return static_cast<int>(pipes.size()); }
    void SetPlay(Tarnwick::Board::IBoardPlay*, const Tarnwick::Puzzle::BoardModel*) override {}
    Tarnwick::Utility::PipeStatusEnum Status(int pipe) const override {
        return pipe == selected ? Tarnwick::Utility::PipeStatusEnum::Selected
                                : Tarnwick::Utility::PipeStatusEnum::Normal;
    }
    int Selected() const override { return selected; }
    void PipeSelected(int pipe) override { selected = pipe; }
    void PipeCanceled(int pipe, bool) override {
        canceled.push_back(pipe);
        if (selected == pipe) selected = -1;
    }
    void PourRefused(int pipe) override { PipeCanceled(pipe, true); }
    void StopPouringPipes(int) override {}
    void StartPouring(int from, int to, int count) override {
        selected = -1;
        if (count <= 0) return;
        const bool tap = tapShow;
        tapShow = false;
        auto& source = pipes.at(static_cast<std::size_t>(from));
        const int type = (tap ? source.back() : source.front()).type;
        TakeFrom(source, count, tap);
        AddUnits(to, type, count, false);
    }
    bool AtRest() const override { return true; }
    void AddUnits(int pipe, int type, int count, bool bottom) override {
        auto& runs = pipes.at(static_cast<std::size_t>(pipe));
        Run* end = runs.empty() ? nullptr : bottom ? &runs.back() : &runs.front();
        if (end != nullptr && end->type == type)
            end->count += count;
        else if (bottom)
            runs.push_back({type, count});
        else
            runs.insert(runs.begin(), Run{type, count});
    }
    void TakeUnits(int pipe, int count) override {
        TakeFrom(pipes.at(static_cast<std::size_t>(pipe)), count, false);
    }
    void RevealWaters(int pipe, bool) override { revealed.push_back(pipe); }
    void TapPipe(int pipe) override { taps.push_back(pipe); }
    std::optional<glm::vec3> FirstPipeEffectPoint() const override { return glm::vec3{1.0f, 2.0f, 0.0f}; }

  private:
    static void TakeFrom(std::vector<Run>& runs, int count, bool bottom) {
        if (runs.empty()) return;
        Run& end = bottom ? runs.back() : runs.front();
        end.count -= count;
        if (end.count <= 0) runs.erase(bottom ? runs.end() - 1 : runs.begin());
    }
};

// The setters keep just the latest value, while updated collects each button refresh in order.
class FakeScreen : public Tarnwick::Flow::IPlayScreen {
  public:
    bool onTop = true;
    std::optional<GameMode> layout;
    std::vector<Prop> updated;
    std::string levelText, guideKey, dateText, moveText, timeText;
    // -1 is no real alpha, so a test can tell a value never set from one set to 0.
    float guideAlpha = -1.0f, toolsAlpha = -1.0f;
    bool toolsInteractable = false;
    std::optional<glm::vec3> hand;
    Engine::Color moveColor{0.0f}, timeColor{0.0f};
    // Real engine objects, so PropRect can return a transform with a position of its own.
    Engine::Object* undoButton = Engine::Object::Create("Undo");
    Engine::Object* addButton = Engine::Object::Create("AddPipe");

    bool IsOnTop() const override { return onTop; }
    void SetUI(GameMode mode) override { layout = mode; }
    void HideAnswerBox(GameMode) override {}
    void UpdateBtn(Prop prop) override { updated.push_back(prop); }
    Engine::RectTransform* PropRect(Prop prop) override {
        if (prop == Prop::Undo) return &undoButton->Rect();
        if (prop == Prop::AddPipe) return &addButton->Rect();
        // Props without a button here get null, so the controller must cope with a missing rect.
        return nullptr;
    }
    void SetLevelText(const std::string& key, int level) override {
        levelText = key + " " + std::to_string(level);
    }
    void SetGuideKey(const std::string& key) override { guideKey = key; }
    void SetGuideAlpha(float alpha) override { guideAlpha = alpha; }
    void SetHand(std::optional<glm::vec3> position) override { hand = position; }
    void SetTools(float alpha, bool interactable) override {
        toolsAlpha = alpha;
        toolsInteractable = interactable;
    }
    void SetDateText(const std::string& text) override { dateText = text; }
    void SetMoveText(const std::string& text, Engine::Color color) override {
        moveText = text;
        moveColor = color;
    }
    void SetTimeText(const std::string& text, Engine::Color color) override {
        timeText = text;
        timeColor = color;
    }
};

class FlowTestRig : public DataTests::DataTestRig {
  public:
    void SetUp() override {
        DataTests::DataTestRig::SetUp();
        Platform::DataFolder::Set(folder.Path());
        // Levels come from the test, not from a package another suite may have opened.
        if (const auto* package = Engine::AssetUtils::DefaultPackage()) packagePath = package->Path();
        Engine::AssetUtils::CloseDefaultPackage();
        Engine::AssetUtils::ClearCache();
    }
    void TearDown() override {
        DataTests::DataTestRig::TearDown();
        if (!packagePath.empty()) Engine::AssetUtils::OpenDefaultPackage(packagePath);
    }

    // A new app run over the same save folder, with a fresh board and screen.
    GameManager& Launch() {
        DataManager& data = StartApp();
        (void)data;
        board = std::make_shared<FakeBoard>();
        screen = std::make_shared<FakeScreen>();
        GameManager& game = GameManager::I();
        InstallHooks(game);
        return game;
    }

    void InstallHooks(GameManager& game) {
        auto& hooks = game.hooks;
        hooks.findBoard = [this] { return board; };
        hooks.findScreen = [this] { return screen; };
        hooks.showForm = [this](const std::string& form, auto, auto) {
            forms.push_back(form);
            return missingForms.count(form) == 0;
        };
        hooks.showMessage = [this](const std::string& key) { messages.push_back(key); };
        // The level is what the test put in LevelData; unplayable when it says so.
        hooks.readPlayableLevel = [this](int level) {
            return unplayableLevels.count(level) ? playableInstead : level;
        };
        hooks.readDailyLevel = [this](int) { return dailyPlayable; };
        hooks.selectDayPass = [this](bool canCrown) {
            dayPasses.push_back(canCrown);
            return Tarnwick::Data::DailyChallengeData::WinResult{};
        };
    }

    // The level being played: four ids per bottle, top unit first.
    void SetLevel(std::vector<int> ids, int minSteps = 0, std::vector<int> hintPath = {}) {
        auto& level = DataManager::I().LevelData;
        level.ids = std::move(ids);
        level.minSteps = minSteps;
        level.hintPath = std::move(hintPath);
        // Runs last, once ids, minSteps and hintPath are all in place.
        level.Init();
    }

    // A player's pour: two taps on the level play (the tap prop armed for a bottom pour); the units
    // it moved, 0 when the rule refused it.
    int Pour(GameManager& game, int from, int to, bool tap = false) {
        board->tapShow = tap;
        const std::size_t before = game.moveStack.size();
        game.play.Tap(from);
        game.play.Tap(to);
        return game.moveStack.size() > before ? game.moveStack.back().count : 0;
    }

    int Count(AudioClipEnum clip) const {
        int n = 0;
        for (auto s : sounds) n += s == clip ? 1 : 0;
        return n;
    }

    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
    std::shared_ptr<FakeScreen> screen;
    // Forms asked for, in order; those in missingForms are refused as a missing template would be.
    std::vector<std::string> forms, messages;
    std::set<std::string> missingForms;
    // Levels whose files cannot be played, the level read instead, and whether the daily one can be.
    std::set<int> unplayableLevels;
    int playableInstead = 0;
    bool dailyPlayable = true;
    // Sound, adverts and analytics, as the controller reaches them.
    GameTests::FakeContext context;
    std::vector<AudioClipEnum>& sounds = context.audio.sounds;
    std::vector<Tarnwick::Manager::InterAdWhere>& interstitials = context.ads.interstitials;
    std::vector<bool> dayPasses;
    bool& interLoaded = context.ads.interLoaded;
    // The attribution milestones sent, by level.
    std::vector<int> Milestones() const {
        std::vector<int> levels;
        for (const auto& args : context.analytics.Of("TrackLevelMilestone"))
            levels.push_back(std::stoi(args[0]));
        return levels;
    }
    std::string packagePath;
};

}  // namespace FlowTests
