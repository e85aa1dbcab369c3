#pragma once
// EndScreenRewardEnum: what the level end screen's gift paid out this time (nothing until it is opened).
namespace Tarnwick::UI::UIForms {

enum class EndScreenRewardEnum : int {
    NoRewards = 0,
    NewSkin = 1,
    UndoX5 = 2,
    AddPipesX2 = 3,
};

}  // namespace Tarnwick::UI::UIForms
