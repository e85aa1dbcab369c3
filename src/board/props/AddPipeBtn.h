#pragma once
// AddPipeBtn: adds one extra empty bottle to the level (at most one per level), spending one from the
// player's stock; an empty stock is refilled by one through a rewarded advert.
#include "board/props/PropBtn.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

class AddPipeBtn : public PropBtn {
    ENGINE_COMPONENT(AddPipeBtn)
  public:
    static constexpr int kAdRefill = 1;

    void OnBtnClicked() override;
    void UpdateBtn() override;
    // Adds count (negative to spend) to UserData.addPipe and refreshes the badge.
    void ChangeCount(int count);
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn
