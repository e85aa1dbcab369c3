/*
 * Handles a press on the extra-bottle prop. With stock left, it adds the bottle, spends one and
 * marks the level as served; with none left, it offers an advert that only refills the stock, so
 * the bottle itself takes another press.
 */
#include "board/props/AddPipeBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

void AddPipeBtn::OnBtnClicked() {
    if (!UIForms::GameUIForm::CurrentPlay().CheckCanUseTool()) return;
    if (UIForms::GameUIForm::CurrentPlay().PipeAdded()) {
        ShowMsg("hint_addpipe");
        return;
    }
    UIForms::GameUIForm::CurrentPlay().KillBlink(true);
    if (PropUse::User().addPipe > 0) {
        PropUse::ReportUse("bottle");
        // The lifted bottle is put down before the board is laid out again for the larger count.
        UIForms::GameUIForm::CurrentPlay().TryCancelSelectedPipe();
        UIForms::GameUIForm::CurrentPlay().AddNewEmptyPipe();
        UIForms::GameUIForm::CurrentPlay().RangePipes();
        ChangeCount(-1);
        UIForms::GameUIForm::CurrentPlay().SetPipeAdded(true);
        return;
    }
    // The reward may arrive after the button is gone. The weak reference tells: a live button also
    // refreshes its badge, otherwise the stock is raised directly, so the reward is not lost.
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
