#pragma once
// AudioClipEnum: the game's sound effects: the eleven of the game's first look, then the refused pour
// and the completion chime's higher notes. A value's name is its clip's name in the asset package
// ("AudioClips_sfx_pour_2").
#include <string>

namespace Tarnwick::Utility {

enum class AudioClipEnum : int {
    sfx_button_click_1 = 0,
    sfx_pipe_completed_1,
    sfx_pour_1,
    sfx_pour_2,
    sfx_pour_3,
    sfx_victory_1,
    sfx_collect_coins_1,
    sfx_reward_1,
    sfx_dc_alarm,
    sfx_dc_beep,
    sfx_dc_failed,
    sfx_pour_refused,
    // The chime of the second to seventh bottle completed in a level, a step higher each.
    sfx_pipe_completed_2,
    sfx_pipe_completed_3,
    sfx_pipe_completed_4,
    sfx_pipe_completed_5,
    sfx_pipe_completed_6,
    sfx_pipe_completed_7,
};

inline constexpr int kAudioClipCount = 18;

// The value's name ("sfx_pour_2"); a number outside the list is named by its digits.
std::string ToString(AudioClipEnum clip);

}  // namespace Tarnwick::Utility
