/*
 * Shows one newly won item as a card that rises, turns over and waits to be claimed. The page's
 * data names the item's view in the shop; each showing makes a fresh copy of it under the reward
 * holder and leaves the original alone. One sequence drives card, sound, halo fade and button,
 * while a separate tween spins the halo. Claiming closes the page first, then asks the play to
 * scroll the shop to the original item.
 */
#include "board/end/ClaimRewardUIForm.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "settings/audio/AudioManager.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/effects/EndScreenTimeline.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {
using Engine::Ease;
using Engine::Tweens;
using Kind = EndSreen::IEndScreenPlay::ShopItemKind;

// The card starts at -1300 and rises to 140, a way of 1440 units, in the first 0.3 s of the
// sequence.
constexpr glm::vec3 kRewardStart{0.0f, -1300.0f, 0.0f};
constexpr float kRewardY = 140.0f;
}  // namespace

// The copied pointers still lead into the source form until RemapReferences has run. The halo's
// fade group is not copied, as Awake finds it again.
ClaimRewardUIForm::ClaimRewardUIForm(const ClaimRewardUIForm& other)
    : FadeUIForm(other),
      reward(other.reward),
      btnClaim(other.btnClaim),
      halo(other.halo),
      txtTitle(other.txtTitle) {}

// Covers the same four fields as the copy constructor; a new template reference has to be added in
// both places.
void ClaimRewardUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(reward);
    map.Remap(btnClaim);
    map.Remap(halo);
    map.Remap(txtTitle);
}

void ClaimRewardUIForm::Awake() {
    FadeUIForm::Awake();
    if (halo != nullptr) {
        // The template names just the halo object, so its fade group is looked up here and added
        // when there is none.
        cgHalo = halo->GetComponent<Engine::CanvasGroup>();
        if (cgHalo == nullptr) cgHalo = halo->AddComponent<Engine::CanvasGroup>();
    }
    if (reward == nullptr) Engine::Log::Warning("ClaimRewardUIForm: the template has no reward holder");
    if (btnClaim == nullptr) {
        Engine::Log::Warning("ClaimRewardUIForm: the template has no btnClaim; the back key still claims");
        return;
    }
    // The listener holds a reference it can test, not a bare pointer, so a click after the form is
    // gone does nothing.
    Engine::Ref<ClaimRewardUIForm> self(this);
    btnClaim->onClick.AddListener([self] {
        if (ClaimRewardUIForm* form = self.Get()) form->OnClaimClicked();
    });
}

// any_cast matches the exact stored type. A caller must store an Engine::Object*, a Showing or an
// Engine::Component*; a pointer to a derived component such as a Button* matches none of them and
// gives null, as empty data does.
Engine::Object* ClaimRewardUIForm::ItemFromData() const {
    if (const auto* object = std::any_cast<Engine::Object*>(&Data)) return *object;
    if (const auto* showing = std::any_cast<Showing>(&Data)) return showing->item;
    if (const auto* component = std::any_cast<Engine::Component*>(&Data))
        return *component != nullptr ? &(*component)->GetObject() : nullptr;
    return nullptr;
}

// Resolved anew on each call and not kept in the form, so it follows the current data. Without a
// Showing an empty value is handed on.
EndSreen::IEndScreenPlay& ClaimRewardUIForm::Play() const {
    EndSreen::IEndScreenPlay* held = nullptr;
    const auto* showing = std::any_cast<Showing>(&Data);
    return EndSreen::IEndScreenPlay::Handed(showing != nullptr ? std::any(showing->play) : std::any(), held);
}

void ClaimRewardUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    // The form can be shown again, so the copy from the last showing goes first.
    if (item != nullptr) {
        item->Destroy();
        item = nullptr;
    }
    Engine::Object* source = ItemFromData();
    if (source == nullptr && Data.has_value())
        Engine::Log::Warning("ClaimRewardUIForm: the data is not an item view; nothing to show");
    if (source != nullptr && reward != nullptr) {
        item = Engine::Object::Instantiate(*source, reward, source->Rect().Position());
        item->Rect().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The copy may carry the shop's selected look, so it is cleared on the copy and not on the
        // original.
        Play().DeselectShopItem(*item);
        // Hidden until the card stands edge-on, when the sequence switches it on.
        item->SetActive(false);
    }
    if (cgHalo != nullptr) cgHalo->SetAlpha(0.0f);
    if (txtTitle != nullptr) {
        // Asks about the original, as OnClaimClicked does. Without a description the heading falls
        // back to "new_item".
        const auto info = source != nullptr ? Play().DescribeShopItem(*source) : std::nullopt;
        txtTitle->SetKey(!info ? "new_item" : info->kind == Kind::PipeSkin ? "new_skin" : "new_background");
    }

    // A showing that begins while the last one still runs would otherwise have two sequences
    // moving the same card.
    rewardSq.Kill();
    haloTween.Kill();
    Engine::Ref<ClaimRewardUIForm> self(this);
    rewardSq = Engine::Sequence::Create();
    rewardSq.SetTarget(this);
    if (reward != nullptr) {
        Engine::RectTransform& rect = reward->Rect();
        rect.SetLocalPosition(kRewardStart);
        rect.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // Rise until 0.3 s, rest until 0.6 s, then the sound; the turn to 90 degrees ends at 0.8 s
        // and the turn back at 1.0 s.
        rewardSq.Append(Tweens::LocalMoveY(rect, kRewardY, 0.3f)).AppendInterval(0.3f).AppendCallback([] {
            Manager::AudioManager::I().PlaySe(Utility::AudioClipEnum::sfx_reward_1);
        });
        // Half a turn hides the card's edge; the item appears on it as it turns back.
        rewardSq.Append(Tweens::LocalRotate(rect, {0.0f, 90.0f, 0.0f}, 0.2f));
        if (cgHalo != nullptr) rewardSq.Join(Tweens::Fade(*cgHalo, 1.0f, 0.2f));
        rewardSq.AppendCallback([self] {
            if (ClaimRewardUIForm* form = self.Get())
                if (form->item != nullptr) form->item->SetActive(true);
        });
        rewardSq.Append(Tweens::LocalRotate(rect, {0.0f, 0.0f, 0.0f}, 0.2f));
    }
    // Inserted after the appends, which would otherwise queue behind it.
    if (btnClaim != nullptr) {
        btnClaim->Rect().SetLocalScale({0.0f, 0.0f, 0.0f});
        // Starts with the sound and the first turn at 0.6 s and ends at 1.1 s, a little after the
        // card has settled. Without a reward holder it is the sequence's one step.
        rewardSq.Insert(0.6f, Tweens::Scale(btnClaim->Rect(), 1.0f, 0.5f).SetEase(Ease::OutBack));
    }
    if (halo != nullptr) {
        halo->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        haloTween = EndSreen::EndScreenTimeline::SpinHalo(halo);
    }
    // Called last, when the item, the heading and the starting poses are in place for the page's
    // own opening.
    FadeUIForm::OnAnimationIn();
}

void ClaimRewardUIForm::OnClaimClicked() {
    // A second tap while the page fades out must not scroll the shop twice.
    if (!IsOnShow) return;
    haloTween.Kill();
    Manager::UIManager& manager = Manager::UIManager::I();
    // The manager closes the form on top; when this page is not that form, it hides itself so that
    // no other page is closed instead.
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
    // The data is read after the page has closed, so closing must leave it in place. An item the
    // play cannot describe closes the page without scrolling.
    if (Engine::Object* source = ItemFromData())
        if (auto info = Play().DescribeShopItem(*source)) Play().ScrollShopTo(*info);
}

// Stops both animations with the page; the halo's spin in particular is separate from the sequence
// and needs its own call.
void ClaimRewardUIForm::OnDisable() {
    FadeUIForm::OnDisable();
    rewardSq.Kill(true);
    haloTween.Kill();
}

}  // namespace Tarnwick::UI::UIForms
