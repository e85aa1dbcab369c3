#pragma once
// RankTestRig: a seeded random stream and small known name and picture tables, so every ladder a test
// makes is the same, plus helpers for the dates of one week (Monday 21 December 2026).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/RankData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "meta/rank/NpcGenerator.h"

namespace RankTests {

class RankTestRig : public ::testing::Test {
  public:
    void SetUp() override {
        Engine::Random::InitState(20261221u);
        usaIcon = std::make_shared<Engine::Sprite>(nullptr, "USA");
        japanIcon = std::make_shared<Engine::Sprite>(nullptr, "Japan");
        Tarnwick::Rank::NpcGenerator::SetTables({{"USA", {"Ann", "Bob"}}, {"France", {"Luc"}}, {"Japan", {}}},
                                                {{"USA", usaIcon}, {"Japan", japanIcon}});
    }
    void TearDown() override { Tarnwick::Rank::NpcGenerator::Reset(); }

    // Monday 21 December 2026 plus some days and hours.
    static Engine::DateTime At(int days, int hour, int minute = 0) {
        return Engine::DateTime(2026, 12, 21).AddDays(days).AddHours(hour).AddMinutes(minute);
    }
    // A ladder of opponents with these scores, highest first as the record keeps them.
    static Tarnwick::Data::RankData Ladder(const std::vector<float>& scores, int playerScore = 0) {
        Tarnwick::Data::RankData data;
        data.week = At(0, 0).Ticks();
        data.player = {"You", playerScore, "USA", 0};
        for (float score : scores) data.npcs.push_back({"Npc", score, "USA"});
        return data;
    }

    std::shared_ptr<Engine::Sprite> usaIcon;
    std::shared_ptr<Engine::Sprite> japanIcon;
};

}  // namespace RankTests
