// Saving on focus loss: the game writes six records and the unfinished board at once, each an atomic
// replace with fsync; this measures one record of a typical size (a board of 14 bottles with 60 moves).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/save/SaveStore.h"

namespace {

void BM_SaveRecord(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "drovak-bench-save";
    Engine::SaveStore store(dir);
    nlohmann::json board = {{"addPipeOrNot", true}, {"level", 37}};
    for (int i = 0; i < 56; ++i) board["ids"].push_back(i % 9);
    for (int i = 0; i < 60; ++i)
        board["moves"].push_back({{"from", i % 14}, {"to", (i + 3) % 14}, {"count", 1}, {"tap", false}});
    for (auto _ : state) benchmark::DoNotOptimize(store.Write("NormalSave", "NormalSave", board));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "drovak-bench-load";
    Engine::SaveStore store(dir);
    nlohmann::json data = {{"level", 37}, {"undo", 5}, {"coins", 1200}};
    store.Write("UserData", "UserData", data);
    for (auto _ : state) benchmark::DoNotOptimize(store.Read("UserData", "UserData"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
