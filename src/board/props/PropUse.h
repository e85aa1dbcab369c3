#pragma once
// PropUse: what the prop buttons share beyond the badge: the player's record, the mode of the level,
// the analytics names of a use and of an advert refill, and paying with a rewarded advert.
#include <functional>
#include <string>

#include "data/records/UserData.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

struct PropUse {
    static Data::UserData& User();
    static bool IsDaily();
    // The analytics use event: "undo" in normal mode, "daily_undo" with the date in the daily one.
    static void ReportUse(const std::string& name);
    // The advert refill's event name: name, or "daily_" + name in the daily challenge.
    static std::string RewardName(const std::string& name);
    // A rewarded advert when one is loaded (reward runs when it pays), else the "hint_noad" message.
    static void PayWithAdvert(std::function<void()> reward);
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn
