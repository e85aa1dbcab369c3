#pragma once
// UIRootEnum: the screen roots a form can hang under. Each root object of the form manager's template
// is named exactly after one of these names, which is how the manager tells them apart.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwick::UI {

enum class UIRootEnum : std::int32_t {
    SafeArea = 0,        // fitted to the device's safe area
    Background = 1,      // background content; no screen is made here
    FullScreenArea = 2,  // the whole screen
};

inline constexpr std::array<std::string_view, 3> kUIRootNames{"SafeArea", "Background", "FullScreenArea"};

inline std::string_view UIRootName(UIRootEnum root) {
    return kUIRootNames[static_cast<std::size_t>(root)];
}

// The root a name stands for; nothing for a name that is not one of the three.
inline std::optional<UIRootEnum> ParseUIRoot(std::string_view name) {
    for (std::size_t i = 0; i < kUIRootNames.size(); ++i)
        if (kUIRootNames[i] == name) return static_cast<UIRootEnum>(i);
    return std::nullopt;
}

}  // namespace Tarnwick::UI
