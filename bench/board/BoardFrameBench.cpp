// A frame of level logic on a 14-bottle board with 4 pours in flight: taps, tweens, and every
// bottle's liquid re-laid and its surfaces recomputed from the mask pixels. Headless (no drawing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeComponentReaders.h"
#include "board/pipes/PipeManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/template/EngineComponentReaders.h"
#include "flow/game/LevelPlay.h"
#include "flow/game/PipeManagerBoard.h"
#include "puzzle/level/LevelData.h"

namespace {

using Tarnwick::Manager::PipeManager;
using Status = Tarnwick::Utility::PipeStatusEnum;

std::filesystem::path PackageDir() {
    if (const char* bin = std::getenv("DROVAK_BIN_DIR")) return std::filesystem::path(bin) / "DefaultPackage";
    return std::filesystem::path(DROVAK_SOURCE_DIR) / "build" / "bin" / "DefaultPackage";
}

// Seven full bottles, then pourers and their targets: 7 -> 11, 8 -> 11, 9 -> 12, 10 -> 13 restart in turn.
const std::vector<int> kBoard = {1,      2, 3,      4, /**/ 5, 6, 7,      1, /**/ 2, 3, 4,      5, /**/ 6, 7,
                                 1,      2, /**/ 3, 4, 5,      6, /**/ 7, 1, 2,      3, 4,      5, 6,      7,
                                 /**/ 0, 0, 0,      1, /**/ 0, 0, 0,      1, /**/ 0, 0, 2,      2, /**/ 0, 0,
                                 3,      3, /**/ 0, 0, 0,      0, 0,      0, 0,      0, /**/ 0, 0, 0,      0};

void BM_BoardFrame14Bottles4Pours(benchmark::State& state) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::RegisterEngineComponents();
    Tarnwick::PipeComponentReaders::Register();
    if (!Engine::AssetUtils::OpenDefaultPackage(PackageDir().string())) {
        state.SkipWithError("no baked package (set DROVAK_BIN_DIR)");
        return;
    }
    LevelData level;
    level.ids = kBoard;
    level.Init();
    {
        Engine::Scene scene;
        PipeManager& board = PipeManager::I();
        board.SetPipeStandard(0);
        // The taps go to a level play over the board, as in the game (its owner: none).
        Tarnwick::Flow::LevelPlay play;
        Tarnwick::Flow::PipeManagerBoard view;
        play.Attach(&view, nullptr);
        board.SetRules({&level, 0, false});
        const int pairs[4][2] = {{7, 11}, {8, 11}, {9, 12}, {10, 13}};
        auto restart = [&] {
            board.InitState();
            play.moveStack.clear();
            play.Load(level);
            board.SetPlay(&play, &play.model);
            scene.StepFrames(1);
            for (const auto& pair : pairs) {
                board.Pipes[pair[0]]->OnPointerDown();
                board.Pipes[pair[1]]->OnPointerDown();
            }
            scene.StepFrames(20);  // into the flow, every pour tilted
        };
        restart();
        // Shown beside the timing, so a board that stopped pouring is seen at once.
        state.counters["poursInFlight"] = PipeManager::pouringPipeCount;
        int frames = 0;
        for (auto _ : state) {
            scene.StepFrames(1);
            if (++frames == 30) {  // keep four pours in flight
                state.PauseTiming();
                restart();
                frames = 0;
                state.ResumeTiming();
            }
        }
        benchmark::DoNotOptimize(PipeManager::pouringPipeCount);
        board.SetPlay(nullptr, nullptr);
    }
    Engine::AssetUtils::CloseDefaultPackage();
}
BENCHMARK(BM_BoardFrame14Bottles4Pours)->Unit(benchmark::kMicrosecond);

}  // namespace
