#pragma once
// RankData: the weekly ladder: the Monday (in ticks) its week starts, the hours counted so far, the
// player's entry, the generated opponents (highest score first) and last week's reward waiting to be
// collected, and the last numbered level whose win the ladder counted (each level counts once, also
// when a crash makes the player win it again). A new record is all zero and empty; the ladder fills
// it when a week starts.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Data {

struct RankData {
    static constexpr std::string_view kRecordName = "RankData";

    struct Npc {
        std::string name;
        float score = 0.0f;
        std::string country;

        // Scores grow in fractions; everything shown or compared uses the whole part.
        int GetScore() const { return static_cast<int>(score); }
        bool operator==(const Npc&) const = default;
    };

    struct Player {
        std::string name;
        int score = 0;
        std::string country;
        // Opponents above the player: the 0-based place.
        int rank = 0;
        bool operator==(const Player&) const = default;
    };

    struct RankReward {
        bool canGet = false;
        // 1-based place the reward was earned for.
        int rank = 0;
        int coin = 0;
        bool operator==(const RankReward&) const = default;
    };

    std::int64_t week = 0;
    int hoursInWeek = 0;
    Player player;
    std::vector<Npc> npcs;
    RankReward rankReward;
    // 0: none yet. Kept across weeks: level numbers only grow.
    int lastLevelCounted = 0;

    bool operator==(const RankData&) const = default;
};

void to_json(nlohmann::json& out, const RankData::Npc& npc);
void from_json(const nlohmann::json& in, RankData::Npc& npc);
void to_json(nlohmann::json& out, const RankData::Player& player);
void from_json(const nlohmann::json& in, RankData::Player& player);
void to_json(nlohmann::json& out, const RankData::RankReward& reward);
void from_json(const nlohmann::json& in, RankData::RankReward& reward);
void to_json(nlohmann::json& out, const RankData& data);
void from_json(const nlohmann::json& in, RankData& data);

}  // namespace Tarnwick::Data
