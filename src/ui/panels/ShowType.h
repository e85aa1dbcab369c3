#pragma once
// ShowType: how a panel is shown over the current one.
#include <cstdint>

namespace Quillon::UI {

enum class ShowType : std::int32_t {
    HideAndShow = 0,  // the current panel hides first; the new one shows when that has ended
    JustShow = 1,     // the new panel shows at once on top; the current one stays visible below
};

}  // namespace Quillon::UI
