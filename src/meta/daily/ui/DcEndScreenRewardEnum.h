#pragma once
// DcEndScreenRewardEnum: the trophy reward a won day's end screen grants, if any.
namespace Tarnwick::UI::UIForms {

enum class DcEndScreenRewardEnum {
    NoRewards = 0,
    NewSkin = 1,
    NewBackground = 2,
    AddPipesX2 = 3,
    CoinsX500 = 4,
    CoinsX1000 = 5
};

}  // namespace Tarnwick::UI::UIForms
