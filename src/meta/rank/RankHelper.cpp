/*
 * Runs a weekly ladder of made-up opponents against the player's count of wins. The overloads
 * without a record use the shared one from DataManager and, where needed, the current time; those
 * given a record change only that and never save. CheckNewWeek stores the old ladder's reward and
 * builds the next, OnGameWin adds to the player's score, and UpdateRankData moves the opponents on
 * by the hours passed. The opponents must stay sorted from high to low, because Score2Index stops
 * at the first one the player matches.
 */
#include "meta/rank/RankHelper.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "meta/daily/DateDataHelper.h"
#include "meta/rank/NpcGenerator.h"

namespace Tarnwick::Rank {

namespace {

using Data::RankData;
using Manager::DataManager;

constexpr float kMaxNpcScore = 1.0e9f;

void SortNpc(std::vector<RankData::Npc>& npcs) {
    std::sort(npcs.begin(), npcs.end(),
              [](const RankData::Npc& a, const RankData::Npc& b) { return a.score > b.score; });
}

int BaseScore(int i) {
    // The top three start at 15, 14 and 13.
    if (i < 3) return 15 - i;
    if (i < 10) return Engine::Random::Range(10, 13);
    if (i < 50) return Engine::Random::Range(8, 10);
    if (i < 100) return Engine::Random::Range(5, 8);
    return Engine::Random::Range(0, 5);
}

void UpdatePlayerRank(RankData& data) {
    data.player.rank = RankHelper::Score2Index(data, data.player.score);
}

}  // namespace

void RankHelper::CheckNewWeek() {
    auto& manager = DataManager::I();
    if (CheckNewWeek(manager.RankData, Engine::DateTime::Now(), manager.SettingsData.currentLanguage))
        SaveRankData();
}

bool RankHelper::OnGameWin(int level) {
    auto& manager = DataManager::I();
    // Only the record in memory changes here; true means the win counted.
    return OnGameWin(manager.RankData, Engine::DateTime::Now(), manager.SettingsData.currentLanguage, level);
}

void RankHelper::UpdateRankData() {
    RankData& data = DataManager::I().RankData;
    const int hours = data.hoursInWeek;
    const int rank = data.player.rank;
    UpdateRankData(data, Engine::DateTime::Now());
    // Opponents only move when hours passed; an update within the same hour writes nothing new, and
    // writing the 999 opponents again would cost a few milliseconds on every opening.
    if (data.hoursInWeek != hours || data.player.rank != rank) SaveRankData();
}

int RankHelper::Score2Index(int score) {
    return Score2Index(DataManager::I().RankData, score);
}

RankData::RankReward& RankHelper::RankReward() {
    return DataManager::I().RankData.rankReward;
}

void RankHelper::SaveRankData() {
    DataManager::SaveData(DataManager::I().RankData);
}

bool RankHelper::IsNewWeek(const RankData& data, Engine::DateTime now) {
    // Only a later Monday starts a week, so a clock set back keeps the current ladder.
    return data.week < GetMondayTicks(now);
}

bool RankHelper::CheckNewWeek(RankData& data, Engine::DateTime now, int language) {
    if (!IsNewWeek(data, now)) return false;
    // Must run before the new ladder is made, which wipes the scores the place is read from. A
    // place without coins leaves an earlier reward as it was.
    if (auto reward = TryGetLastWeekReward(data); reward && reward->coin > 0) data.rankReward = *reward;
    GenerateNewRankData(data, now, language);
    return true;
}

void RankHelper::OnGameWin(RankData& data, Engine::DateTime now, int language) {
    CheckNewWeek(data, now, language);
    if (data.player.score < std::numeric_limits<int>::max()) ++data.player.score;
}

bool RankHelper::OnGameWin(RankData& data, Engine::DateTime now, int language, int level) {
    // With level 12 counted last, winning 12 again adds nothing and 13 adds a point. A new week
    // does not reset lastLevelCounted.
    if (level <= data.lastLevelCounted) {
        // A new week still starts, so the ladder shown is this week's.
        CheckNewWeek(data, now, language);
        return false;
    }
    OnGameWin(data, now, language);
    data.lastLevelCounted = level;
    return true;
}

void RankHelper::GenerateNewRankData(RankData& data, Engine::DateTime now, int language) {
    data.week = GetMondayTicks(now);
    const int h = HoursSinceMonday(now);
    // Stored because the scores below already include these h hours, so UpdateRankData adds only
    // later ones. At h = 10 the first opponent starts between 25.44 and 26.6.
    data.hoursInWeek = h;
    data.player = {kDefaultPlayerName, 0, NpcGenerator::ParseLanguageEnum(language), 0};
    NpcGenerator::ReloadEmptyTables();
    data.npcs.clear();
    data.npcs.reserve(kNpcCount);
    for (int i = 0; i < kNpcCount; ++i) {
        RankData::Npc npc = NpcGenerator::GenerateNpc();
        // The bottom opponent stays at 0 so the player is never last.
        npc.score = i == kNpcCount - 1
                        ? 0.0f
                        : static_cast<float>(BaseScore(i)) + GetDelta(i) * static_cast<float>(h);
        data.npcs.push_back(std::move(npc));
    }
    SortNpc(data.npcs);
}

void RankHelper::UpdateRankData(RankData& data, Engine::DateTime now) {
    const int h = HoursSinceMonday(now);
    // A damaged negative count would otherwise move everyone by years at once.
    const int d = h - std::max(data.hoursInWeek, 0);
    data.hoursInWeek = h;
    if (d > 0) {
        // Here i is the place before this move, so leaders gain faster than those below; sorting
        // inside the loop would change the rates midway.
        for (std::size_t i = 0; i < data.npcs.size(); ++i) {
            float& score = data.npcs[i].score;
            // Kept well inside an int so the whole part stays defined and the record stays loadable.
            score = std::min(score + GetDelta(static_cast<int>(i)) * static_cast<float>(d), kMaxNpcScore);
        }
        SortNpc(data.npcs);
    }
    UpdatePlayerRank(data);
}

int RankHelper::Score2Index(const RankData& data, int score) {
    int above = 0;
    for (const auto& npc : data.npcs) {
        // A tie goes to the player: against 20, 18, 18 and 15, a score of 18 gives 1, which is
        // second place.
        if (npc.GetScore() <= score) break;
        ++above;
    }
    return above;
}

std::optional<RankData::RankReward> RankHelper::TryGetLastWeekReward(const RankData& data) {
    if (data.npcs.empty()) return std::nullopt;
    const int place = Score2Index(data, data.player.score) + 1;
    return RankData::RankReward{true, place, GetReward(place)};
}

int RankHelper::GetReward(int place) {
    if (place < 1) return 0;
    // Places 1, 2 and 3 give 3000, 2500 and 2000.
    if (place <= 3) return 3500 - 500 * place;
    if (place <= 10) return 1500;
    if (place <= 50) return 1000;
    if (place <= 100) return 500;
    return 0;
}

float RankHelper::GetDelta(int i) {
    const float x = static_cast<float>(i);
    // Points an hour by position: 1.16 at 0, 0.875 at 50, 0.59 at 100, then falling to 0 at 1000.
    // Both halves meet at 100, so the rate has no jump there.
    const float linear =
        i < 100 ? 1.16f + (0.59f - 1.16f) * x / 100.0f : 0.59f * (1.0f - (x - 100.0f) / 900.0f);
    // A longer ladder from an edited record would go below zero past position 1000: scores only grow.
    return std::max(linear, 0.0f) * Engine::Random::Range(0.9f, 1.0f);
}

std::int64_t RankHelper::GetMondayTicks(Engine::DateTime now) {
    return Daily::DateDataHelper::GetMondayTicks(now);
}

int RankHelper::HoursSinceMonday(Engine::DateTime now) {
    // The division drops the part hour, so 25.5 hours give 25 and opponents wait for the next full
    // hour.
    return static_cast<int>((now.Ticks() - GetMondayTicks(now)) / Engine::TimeSpan::kTicksPerHour);
}

}  // namespace Tarnwick::Rank
