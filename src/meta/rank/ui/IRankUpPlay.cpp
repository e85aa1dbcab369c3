#include "meta/rank/ui/IRankUpPlay.h"

#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

bool IRankUpPlay::CanShowGuide() const {
    return Utility::ShopUtils::CanShowGuide();
}

IRankUpPlay& IRankUpPlay::Handed(const std::any& data, IRankUpPlay*& held) {
    if (const auto* handed = std::any_cast<IRankUpPlay*>(&data); handed != nullptr && *handed != nullptr)
        held = *handed;
    static IRankUpPlay none;
    return held != nullptr ? *held : none;
}

}  // namespace Tarnwick::UI::UIForms
