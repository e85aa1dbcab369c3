#pragma once
// A headless board for tests: a scene on the virtual clock over the baked asset package, the real
// bottle template and skin 0, and the board's outside links pointed at a small recorder instead of
// the level controller and the game screen. Levels are written in the tests as level-file ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/liquid/Water.h"
#include "board/pipes/BoardLinks.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeComponentReaders.h"
#include "board/pipes/PipeManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/tween/TweenManager.h"
#include "puzzle/level/LevelData.h"

namespace BoardTests {

using Tarnwick::Board::BoardLinks;
using Tarnwick::GamePlay::Pipe;
using Tarnwick::GamePlay::Water;
using Tarnwick::Manager::PipeManager;
using Status = Tarnwick::Utility::PipeStatusEnum;

struct MoveRecord {
    int from, to, count;
    bool tap;
};

inline std::filesystem::path PackageDir() {
    if (const char* bin = std::getenv("DROVAK_BIN_DIR")) return std::filesystem::path(bin) / "DefaultPackage";
    return std::filesystem::path(DROVAK_BINARY_DIR) / "bin" / "DefaultPackage";
}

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
        BoardLinks::Detach();
        BoardLinks::levelData = [this]() -> const LevelData& { return level; };
        BoardLinks::pushMove = [this](int from, int to, int count, bool tap) {
            moves.push_back({from, to, count, tap});
        };
        BoardLinks::levelWin = [this] { ++wins; };
        BoardLinks::toolBlink = [this] { ++blinks; };
        BoardLinks::alreadyWon = [this] { return wins > 0; };
        BoardLinks::playSe = [this](Tarnwick::Utility::AudioClipEnum clip) { sounds.push_back(clip); };
        BoardLinks::vibrate = [this](long ms) { vibrations.push_back(ms); };
        PipeManager::I().SetPipeStandard(0);
    }

    void TearDown() override {
        Engine::TweenManager::Instance().KillAll();
        Engine::Log::SetSink(previousSink);
        Engine::AssetUtils::CloseDefaultPackage();
        BoardLinks::Reset();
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
        Board().InitState();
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

    Engine::Scene scene;
    LevelData level;
    std::vector<MoveRecord> moves;
    std::vector<Tarnwick::Utility::AudioClipEnum> sounds;
    std::vector<long> vibrations;
    std::vector<std::string> warnings;
    int wins = 0;
    int blinks = 0;
    Engine::Log::Sink previousSink;
};

}  // namespace BoardTests
