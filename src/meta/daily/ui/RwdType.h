#pragma once
// RwdType: what a monthly trophy gives, in the order of the trophy info pop-up's pictures.
namespace Tarnwick::UI::UIForms {

enum class RwdType { Coins = 0, AddPipe1 = 1, AddPipe2 = 2, PipeTheme = 3, Background = 4 };

}  // namespace Tarnwick::UI::UIForms
