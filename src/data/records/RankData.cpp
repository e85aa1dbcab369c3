/*
 * Converts the weekly ladder to and from JSON, with a pair of functions for each nested type.
 * Reading the ladder reaches the nested readers through RecordJson::Read, so an exception from a
 * single opponent fails the whole record. Wrong kinds throw, while most whole numbers outside
 * their range are pulled back into it.
 */
#include "data/records/RankData.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const RankData::Npc& npc) {
    out = {{"name", npc.name}, {"score", npc.score}, {"country", npc.country}};
}

// The int maximum becomes 2147483648 as a float, so the strict comparison below admits at most
// 2147483520, the next float down, which fits an int.
void from_json(const nlohmann::json& in, RankData::Npc& npc) {
    RecordJson::RequireObject(in, "Npc");
    RecordJson::Read(in, "name", npc.name);
    RecordJson::Read(in, "score", npc.score);
    // GetScore truncates to an int: a score beyond it would be undefined there.
    if (!(std::fabs(npc.score) < static_cast<float>(std::numeric_limits<int>::max())))
        throw std::runtime_error("\"score\" is out of range");
    RecordJson::Read(in, "country", npc.country);
}

void to_json(nlohmann::json& out, const RankData::Player& player) {
    out = {
        {"name", player.name}, {"score", player.score}, {"country", player.country}, {"rank", player.rank}};
}

void from_json(const nlohmann::json& in, RankData::Player& player) {
    RecordJson::RequireObject(in, "Player");
    RecordJson::Read(in, "name", player.name);
    RecordJson::Read(in, "score", player.score);
    RecordJson::Read(in, "country", player.country);
    RecordJson::Read(in, "rank", player.rank);
    // The upper bound is one below the int maximum, so adding 1 to a loaded score still fits.
    RecordJson::Clamp(player.score, 0, std::numeric_limits<int>::max() - 1, "Player", "score");
    RecordJson::Clamp(player.rank, 0, std::numeric_limits<int>::max(), "Player", "rank");
}

void to_json(nlohmann::json& out, const RankData::RankReward& reward) {
    out = {{"canGet", reward.canGet}, {"rank", reward.rank}, {"coin", reward.coin}};
}

void from_json(const nlohmann::json& in, RankData::RankReward& reward) {
    RecordJson::RequireObject(in, "RankReward");
    RecordJson::Read(in, "canGet", reward.canGet);
    RecordJson::Read(in, "rank", reward.rank);
    RecordJson::Read(in, "coin", reward.coin);
    // A stored reward of -50 coins becomes 0, so collecting it cannot lower the balance.
    RecordJson::Clamp(reward.coin, 0, std::numeric_limits<int>::max(), "RankReward", "coin");
}

void to_json(nlohmann::json& out, const RankData& data) {
    out = {
        {"week", data.week}, {"hoursInWeek", data.hoursInWeek}, {"player", data.player},
        {"npcs", data.npcs}, {"rankReward", data.rankReward},   {"lastLevelCounted", data.lastLevelCounted}};
}

void from_json(const nlohmann::json& in, RankData& data) {
    RecordJson::RequireObject(in, RankData::kRecordName);
    RecordJson::Read(in, "week", data.week);
    RecordJson::Read(in, "hoursInWeek", data.hoursInWeek);
    RecordJson::Read(in, "player", data.player);
    // Opponents keep the order of the stored list; nothing here sorts them by score.
    RecordJson::Read(in, "npcs", data.npcs);
    RecordJson::Read(in, "rankReward", data.rankReward);
    RecordJson::Read(in, "lastLevelCounted", data.lastLevelCounted);
    // A week has 168 hours, so a stored 200 becomes 168.
    RecordJson::Clamp(data.hoursInWeek, 0, 24 * 7, RankData::kRecordName, "hoursInWeek");
    RecordJson::Clamp(data.lastLevelCounted, 0, std::numeric_limits<int>::max(), RankData::kRecordName,
                      "lastLevelCounted");
}

}  // namespace Tarnwick::Data
