// Tweens on the engine: typed shortcuts, the frame phase, dying with objects, awaiting, the animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using Engine::Ease;
using Engine::Object;
using Engine::Tween;
using Engine::Tweens;

namespace {

// Gives each test its own scene and an empty tween manager. The manager is one shared instance, so
// tweens left by an earlier test have to go before this one steps.
class TweenScene : public ::testing::Test {
  protected:
    void SetUp() override { Engine::TweenManager::Instance().KillAll(); }
    Engine::Scene scene;
};

// Writes what it sees in each phase, to show where tweens advance in the frame.
class PhaseProbe : public Engine::Component {
    ENGINE_COMPONENT(PhaseProbe)
  public:
    // One entry per frame in each list, so equal indices compare the two phases of the same frame.
    std::vector<float> seenInUpdate, seenInLate;

  protected:
    void Update() override { seenInUpdate.push_back(Rect().LocalPosition().x); }
    void LateUpdate() override { seenInLate.push_back(Rect().LocalPosition().x); }
};

// Suspends a routine on a tween and notes the frame in which it goes on. The tween must be set
// before the routine starts, since the routine awaits whatever the member holds then.
class Waiter : public Engine::Component {
    ENGINE_COMPONENT(Waiter)
  public:
    Tween tween;
    // 0 means the routine has not resumed yet.
    std::uint64_t resumedAt = 0;
    Engine::Routine Wait() {
        co_await tween;
        resumedAt = Engine::Time::FrameCount();
    }
};

}  // namespace

TEST_F(TweenScene, AdvancesBetweenRoutinesAndLateUpdates) {
    Object* o = Object::Create("probe");
    auto* probe = o->AddComponent<PhaseProbe>();
    // 60 units in 1 s at constant speed make one unit per frame at 60 frames a second, so the
    // expected values are simply frame numbers.
    Tweens::LocalMoveX(o->Rect(), 60.0f, 1.0f).SetEase(Ease::Linear);
    const auto names = scene.SystemNames(Engine::FramePhase::Tweens);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "tweens");
    scene.StepFrames(2);
    // Update sees last frame's value, LateUpdate this frame's.
    ASSERT_EQ(probe->seenInLate.size(), 2u);
    EXPECT_NEAR(probe->seenInUpdate[1], 1.0f, 1e-4f);
    EXPECT_NEAR(probe->seenInLate[1], 2.0f, 1e-4f);
    scene.StepSeconds(1.0f);
    EXPECT_EQ(o->Rect().LocalPosition().x, 60.0f);
}

TEST_F(TweenScene, TypedShortcutsReachTheirEndsExactly) {
    Object* o = Object::Create("thing");
    auto* image = o->AddComponent<Engine::Image>();
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    // Three different non-zero values, so a shortcut that wrote more than its own axis would show.
    o->Rect().SetLocalPosition({5.0f, 6.0f, 7.0f});
    Tweens::LocalMoveY(o->Rect(), -35.4f, 0.5f);
    // OutBack swings past its target before settling, so the exact match below also proves that
    // the overshoot is gone at the end.
    Tweens::Scale(o->Rect(), 1.2f, 0.5f).SetEase(Ease::OutBack);
    Tweens::Size(o->Rect(), {674.0f, 40.0f}, 0.2f);
    Tweens::PivotX(o->Rect(), 0.1f, 0.2f);
    Tweens::Fade(*group, 0.0f, 0.2f);
    Tweens::Color(*image, {1.0f, 0.0f, 0.0f, 0.5f}, 0.2f);
    Tweens::Fill(*image, 0.25f, 0.3f);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(o->Rect().LocalPosition(), glm::vec3(5.0f, -35.4f, 7.0f));  // x and z untouched
    EXPECT_EQ(o->Rect().LocalScale(), glm::vec3(1.2f));
    EXPECT_EQ(o->Rect().Size(), glm::vec2(674.0f, 40.0f));
    EXPECT_EQ(o->Rect().Pivot().x, 0.1f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(image->GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(TweenScene, RotationTheShortWayBackAndAFullClockwiseTurn) {
    Object* bottle = Object::Create("bottle");
    // From 300 to 0 the short way is 60 degrees upwards, so half time gives 330; the long way down
    // would give 150.
    bottle->Rect().SetLocalEulerAngles({0.0f, 0.0f, 300.0f});
    float maxZ = 0.0f;
    Tweens::LocalRotate(bottle->Rect(), glm::vec3(0.0f), 0.2f).SetEase(Ease::Linear).OnUpdate([&] {
        maxZ = std::max(maxZ, bottle->Rect().LocalEulerAngles().z);
    });
    scene.StepSeconds(0.1f);
    EXPECT_NEAR(bottle->Rect().LocalEulerAngles().z, 330.0f, 0.5f);  // onwards through 360, not back
    scene.StepSeconds(0.2f);
    // The end is the 0 that was asked for, not the equivalent 360.
    EXPECT_EQ(bottle->Rect().LocalEulerAngles().z, 0.0f);

    Object* halo = Object::Create("halo");
    // FullTurn takes -360 as written; the short way would see no distance to cover. 13.5 of 18 s
    // is three quarters of the turn, -270.
    Tweens::LocalRotate(halo->Rect(), {0.0f, 0.0f, -360.0f}, 18.0f, Engine::RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    scene.StepSeconds(13.5f);
    EXPECT_NEAR(halo->Rect().LocalEulerAngles().z, -270.0f, 0.1f);
}

TEST_F(TweenScene, TweensDieWithTheObjectTheyAnimate) {
    Object* coin = Object::Create("coin");
    int completed = 0, killed = 0;
    Tween move =
        Tweens::Move(coin->Rect(), {3.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
    // A sequence keeps its own timeline: its callbacks still run, its child just stops writing.
    int seqEnds = 0;
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Tweens::Scale(coin->Rect(), 0.0f, 0.5f)).AppendCallback([&] { ++seqEnds; });
    // Stops with both tweens under way: the move at 0.25 of 1 s, the scale at 0.25 of 0.5 s.
    scene.StepSeconds(0.25f);
    coin->Destroy();
    scene.StepSeconds(1.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(seqEnds, 1);

    Object* other = Object::Create("other");
    Tweens::LocalMoveX(other->Rect(), 1.0f, 1.0f);
    Tweens::Scale(other->Rect(), 2.0f, 1.0f);
    // The shortcuts were given the rect, yet the object itself works as the key to kill them by.
    EXPECT_EQ(Engine::TweenManager::Instance().KillTarget(other), 2);
}

TEST_F(TweenScene, ARoutineCanAwaitATween) {
    Object* o = Object::Create("waiter");
    auto* waiter = o->AddComponent<Waiter>();
    waiter->tween = Tweens::LocalMoveX(o->Rect(), 1.0f, 0.5f);
    waiter->StartRoutine(waiter->Wait());
    scene.StepSeconds(0.45f);
    EXPECT_EQ(waiter->resumedAt, 0u);
    scene.StepSeconds(0.1f);
    EXPECT_GT(waiter->resumedAt, 0u);
    // The 0.5 s tween ends around frame 30. Routines run ahead of tweens within a frame, so the
    // waiter goes on in the next one; 32 leaves a frame for rounding.
    EXPECT_LE(waiter->resumedAt, 32u);  // the routine pass right after the tween ended
}

TEST_F(TweenScene, TimeScaleStopsGameTweensButNotRealTimeOnes) {
    Object* o = Object::Create("o");
    Tweens::LocalMoveX(o->Rect(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(o->Rect(), 1.0f, 1.0f).SetEase(Ease::Linear).SetRealTime();
    // Scale 0 stops game time while real time runs on, so y alone gets halfway in 0.5 s.
    scene.Clock().SetTimeScale(0.0f);
    scene.StepSeconds(0.5f);
    EXPECT_EQ(o->Rect().LocalPosition().x, 0.0f);
    EXPECT_NEAR(o->Rect().LocalPosition().y, 0.5f, 0.02f);
}

// Uses no fixture because the scene has to be destroyed inside the test body, which the inner
// block does; the manager is therefore emptied by hand first.
TEST(TweenSceneTeardown, ASceneTakesItsTweensWithItQuietly) {
    Engine::TweenManager::Instance().KillAll();
    int callbacks = 0;
    {
        Engine::Scene scene;
        Object* o = Object::Create("o");
        Tweens::LocalMoveX(o->Rect(), 1.0f, 1.0f).OnKill([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
        // Animates no object, so it checks that the scene also takes along tweens tied to nothing
        // in it.
        Tweens::Float(0.0f, 1.0f, 5.0f, [&](float) { ++callbacks; });
        scene.StepFrames(1);
        // The step above has already called the setter, so counting starts afresh for the
        // teardown.
        callbacks = 0;
    }
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
    // A tween that outlived the scene would write or finish here and raise the count.
    Engine::TweenManager::Instance().Advance(1.0f, 1.0f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenScene, AnimatorStatesTriggersAndFollowUps) {
    Object* star = Object::Create("star");
    star->SetActive(false);
    auto* animator = star->AddComponent<Engine::Animator>();
    // Sets its pose directly and returns an empty tween, as there is nothing to play.
    animator->AddState("Idle", [](Object& o) {
        o.Rect().SetLocalScale(glm::vec3(0.0f));
        return Tween();
    });
    // The last argument names the state to enter when the clip ends, so Show leads to Shown
    // without a trigger.
    animator->AddState(
        "Show", [](Object& o) { return Tweens::Scale(o.Rect(), 1.3f, 0.1f); }, "Shown");
    animator->AddState("Shown", [](Object& o) { return Tweens::Scale(o.Rect(), 1.0f, 0.1f); });
    animator->AddState("Hide", [](Object& o) { return Tweens::Scale(o.Rect(), 0.0f, 0.1f); });
    // The order is trigger, target state, then the state it may start from; Hide below names no
    // origin and applies from Shown.
    animator->AddTransition("Show", "Show", "Idle");
    animator->AddTransition("Show", "Show", "Hide");
    animator->AddTransition("Hide", "Hide");
    animator->SetTrigger("Show");  // before it runs: kept until it applies
    star->SetActive(true);
    // No frame has been stepped: activation alone enters Idle and uses up the waiting trigger.
    EXPECT_EQ(animator->CurrentState(), "Show");
    scene.StepSeconds(0.15f);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    scene.StepSeconds(0.2f);
    EXPECT_EQ(star->Rect().LocalScale(), glm::vec3(1.0f));
    animator->SetTrigger("Hide");
    // Half of the 0.1 s Hide clip, so the scale lies strictly between 1 and 0 when the animator
    // goes off.
    scene.StepSeconds(0.05f);
    // The animator switched off stops its clip where it is.
    animator->SetEnabled(false);
    const glm::vec3 mid = star->Rect().LocalScale();
    scene.StepSeconds(0.2f);
    EXPECT_EQ(star->Rect().LocalScale(), mid);
    EXPECT_GT(mid.x, 0.0f);
    EXPECT_LT(mid.x, 1.0f);
}
