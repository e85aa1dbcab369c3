/*
 * Shows the waiting weekly reward and pays it once. OnAnimationIn copies place and coins for the
 * labels, OnAnimationInEnd closes the pop-up when nothing waits, and both buttons lead to GetRwds,
 * Double by way of a short delay and an advert. The record's canGet flag, not the form's own
 * copies, decides whether GetRwds pays.
 */
#include "meta/rank/ui/RankRewardUIForm.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "context/GameContext.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/RankScreenLinks.h"
#include "meta/shop/CoinHandler.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void RankRewardUIForm::Awake() {
    FadeUIForm::Awake();
    // The listeners hold a Ref instead of a plain this, so a click that arrives after the form is
    // gone finds null and does nothing.
    Engine::Ref<RankRewardUIForm> self(this);
    if (btnNext != nullptr)
        btnNext->onClick.AddListener([self] {
            if (RankRewardUIForm* form = self.Get()) form->OnNextClick();
        });
    if (btnDouble != nullptr)
        btnDouble->onClick.AddListener([self] {
            if (RankRewardUIForm* form = self.Get()) form->OnDoubleClick();
        });
}

void RankRewardUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    FadeUIForm::OnAnimationIn();
    const auto& reward = Rank::RankHelper::RankReward();
    // These copies feed the labels; GetRwds reads the amount from the record again.
    rank = reward.rank;
    coin = reward.coin;
    if (txtRank != nullptr)
        txtRank->SetText(RankScreenLinks::Text("rank_reward_rank", {std::to_string(rank)}));
    if (txtRwd != nullptr) txtRwd->SetText(RankScreenLinks::Text("rank_reward_rwd", {std::to_string(coin)}));
}

void RankRewardUIForm::OnAnimationInEnd() {
    FadeUIForm::OnAnimationInEnd();
    // Shown a second time over itself, after the first showing paid: there is nothing left to offer.
    if (!Rank::RankHelper::RankReward().canGet) {
        Engine::Log::Info("[rank] no weekly reward waits; the reward pop-up closes");
        CloseIfCurrent();
    }
}

void RankRewardUIForm::CloseIfCurrent() {
    // A tap during the fade-out must not close whatever form is on top by then.
    auto& manager = Manager::UIManager::I();
    if (manager.CurrentUIForm() == this) manager.CloseCurrentForm();
}

void RankRewardUIForm::OnNextClick() {
    GetRwds(false);
}

void RankRewardUIForm::OnDoubleClick() {
    Engine::Ref<RankRewardUIForm> self(this);
    Manager::UIManager::I().DelayToDo(kDoubleDelay, [self] {
        // The form can go away during the delay or while the advert runs, so both callbacks check
        // self anew.
        if (self.Get() == nullptr) return;
        // Without a loaded advert the method leaves the reward waiting, so Next can still collect
        // it.
        if (!GameContext::Ads().IsRewardLoaded()) {
            if (auto* messages = Manager::UIManager::I().PopMsgHandler()) messages->ShowMsgKey("hint_noad");
            return;
        }
        GameContext::Ads().ShowRewardAd([self] {
            if (RankRewardUIForm* form = self.Get()) form->GetRwds(true);
        });
    });
}

void RankRewardUIForm::GetRwds(bool isDouble) {
    auto& reward = Rank::RankHelper::RankReward();
    // A second tap, or an advert's reward after Next already paid, finds nothing waiting.
    if (!reward.canGet) {
        Engine::Log::Info("[rank] the weekly reward was already collected");
        CloseIfCurrent();
        return;
    }
    // A damaged record must neither take coins away nor overflow when doubled.
    const std::int64_t amount = std::clamp<std::int64_t>(reward.coin, 0, std::numeric_limits<int>::max());
    // reward refers to the record itself, so amount has to be read before this line empties it.
    // Saving ahead of the payment means that a stop in between loses the coins rather than paying
    // them twice.
    reward = {};
    Rank::RankHelper::SaveRankData();
    if (isDouble) GameContext::Analytics().OnRewardShow("rank_reward");

    auto& manager = Manager::UIManager::I();
    if (auto* coins = manager.GetHandler<CoinHandler>())
        coins->GenerateCoins(kFlyingCoins, GetObject().Rect().Position());
    // Doubling in 64 bits and then capping keeps the cast below in range: 3000 becomes 6000, while
    // 2000000000 would become 4000000000 and is paid as 2147483647.
    const std::int64_t paid =
        std::min<std::int64_t>(isDouble ? 2 * amount : amount, std::numeric_limits<int>::max());
    coinTween = CoinHandler::CoinChange(static_cast<int>(paid), nullptr);
    manager.CloseCurrentForm();
}

void RankRewardUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnDouble);
    map.Remap(btnNext);
    map.Remap(txtRank);
    map.Remap(txtRwd);
}

}  // namespace Tarnwick::UI::UIForms
