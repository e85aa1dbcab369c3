#pragma once
// ShowAnswerBtn: in the daily challenge, replays the level's stored solution on the answer page. The
// replay is unlocked for the level by one rewarded advert; after that the badge goes and the button
// opens the replay at once.
#include "board/props/PropBtn.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

class ShowAnswerBtn : public PropBtn {
    ENGINE_COMPONENT(ShowAnswerBtn)
  public:
    void OnBtnClicked() override;
    void UpdateBtn() override;
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn
