/*
 * Times the making of a rank ladder together with its first update, and then the update alone on a
 * ladder that is kept. Both benchmarks fill NpcGenerator's shared tables and seed the random
 * source before generating, so the setup is the same each time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "data/records/RankData.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "meta/rank/NpcGenerator.h"
#include "meta/rank/RankHelper.h"

namespace {

using Tarnwick::Rank::NpcGenerator;
using Tarnwick::Rank::RankHelper;

void UseTables() {
    NpcGenerator::NameTable names;
    NpcGenerator::IconTable icons;
    for (const char* country : {"USA", "France", "Germany", "Japan", "Korea", "Brazil", "Spain", "Italy"}) {
        auto& list = names[country];
        // Eight countries with 200 names each give 1600 names, from "USAPlayer0" to
        // "ItalyPlayer199".
        for (int i = 0; i < 200; ++i) list.push_back(std::string(country) + "Player" + std::to_string(i));
        icons[country] = std::make_shared<Engine::Sprite>(nullptr, country);
    }
    NpcGenerator::SetTables(std::move(names), std::move(icons));
}

// A fresh ladder of 999 opponents on Wednesday afternoon, then the rank screen's update an hour later.
void BM_GenerateAndUpdate(benchmark::State& state) {
    UseTables();
    Engine::Random::InitState(1u);
    const Engine::DateTime now(2026, 12, 23, 15, 20);
    for (auto _ : state) {
        Tarnwick::Data::RankData data;
        RankHelper::GenerateNewRankData(data, now, 0);
        RankHelper::UpdateRankData(data, now.AddHours(1));
        benchmark::DoNotOptimize(data.npcs.data());
    }
}
BENCHMARK(BM_GenerateAndUpdate)->Unit(benchmark::kMicrosecond);

void BM_Update(benchmark::State& state) {
    UseTables();
    Engine::Random::InitState(1u);
    const Engine::DateTime now(2026, 12, 23, 15, 20);
    Tarnwick::Data::RankData data;
    RankHelper::GenerateNewRankData(data, now, 0);
    int hour = 0;
    for (auto _ : state) {
        // The same ladder is used throughout, so the stored hour is put back to 0 before each
        // update. The target hour runs 1, 2, up to 99, then 0, and would otherwise fall behind the
        // stored one.
        data.hoursInWeek = 0;
        RankHelper::UpdateRankData(data, now.AddHours(++hour % 100));
        benchmark::DoNotOptimize(data.npcs.data());
    }
}
BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond);

}  // namespace
