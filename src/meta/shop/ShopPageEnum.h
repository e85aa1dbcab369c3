#pragma once
// ShopPageEnum: the two tabs of the shop.
namespace Tarnwick::UI::UIForms {

enum class ShopPageEnum { PipeSkins = 0, Backgrounds = 1 };

}  // namespace Tarnwick::UI::UIForms
