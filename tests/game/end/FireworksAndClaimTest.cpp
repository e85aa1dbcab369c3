// The shared fireworks (a burst every 1.5 s at a random point of the screen, drawn at the asked order,
// stopped without cutting bursts short) and the claim page (the drawn item's copy rises and turns
// over, Claim or the back key close the page and bring the shop to the item).
#include "EndTestRig.h"
#include "board/end/ClaimRewardUIForm.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "ui/effects/FireworkHandler.h"

namespace EndTest {
namespace {

using Tarnwick::UI::FireworkHandler;
using Tarnwick::UI::UIForms::ClaimRewardUIForm;

class Fireworks : public Rig {};

TEST_F(Fireworks, BurstEveryOneAndAHalfSecondsInsideTheScreenUntilStopped) {
    FireworkHandler* fireworks = M().GetHandler<FireworkHandler>();
    ASSERT_NE(fireworks, nullptr);
    ASSERT_NE(fireworks->Firework, nullptr);
    fireworks->PlayFireWorks(42);
    EXPECT_EQ(fireworks->canvas->SortingOrder(), 42);
    EXPECT_TRUE(fireworks->canvas->OverrideSorting());
    // The opening volley goes off with the victory sound's notes, before the loop's first burst.
    Seconds(0.45f);
    EXPECT_EQ(fireworks->BurstCount(), 0);
    EXPECT_EQ(fireworks->VolleyBurstCount(), 5);
    EXPECT_GT(fireworks->Firework->ParticleCount(), 300) << "the volleys' bursts share the sky";
    for (int burst = 1; burst <= 4; ++burst) {
        Seconds(burst == 1 ? 0.1f : 1.5f);
        EXPECT_EQ(fireworks->BurstCount(), burst);
        const glm::vec3 at = fireworks->Firework->Rect().LocalPosition();
        EXPECT_GE(at.x, -540.0f);
        EXPECT_LT(at.x, 540.0f);
        EXPECT_GE(at.y, -960.0f);
        EXPECT_LT(at.y, 960.0f);
        EXPECT_EQ(at.x, std::floor(at.x));  // whole reference pixels
    }
    EXPECT_GT(fireworks->Firework->ParticleCount(), 0);

    fireworks->StopFireWorks();
    EXPECT_FALSE(fireworks->Playing());
    EXPECT_GT(fireworks->Firework->ParticleCount(), 0);  // the burst in the air finishes
    Seconds(3.0f);
    EXPECT_EQ(fireworks->BurstCount(), 4);
    EXPECT_EQ(fireworks->VolleyBurstCount(), 7);
    EXPECT_EQ(fireworks->Firework->ParticleCount(), 0);

    // Playing again restarts the loop rather than adding a second one.
    fireworks->PlayFireWorks(5);
    fireworks->PlayFireWorks(6);
    Seconds(0.55f);
    EXPECT_EQ(fireworks->BurstCount(), 5);
    EXPECT_EQ(fireworks->canvas->SortingOrder(), 6);
}

TEST_F(Fireworks, AHandlerWithoutItsEffectMakesAPlainOne) {
    Engine::Object* host = Engine::Object::Create("Host");
    auto* handler = host->AddComponent<FireworkHandler>();
    EXPECT_TRUE(Logged("FireworkHandler: no Firework"));
    ASSERT_NE(handler->Firework, nullptr);
    handler->PlayFireWorks(3);
    Seconds(0.6f);
    EXPECT_EQ(handler->BurstCount(), 1);
    EXPECT_GT(handler->Firework->ParticleCount(), 0);
}

class ClaimPage : public Rig {
  protected:
    void SetUp() override {
        Rig::SetUp();
        describe = [](Engine::Object& view) -> std::optional<Services::ShopItemInfo> {
            if (view.Name() != "Tile") return std::nullopt;
            return Services::ShopItemInfo{Services::ShopItemKind::Background, 4};
        };
        deselect = [this](Engine::Object& view) { deselected.push_back(&view); };
        tile = Engine::Object::CreateWith<Engine::Image>("Tile");
        tile->Rect().SetLocalPosition({300.0f, -500.0f, 0.0f});
    }
    // An item view goes with the rig's play, so the test answers which item it shows.
    ClaimRewardUIForm* Open(std::any data) {
        if (auto* const* item = std::any_cast<Engine::Object*>(&data))
            data = ClaimRewardUIForm::Showing{*item, &play};
        return M().ShowUIForm<ClaimRewardUIForm>(UIFormTypeEnum::Default, UIRootEnum::FullScreenArea,
                                                 std::move(data));
    }
    Engine::Object* tile = nullptr;
    std::vector<Engine::Object*> deselected;
};

TEST_F(ClaimPage, TheItemRisesTurnsOverAndWaitsForClaim) {
    ClaimRewardUIForm* form = Open(std::any(tile));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->item, nullptr);
    EXPECT_EQ(form->item->Parent(), form->reward);
    EXPECT_EQ(form->item->Rect().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(deselected, std::vector<Engine::Object*>{form->item});
    EXPECT_FALSE(form->item->ActiveSelf());
    EXPECT_EQ(form->reward->Rect().LocalPosition().y, -1300.0f);
    EXPECT_EQ(form->btnClaim->Rect().LocalScale().x, 0.0f);
    EXPECT_EQ(form->cgHalo->Alpha(), 0.0f);

    Seconds(0.35f);
    EXPECT_FLOAT_EQ(form->reward->Rect().LocalPosition().y, 140.0f);
    Seconds(0.38f);  // 0.73 s: turning edge-on, the halo fading in
    EXPECT_FALSE(form->item->ActiveSelf());
    EXPECT_GT(form->cgHalo->Alpha(), 0.0f);
    Seconds(0.12f);  // 0.85 s: turning back with the item on it
    EXPECT_TRUE(form->item->ActiveSelf());
    EXPECT_FLOAT_EQ(form->cgHalo->Alpha(), 1.0f);
    Seconds(0.35f);
    EXPECT_NEAR(form->reward->Rect().LocalEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(form->btnClaim->Rect().LocalScale().x, 1.0f);
    EXPECT_TRUE(form->haloTween.IsActive());
    EXPECT_TRUE(tile->ActiveSelf());  // the shop's own tile is untouched

    form->OnClaimClicked();
    form->OnClaimClicked();  // a second tap as it fades
    EXPECT_FALSE(form->haloTween.IsActive());
    ASSERT_EQ(calls.scrolls.size(), 1u);
    EXPECT_EQ(calls.scrolls[0].kind, Services::ShopItemKind::Background);
    EXPECT_EQ(calls.scrolls[0].id, 4);
    Seconds(0.3f);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(form->GetObject().ActiveSelf());
}

TEST_F(ClaimPage, TheBackKeyClaimsAndAShowingReplacesTheLastCopy) {
    ClaimRewardUIForm* form = Open(std::any(tile));
    Engine::Object* first = form->item;
    Seconds(1.3f);
    Engine::InputSystem::Of(*scene).KeyDown(Engine::Key::Escape);
    Engine::InputSystem::Of(*scene).KeyUp(Engine::Key::Escape);
    scene->StepFrames(1);
    EXPECT_EQ(calls.scrolls.size(), 1u);
    Seconds(0.3f);

    // Shown again as a component of the item: one copy, the new one.
    Engine::Component* view = tile->GetComponent<Engine::Image>();
    form = Open(std::any(view));
    Seconds(0.1f);
    EXPECT_NE(form->item, first);
    EXPECT_EQ(form->reward->ChildCount(), 1);  // the one copy
}

TEST_F(ClaimPage, DataThatIsNoItemShowsNothingAndStillCloses) {
    ClaimRewardUIForm* form = Open(std::any(17));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->item, nullptr);
    EXPECT_TRUE(Logged("ClaimRewardUIForm: the data is not an item view"));
    Seconds(1.3f);
    form->OnClaimClicked();
    EXPECT_TRUE(calls.scrolls.empty());
    Seconds(0.3f);
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace EndTest
