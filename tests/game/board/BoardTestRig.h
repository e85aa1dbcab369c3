#pragma once
// A headless board for tests: a scene on the virtual clock over the baked asset package, the real
// bottle template and skin 0, a level play over it (the board model the bottles show) whose owner is a
// small recorder instead of the level controller, and the board's outside links pointed at recorders
// instead of the game screen. Levels are written in the tests as level-file ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/liquid/Water.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeComponentReaders.h"
#include "board/pipes/PipeManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/tween/TweenManager.h"
#include "flow/game/LevelPlay.h"
#include "flow/game/PipeManagerBoard.h"
#include "game/common/FakeContext.h"
#include "puzzle/level/LevelData.h"

namespace BoardTests {

using Tarnwick::GamePlay::Pipe;
using Tarnwick::GamePlay::Water;
using Tarnwick::Manager::PipeManager;
using Status = Tarnwick::Utility::PipeStatusEnum;

inline std::filesystem::path PackageDir() {
    if (const char* bin = std::getenv("DROVAK_BIN_DIR")) return std::filesystem::path(bin) / "DefaultPackage";
    return std::filesystem::path(DROVAK_BINARY_DIR) / "bin" / "DefaultPackage";
}

// The level controller's part as the board tests need it: the win is counted once the bottles are at
// rest after the pour that solved the board, the stuck cue when a pouring bottle is back on a stuck one.
class PlayRecorder : public Engine::Component, public Tarnwick::Flow::LevelPlay::Owner {
    ENGINE_COMPONENT(PlayRecorder)

  public:
    const Tarnwick::Flow::LevelPlay* play = nullptr;
    int* wins = nullptr;
    int* blinks = nullptr;
    bool replaying = false;

    void PourStarted() override {}
    void PourBack(bool stuck) override {
        if (!play->Solved() && stuck) ++*blinks;
    }
    void Solved() override { StartRoutine(WinAtRest()); }
    bool Replaying() const override { return replaying; }

  private:
    Engine::Routine WinAtRest() {
        co_await Engine::WaitUntil([] { return PipeManager::pouringPipeCount == 0; });
        ++*wins;
    }
};

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::TweenManager::Instance().KillAll();
        Engine::RegisterEngineComponents();
        Tarnwick::PipeComponentReaders::Register();
        ASSERT_TRUE(std::filesystem::exists(PackageDir())) << "bake the asset package first (target drovak)";
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(PackageDir().string()));
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level != Engine::LogLevel::Info) warnings.emplace_back(line);
        });
        PipeManager::I().SetPipeStandard(0);
        recorder = Engine::Object::CreateWith<PlayRecorder>("PlayRecorder")->GetComponent<PlayRecorder>();
        recorder->play = &play;
        recorder->wins = &wins;
        recorder->blinks = &blinks;
        play.Attach(&view, recorder);
    }

    void TearDown() override {
        PipeManager::I().SetPlay(nullptr, nullptr);
        Engine::TweenManager::Instance().KillAll();
        Engine::Log::SetSink(previousSink);
        Engine::AssetUtils::CloseDefaultPackage();
    }

    PipeManager& Board() { return PipeManager::I(); }
    Pipe& At(int i) { return *Board().Pipes.at(static_cast<std::size_t>(i)); }

    // Lays out a level given as level-file ids (four per bottle, top unit first, empty units first).
    void Load(std::vector<int> ids, bool reveal = false) {
        level = LevelData{};
        level.ids = std::move(ids);
        level.Init();
        Board().RevealLevel = reveal;
        Board().SetTapShow(false);
        Board().SetRules({&level, 0, daily});
        Board().InitState();
        play.moveStack.clear();
        play.Load(level);
        Board().SetPlay(&play, &play.model);
        scene.StepFrames(1);
    }

    void Tap(int i) { At(i).OnPointerDown(); }
    void Pour(int from, int to) {
        Tap(from);
        Tap(to);
    }
    void Run(float seconds) { scene.StepSeconds(seconds); }
    // Until no pour is in flight (bounded).
    void Settle() {
        for (int i = 0; i < 600 && PipeManager::pouringPipeCount > 0; ++i) scene.StepFrames(1);
        scene.StepFrames(2);
    }

    // (type, count) of each run, top run first.
    std::vector<std::pair<int, int>> Runs(int i) {
        std::vector<std::pair<int, int>> runs;
        for (const Water* w : At(i).Container) runs.emplace_back(w->type, w->count);
        return runs;
    }

    // The sounds and vibrations the bottles ask for.
    GameTests::FakeContext context;
    Engine::Scene scene;
    LevelData level;
    bool daily = false;  // the mode the next Load starts in
    Tarnwick::Flow::LevelPlay play;
    Tarnwick::Flow::PipeManagerBoard view;
    PlayRecorder* recorder = nullptr;
    // The level play's move stack, the end screens and stuck cues the recorder counted.
    const std::vector<Move>& moves = play.moveStack;
    int wins = 0;
    int blinks = 0;
    std::vector<Tarnwick::Utility::AudioClipEnum>& sounds = context.audio.sounds;
    std::vector<long>& vibrations = context.audio.vibrations;
    std::vector<std::string> warnings;
    Engine::Log::Sink previousSink;
};

}  // namespace BoardTests
