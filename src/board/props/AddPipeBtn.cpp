/*
 * Handles a tap on the extra-bottle button, refusing it when the board accepts no tools or the
 * level already has its extra bottle. With stock, the bottle goes in at once; without it, an
 * advert only tops up the stock and the player taps again.
 */
#include "board/props/AddPipeBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameScreenLinks.h"
#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

using UIForms::GameScreenLinks;

void AddPipeBtn::OnBtnClicked() {
    if (!GameScreenLinks::checkCanUseTool()) return;
    if (GameScreenLinks::pipeAdded()) {
        ShowMsg("hint_addpipe");
        return;
    }
    GameScreenLinks::killBlink(true);
    if (PropUse::User().addPipe > 0) {
        PropUse::ReportUse("bottle");
        GameScreenLinks::tryCancelSelectedPipe();
        GameScreenLinks::addNewEmptyPipe();
        GameScreenLinks::rangePipes();
        ChangeCount(-1);
        // Set only on this path, so an advert refill does not use up the level's one extra bottle.
        GameScreenLinks::setPipeAdded(true);
        return;
    }
    Engine::Ref<AddPipeBtn> self(this);
    const std::string name = PropUse::RewardName("bottle");
    PropUse::PayWithAdvert([self, name] {
        Manager::AnalyticsManager::I().OnRewardShow(name);
        if (AddPipeBtn* button = self.Get())
            button->ChangeCount(kAdRefill);
        else
            PropUse::User().addPipe += kAdRefill;
    });
}

void AddPipeBtn::UpdateBtn() {
    ShowBadge(PropUse::User().addPipe);
}

void AddPipeBtn::ChangeCount(int count) {
    PropUse::User().addPipe += count;
    UpdateBtn();
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
