#pragma once
// InterAdWhere: the place that asks for an interstitial. Its name goes to analytics with every shown
// interstitial, so the names are part of the event data and must not change.
#include <cstdint>
#include <string>

namespace Tarnwick::Manager {

enum class InterAdWhere : std::int32_t {
    game_end = 0,
    restart = 1,
    daily_end = 2,
    daily_back = 3,
    daily_restart = 4,
};

// The analytics name of where; an unknown value gives its number, so a bad cast still reports.
inline std::string InterAdWhereName(InterAdWhere where) {
    switch (where) {
        case InterAdWhere::game_end:
            return "game_end";
        case InterAdWhere::restart:
            return "restart";
        case InterAdWhere::daily_end:
            return "daily_end";
        case InterAdWhere::daily_back:
            return "daily_back";
        case InterAdWhere::daily_restart:
            return "daily_restart";
    }
    return std::to_string(static_cast<std::int32_t>(where));
}

}  // namespace Tarnwick::Manager
