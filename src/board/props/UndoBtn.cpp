/*
 * Refuses when there is no pour to take back or tools are barred, then either offers an advert or
 * undoes one pour. With a stock of 0 the advert brings it to 5 and undoes nothing; the next press
 * undoes and leaves 4.
 */
#include "board/props/UndoBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

void UndoBtn::OnBtnClicked() {
    if (UIForms::GameUIForm::CurrentPlay().MoveStackEmpty() ||
        !UIForms::GameUIForm::CurrentPlay().CheckCanUseTool())
        return;
    UIForms::GameUIForm::CurrentPlay().KillBlink(false);
    if (PropUse::User().undo <= 0) {
        Engine::Ref<UndoBtn> self(this);
        const std::string name = PropUse::RewardName("undo");
        PropUse::PayWithAdvert([self, name] {
            Manager::AnalyticsManager::I().OnRewardShow(name);
            // The player watched the advert: the refill is theirs even if the screen went meanwhile.
            if (UndoBtn* button = self.Get())
                button->ChangeCount(kAdRefill);
            else
                PropUse::User().undo += kAdRefill;
        });
        return;
    }
    // Reached only with at least one undo in stock. A selected bottle is let go before the pour is
    // popped, and the move count gets back the one move that pour used.
    PropUse::ReportUse("undo");
    UIForms::GameUIForm::CurrentPlay().TryCancelSelectedPipe();
    UIForms::GameUIForm::CurrentPlay().PopMove();
    UIForms::GameUIForm::CurrentPlay().AddMoveLeft(1);
    ChangeCount(-1);
}

void UndoBtn::UpdateBtn() {
    ShowBadge(PropUse::User().undo);
}

void UndoBtn::ChangeCount(int count) {
    PropUse::User().undo += count;
    UpdateBtn();
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
