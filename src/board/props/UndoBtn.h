#pragma once
// UndoBtn: takes back the last pour, spending one undo from the player's stock; an empty stock is
// refilled by five through a rewarded advert (the player then taps again to use it).
#include "board/props/PropBtn.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

class UndoBtn : public PropBtn {
    ENGINE_COMPONENT(UndoBtn)
  public:
    static constexpr int kAdRefill = 5;

    void OnBtnClicked() override;
    void UpdateBtn() override;
    // Adds count (negative to spend) to UserData.undo and refreshes the badge.
    void ChangeCount(int count);
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn
