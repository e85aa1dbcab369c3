// The coin counter rule and the flying coins: the balance moves at once while the label counts, and
// every coin lands on the target and goes back to the pool.
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/shop/ShopTestRig.h"
#include "meta/shop/CoinHandler.h"

namespace ShopTests {
namespace {

using Tarnwick::UI::CoinHandler;

// Each test has its own canvas with one label; the handler is made only by the tests that need
// flying coins.
class CoinHandlerTest : public ShopRig {
  protected:
    void SetUp() override {
        ShopRig::SetUp();
        // The base SetUp must have run, because it creates the scene.
        root = Engine::Object::CreateWith<Engine::Canvas>("Root");
        label = Engine::Object::CreateWith<Engine::Text>("Label", root)->GetComponent<Engine::Text>();
    }
    // A handler as the manager's template makes it: an inactive coin picture and a target.
    CoinHandler* MakeHandler() {
        Engine::Object* holder = Engine::Object::Create("Coins", root);
        Engine::Object* coin = Engine::Object::CreateWith<Engine::Image>("Coin", holder);
        coin->SetActive(false);
        target = Engine::Object::Create("CoinTarget", holder);
        target->Rect().SetAnchoredPosition({300.0f, 800.0f});
        // The holder stays inactive until coin and target are set, so that the handler does not
        // become active with null fields. Once active, it already has its 25 idle coins.
        holder->SetActive(false);
        auto* handler = holder->AddComponent<CoinHandler>();
        handler->coin = coin;
        handler->coinTarget = target;
        holder->SetActive(true);
        return handler;
    }
    std::vector<Engine::Object*> FlyingCoins(CoinHandler& handler) const {
        std::vector<Engine::Object*> out;
        // Leaves out the picture and the target, but not coins that have landed: the tests below
        // find those here too.
        for (Engine::Object* child : handler.GetObject().Children())
            if (child != handler.coin && child != target) out.push_back(child);
        return out;
    }

    Engine::Object* root = nullptr;
    Engine::Object* target = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(CoinHandlerTest, BalanceChangesAtOnceWhileTheLabelCountsOverASecond) {
    Coins() = 700;
    label->SetText("700");
    int seenByCallback = -1;
    // The callback reads the balance itself, so 200 shows that the balance changed before the
    // callback ran.
    CoinHandler::CoinChange(-500, label, [&] { seenByCallback = Coins(); });
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(seenByCallback, 200) << "the buy button is re-checked against the new balance";

    Seconds(0.5f);
    const int halfway = std::stoi(label->GetText());
    // Only the bounds are checked, which leaves the easing of the count free.
    EXPECT_LT(halfway, 700);
    EXPECT_GT(halfway, 200);
    // 1.05 seconds in all, just past the one-second count.
    Seconds(0.55f);
    EXPECT_EQ(label->GetText(), "200");
}

TEST_F(CoinHandlerTest, BalanceNeverGoesBelowZeroNorWrapsAtTheTop) {
    Coins() = 300;
    // 300 - 500 would be -200; the balance stops at 0.
    CoinHandler::CoinChange(-500, label);
    EXPECT_EQ(Coins(), 0);
    Coins() = std::numeric_limits<int>::max() - 10;
    // The sum would pass the largest int by 190, and signed overflow is undefined, so the balance
    // must be capped without computing it in int.
    CoinHandler::CoinChange(200, nullptr);  // a screen without a label still pays
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(CoinHandlerTest, CoinsWithoutATargetLandOnTheDefaultTargetAndReturnToThePool) {
    CoinHandler* handler = MakeHandler();
    EXPECT_EQ(handler->IdleCoins(), 25);
    const int before = Coins();
    const glm::vec3 from = root->Rect().Position();
    // The cast gives the null a type; with a null target, the coins fly to the handler's own
    // coinTarget.
    handler->GenerateCoins(25, from, static_cast<Engine::Object*>(nullptr));
    EXPECT_EQ(handler->IdleCoins(), 0);
    EXPECT_EQ(Coins(), before) << "the effect pays nothing";

    Seconds(1.05f);  // the first coin has landed; the last is still on its way
    const glm::vec3 goal = target->Rect().Position();
    int landed = 0;
    for (Engine::Object* coin : FlyingCoins(*handler))
        if (glm::distance(coin->Rect().Position(), goal) < 1e-3f) ++landed;
    EXPECT_GE(landed, 1);
    EXPECT_LT(landed, 25);
    EXPECT_GT(target->Rect().LocalScale().x, 1.0f) << "the target pulses as the coins arrive";

    // 1.65 seconds after the start all 25 coins are idle again, resting on the target at scale
    // zero.
    Seconds(0.6f);
    EXPECT_EQ(handler->IdleCoins(), 25);
    for (Engine::Object* coin : FlyingCoins(*handler)) {
        EXPECT_LT(glm::distance(coin->Rect().Position(), goal), 1e-3f);
        EXPECT_EQ(coin->Rect().LocalScale(), glm::vec3(0.0f));
    }
    EXPECT_FLOAT_EQ(target->Rect().LocalScale().x, 1.0f) << "every pulse ends where it began";
}

TEST_F(CoinHandlerTest, ASecondEffectWhileTheFirstFliesStillShowsAllItsCoins) {
    CoinHandler* handler = MakeHandler();
    handler->GenerateCoins(25, {}, target);
    Seconds(0.2f);
    // The first effect has taken the whole pool, so this one needs 25 new coins; they stay in the
    // pool afterwards, which makes 50.
    handler->GenerateCoins(25, {}, target);
    EXPECT_EQ(FlyingCoins(*handler).size(), 50u);
    Seconds(2.0f);
    EXPECT_EQ(handler->IdleCoins(), 50);
}

}  // namespace
}  // namespace ShopTests
