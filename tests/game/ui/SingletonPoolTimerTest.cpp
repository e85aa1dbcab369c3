// The framework's building blocks on the engine: singletons, pools, the level timer, the per-frame
// hook, the forwarding component and the keyed data asset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "ui/common/GlobalUpdater.h"
#include "ui/common/SimpleMono.h"
#include "ui/extras/DicResource.h"
#include "ui/pool/GamePool.h"
#include "ui/timer/TimeSystem.h"

namespace {

class TestManager : public Quillon::Common::MonoSingleton<TestManager> {
    ENGINE_COMPONENT(TestManager)
  public:
    // Static, so it counts set-ups across instances and outlives a scene; the test sets it to 0
    // first.
    static inline int setUps = 0;

  protected:
    // Runs for the instance that becomes the singleton. The surplus copy must not get here, which
    // the count of 1 proves.
    void GetAwake() override { ++setUps; }
};

class Counter : public Quillon::Common::Singleton<Counter> {
  public:
    int value = 0;
};

class Coins : public Quillon::DicResource::DicResource<std::string, int> {};

}  // namespace

TEST(MonoSingleton, MadeOnDemandNamedAfterItsClassAndASecondCopyRemovesItself) {
    Engine::Scene scene;
    TestManager::setUps = 0;
    // Asking IsNull does not create the instance; the call to I() below does.
    EXPECT_TRUE(TestManager::IsNull());
    TestManager& first = TestManager::I();
    EXPECT_EQ(first.GetObject().Name(), "TestManager");
    EXPECT_EQ(&TestManager::I(), &first);
    Engine::Object* extra = Engine::Object::Create("Placed");
    extra->AddComponent<TestManager>();
    // The surplus copy is given a frame to go before the scene is searched for it.
    scene.StepFrames(1);
    EXPECT_EQ(TestManager::setUps, 1);
    EXPECT_EQ(scene.Find("Placed"), nullptr);  // destroyed itself
    EXPECT_EQ(&TestManager::I(), &first);
}

TEST(Singleton, OneInstanceForTheProcess) {
    Counter::Init();
    // Written through one call and read through another, which would fail if I() returned a copy.
    Counter::I().value = 7;
    EXPECT_EQ(Counter::I().value, 7);
    EXPECT_EQ(&Counter::I(), &Counter::I());
}

TEST(MonoPool, MadeUpFrontThenOnDemandSkippingDestroyedOnes) {
    Engine::Scene scene;
    Engine::Object* holder = Engine::Object::Create("CoinHandler");
    int made = 0, resets = 0;
    // The pool gets a maker, a reset step for returned coins and the number to make up front. A
    // coin has scale 0 both when new and after a reset, so callers meet the same state either way.
    Tarnwick::Pool::MonoPool<Engine::Object> pool(
        [&] {
            ++made;
            Engine::Object* coin = Engine::Object::Create("Coin", holder);
            coin->Rect().SetLocalScale(glm::vec3(0.0f));
            return coin;
        },
        [&](Engine::Object& coin) {
            ++resets;
            coin.Rect().SetLocalScale(glm::vec3(0.0f));
        },
        25);
    EXPECT_EQ(made, 25);
    EXPECT_EQ(pool.CurCount(), 25);
    // Refs rather than plain pointers, since some of these coins are destroyed below and the pool
    // must be able to notice.
    std::vector<Engine::Ref<Engine::Object>> out;
    // Uses up the 25 idle coins without calling the maker; the 26th request finds none left and
    // makes one.
    for (int i = 0; i < 25; ++i) out.push_back(pool.Allocate());
    EXPECT_EQ(made, 25);
    out.push_back(pool.Allocate());
    EXPECT_EQ(made, 26);

    // Back into the pool with the reset step; an object the scene destroyed is refused.
    out[0]->Rect().SetLocalScale(glm::vec3(1.0f));
    EXPECT_TRUE(pool.Recycle(out[0]));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(out[0]->Rect().LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(pool.Recycle(out[0]));  // already idle: never handed out twice
    EXPECT_EQ(resets, 1);
    out[1]->DestroyImmediate();
    EXPECT_FALSE(pool.Recycle(out[1]));
    // Just out[0] is idle: the second return of it and the destroyed out[1] added nothing.
    EXPECT_EQ(pool.CurCount(), 1);

    // An idle object destroyed while waiting is skipped.
    EXPECT_TRUE(pool.Recycle(out[2]));
    out[2]->DestroyImmediate();
    Engine::Ref<Engine::Object> next = pool.Allocate();
    EXPECT_EQ(next.Get(), out[0].Get());
    const int before = made;
    Engine::Ref<Engine::Object> fresh = pool.Allocate();  // the idle one is gone: a new one
    EXPECT_TRUE(fresh);
    EXPECT_EQ(made, before + 1);
}

TEST(TimeSystem, CountsGameSecondsWhileRunningInWholeSeconds) {
    Engine::Scene scene;
    auto& timer = Tarnwick::TimeSystem::I();
    timer.StartTimer();
    // Part seconds are cut off, not rounded: 2.9 reads as 2.
    scene.StepSeconds(2.9f);
    EXPECT_EQ(timer.TimerTime(), 2);
    timer.PauseTimer();
    scene.StepSeconds(5.0f);
    EXPECT_EQ(timer.TimerTime(), 2);
    // Resetting sets the time to 0 but does not start a paused timer, so the next second is not
    // counted.
    timer.ResetTimer();
    EXPECT_EQ(timer.TimerTime(), 0);
    scene.StepSeconds(1.0f);
    EXPECT_EQ(timer.TimerTime(), 0);
    // A later scene: the timer keeps working there.
    Engine::Scene next;
    // The reference obtained under the first scene is still the one in use, and 1.5 s in the new
    // scene reads as 1.
    timer.StartTimer();
    next.StepSeconds(1.5f);
    EXPECT_EQ(timer.TimerTime(), 1);
}

TEST(GlobalUpdater, RunsActionsEveryFrameInOrderUntilUnregistered) {
    Engine::Scene scene;
    std::vector<int> calls;
    // The returned number is the handle for Unregister. The first frame logs 1 and 2; after the
    // first action is removed, the second frame adds just 2.
    const int a = Quillon::Common::GlobalUpdater::Register([&] { calls.push_back(1); });
    Quillon::Common::GlobalUpdater::Register([&] { calls.push_back(2); });
    EXPECT_NE(scene.Find("GlobalUpdater"), nullptr);
    scene.StepFrames(1);
    Quillon::Common::GlobalUpdater::Unregister(a);
    scene.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(SimpleMono, ForwardsTheEngineCallbacks) {
    Engine::Scene scene;
    std::vector<std::string> log;
    auto* mono = Quillon::Common::SimpleMono::Create("Hook");
    // The hooks are set before the first frame, so the start callback is not missed. Each setter
    // returns the component, which allows the chain.
    mono->SetOnStart([&](auto&) { log.push_back("start"); })
        ->SetOnUpdate([&](auto&) { log.push_back("update"); })
        ->SetOnLateUpdate([&](auto&) { log.push_back("late"); })
        ->SetOnDisable([&](auto&) { log.push_back("disable"); });
    EXPECT_TRUE(mono->GetObject().IsPersistent());
    scene.StepFrames(1);
    // The disable hook runs inside this call; no frame is stepped before the log is compared.
    mono->GetObject().SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "late", "disable"}));
}

TEST(DicResource, BuildsOnFirstUseAndRejectsARepeatedKey) {
    Coins coins;
    coins.dict = {{"a", 1}, {"b", 2}};
    EXPECT_EQ(coins["b"], 2);
    // Set and Remove change the lookup built from dict, not dict itself, which keeps its two
    // entries even though "a" is removed and "c" added.
    coins.Set("c", 3);
    EXPECT_TRUE(coins.Contains("c"));
    EXPECT_TRUE(coins.Remove("a"));
    EXPECT_FALSE(coins.TryGet("a").has_value());
    EXPECT_EQ(coins.dict.size(), 2u);  // the authored list is left alone
    EXPECT_THROW(coins.Add("b", 9), std::invalid_argument);
    // Unlike std::map, reading a missing key throws instead of inserting a default.
    EXPECT_THROW(coins["zz"], std::out_of_range);

    Coins broken;
    broken.dict = {{"a", 1}, {"a", 2}};
    // The repeated key goes unnoticed when the list is assigned and comes out at the first lookup,
    // when the list is turned into a table.
    EXPECT_THROW(broken.Contains("a"), std::invalid_argument);
}
