/*
 * Turns a sound effect into its name by using its value as an index into a fixed table, so the
 * table must keep the enum's order.
 */
#include "context/AudioClipEnum.h"

#include <array>
#include <string_view>

namespace Tarnwick::Utility {

std::string ToString(AudioClipEnum clip) {
    // A surplus name would not compile, but a forgotten one would leave an empty string at the
    // end.
    static constexpr std::array<std::string_view, kAudioClipCount> kNames{
        "sfx_button_click_1",   "sfx_pipe_completed_1", "sfx_pour_1",           "sfx_pour_2",
        "sfx_pour_3",           "sfx_victory_1",        "sfx_collect_coins_1",  "sfx_reward_1",
        "sfx_dc_alarm",         "sfx_dc_beep",          "sfx_dc_failed",        "sfx_pour_refused",
        "sfx_pipe_completed_2", "sfx_pipe_completed_3", "sfx_pipe_completed_4", "sfx_pipe_completed_5",
        "sfx_pipe_completed_6", "sfx_pipe_completed_7",
    };
    const int value = static_cast<int>(clip);
    if (value < 0 || value >= kAudioClipCount) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace Tarnwick::Utility
