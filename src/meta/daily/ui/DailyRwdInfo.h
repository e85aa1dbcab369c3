#pragma once
// DailyRwdInfo: what the trophy info pop-up is told about one trophy mark: its reward, the month's
// wins it needs and how many of the reward it gives.
#include "meta/daily/ui/RwdType.h"

namespace Tarnwick::UI::UIForms {

struct DailyRwdInfo {
    RwdType type = RwdType::Coins;
    int req = 0;
    int amount = 0;

    bool operator==(const DailyRwdInfo&) const = default;
};

}  // namespace Tarnwick::UI::UIForms
