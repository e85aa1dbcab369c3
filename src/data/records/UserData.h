#pragma once
// UserData: the player's progress and belongings: the next numbered level, the props owned, the gift
// bar, the coin balance and two one-time flags. A new player starts with the values below.
#include <nlohmann/json.hpp>
#include <string_view>

namespace Tarnwick::Data {

struct UserData {
    static constexpr std::string_view kRecordName = "UserData";
    // Far beyond any player, and far enough from the top of an int that counting on never overflows.
    static constexpr int kMaxLevel = 1'000'000'000;
    static constexpr int kMaxStock = 1'000'000'000;

    int level = 1;
    int undo = 5;
    int addPipe = 2;
    int tap = 2;
    int hint = 5;
    float giftPercent = 0.0f;
    int coins = 0;
    // While set, the rating prompt is not offered.
    bool reviewed = false;
    // The daily challenge unlock message has been shown.
    bool dcUnlocked = false;

    bool operator==(const UserData&) const = default;
};

void to_json(nlohmann::json& out, const UserData& data);
void from_json(const nlohmann::json& in, UserData& data);

}  // namespace Tarnwick::Data
