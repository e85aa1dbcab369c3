/*
 * Gives the climb its fallbacks: the shop's own guide answer, and one shared static play when none
 * was ever handed over.
 */
#include "meta/rank/ui/IRankUpPlay.h"

#include "meta/shop/ShopUtils.h"
#include "ui/forms/HandedPlay.h"

namespace Tarnwick::UI::UIForms {

bool IRankUpPlay::CanShowGuide() const {
    return Utility::ShopUtils::CanShowGuide();
}

IRankUpPlay& IRankUpPlay::Handed(const std::any& data, IRankUpPlay*& held) {
    static IRankUpPlay none;
    return UI::HandedPlay(data, held, none);
}

}  // namespace Tarnwick::UI::UIForms
