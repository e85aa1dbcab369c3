#pragma once
// UIFormTypeEnum: how a form is shown. A page hides every other form; a pop-up leaves the forms under
// it as they are.
#include <cstdint>

namespace Tarnwick::UI {

enum class UIFormTypeEnum : std::int32_t {
    Default = 0,  // a page
    PopUp = 1,
};

}  // namespace Tarnwick::UI
