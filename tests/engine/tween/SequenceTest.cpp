/*
 * Checks how sequences place, run and end their children, and how tween handles, loops, kills and
 * the tween pool behave around them. A test builds tweens whose setters and callbacks write to its
 * own variables, steps the shared TweenManager by hand, then compares those variables with a
 * timeline worked out beforehand. Time moves just when Frame, Run or Pour::Run is called, so
 * results don't depend on the real clock. The fixture empties the manager before and after each
 * test, because it is a single instance that would otherwise carry tweens over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/TweenTestSupport.h"
#include "engine/tween/Tweens.h"

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

namespace {

// A pour-shaped timeline: fly over, flow for 0.6 s per unit, fly back; events logged with their time.
struct Pour {
    float x = 0.0f;      // the flight
    float level = 4.0f;  // the liquid
    std::vector<std::pair<std::string, double>> events;
    double now = 0.0;
    Sequence seq;

    // The callbacks capture this, so a Pour must stay where it was built while its sequence can
    // still play; a copy's sequence would go on writing to the first object.
    explicit Pour(int units) {
        seq = Sequence::Create();
        seq.Append(Tweens::Float([this] { return x; }, [this](float v) { x = v; }, 5.0f, 0.2f));
        // The target is fixed from the level at construction: 2 units give 4 - 2 = 2, reached in
        // 0.6 * 2 = 1.2 s.
        Tween flow = Tweens::Float([this] { return level; }, [this](float v) { level = v; },
                                   level - static_cast<float>(units), 0.6f * static_cast<float>(units))
                         .OnStart([this] { events.emplace_back("flow", now); })
                         .OnComplete([this] { events.emplace_back("flowed", now); });
        seq.Append(flow);
        seq.Append(Tweens::Float([this] { return x; }, [this](float v) { x = v; }, 0.0f, 0.2f));
        seq.AppendCallback([this] { events.emplace_back("back", now); });
    }
    void Run(double seconds, float dt) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose the last frame
        // when the division lands just under a whole number.
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first because the callbacks read it during Advance, so an event
            // carries the time at the end of its frame.
            now += dt;
            Engine::TweenManager::Instance().Advance(dt, dt);
        }
    }
};

}  // namespace

TEST_F(TweenTest, PourTimelineLastsPointTwoPlusPointSixPerUnitPlusPointTwo) {
    for (int units = 1; units <= 3; ++units) {
        Pour pour(units);
        const double total = 0.2 + 0.6 * units + 0.2;
        EXPECT_NEAR(pour.seq.Duration(), total, 1e-6);
        pour.Run(total, 1.0f / 60.0f);
        ASSERT_EQ(pour.events.size(), 3u) << units;
        // An event is logged by the frame that crosses its moment, so it may come up to one frame
        // late.
        EXPECT_NEAR(pour.events[0].second, 0.2, 1.0 / 60.0 + 1e-6);
        EXPECT_NEAR(pour.events[1].second, 0.2 + 0.6 * units, 1.0 / 60.0 + 1e-6);
        EXPECT_NEAR(pour.events[2].second, total, 1e-6);  // on the very frame the time is up
        EXPECT_EQ(pour.x, 0.0f);
        EXPECT_EQ(pour.level, 4.0f - units);
        EXPECT_FALSE(pour.seq.IsActive());
    }
}

TEST_F(TweenTest, ALongFrameStillStartsRunsAndEndsEverySkippedChildInOrder) {
    Pour pour(2);
    // Half of the first 0.2 s flight: x has moved, but the flow has not started.
    pour.Run(0.1, 0.1f);
    EXPECT_GT(pour.x, 0.0f);
    pour.Run(5.0, 5.0f);  // one frame over the whole rest
    ASSERT_EQ(pour.events.size(), 3u);
    EXPECT_EQ(pour.events[0].first, "flow");
    EXPECT_EQ(pour.events[1].first, "flowed");
    EXPECT_EQ(pour.events[2].first, "back");
    EXPECT_EQ(pour.level, 2.0f);
    EXPECT_EQ(pour.x, 0.0f);
}

TEST_F(TweenTest, InsertAtATimeJoinAndIntervals) {
    std::vector<std::pair<std::string, float>> log;
    float clock = 0.0f;
    float a = 0.0f, b = 0.0f;
    Sequence seq = Sequence::Create();
    seq.Append(Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }).OnStart([&] {
        log.emplace_back("a", clock);
    }));
    // Join places b at the start of a, at 0 s, so it ends at 0.5 s and doesn't move the end of the
    // timeline.
    seq.Join(Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { b = v; }).OnStart([&] {
        log.emplace_back("b", clock);
    }));
    seq.AppendInterval(0.5f);
    seq.AppendCallback([&] { log.emplace_back("end", clock); });
    seq.InsertCallback(0.75f, [&] { log.emplace_back("at", clock); });
    // A value inserted at 1.2 s reads its start only then (after a has finished).
    seq.Insert(1.2f, Tweens::Float([&] { return a; }, [&](float v) { a = v; }, 3.0f, 0.1f).OnStart([&] {
        log.emplace_back("late", clock);
    }));
    // a takes 1.0 s and the interval 0.5 s. The inserted items lie inside that span, the last
    // ending at 1.2 + 0.1 = 1.3 s, so they add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    for (int i = 0; i < 30; ++i) {
        clock += 0.05f;
        Frame(0.05f);
    }
    std::vector<std::string> names;
    for (const auto& e : log) names.push_back(e.first);
    // Order follows the position on the timeline, not the order of adding: "at" and "late" were
    // added after "end" yet come before it.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "at", "late", "end"}));
    EXPECT_NEAR(log[2].second, 0.75f, 0.05f + 1e-5f);
    EXPECT_NEAR(log[3].second, 1.2f, 0.05f + 1e-5f);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, KillingAnEndlessBlinkWithCompletionLeavesTheRestingSize) {
    // A 3 s pause, then three pulses to 1.2 and back over 1 s each, repeated for ever.
    float scale = 1.0f;
    auto get = [&] { return scale; };
    auto set = [&](float v) { scale = v; };
    auto makeBlink = [&] {
        Sequence blink = Sequence::Create();
        blink.AppendInterval(3.0f);
        for (int i = 0; i < 3; ++i) {
            blink.Append(Tweens::Float(get, set, 1.2f, 1.0f));
            blink.Append(Tweens::Float(get, set, 1.0f, 1.0f));
        }
        blink.SetLoops(-1);
        return blink;
    };
    Sequence blink = makeBlink();
    // Duration(false) leaves the loops out: a 3 s pause plus 3 * 2 tweens of 1 s.
    EXPECT_FLOAT_EQ(blink.Duration(false), 9.0f);
    Run(9.0 * 3 + 3.5, 0.1f);  // into the first pulse of the fourth pass
    EXPECT_GT(scale, 1.0f);
    // An endless sequence has no last loop to reach, so completing it ends the current pass, whose
    // last tween goes back to 1.0.
    blink.Kill(true);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_FALSE(blink.IsActive());

    // Killing without completion leaves it where it stood.
    Sequence again = makeBlink();
    Run(3.5, 0.1f);
    const float mid = scale;
    again.Kill(false);
    EXPECT_GT(mid, 1.0f);
    Run(1.0, 0.1f);
    EXPECT_EQ(scale, mid);
}

TEST_F(TweenTest, RestartedHeightAnimationNeverEndsEarlierThanTheFirst) {
    // Each new pour into a bottle restarts its height animation towards the new total, lasting at
    // least as long as what was left of the previous one.
    const float pourTime = 0.6f;
    float height = 0.0f;
    float clock = 0.0f;
    float endedAt = -1.0f;
    Sequence receiving;
    auto receive = [&](float target, int count) {
        float remaining = 0.0f;
        // On the first call the handle is still empty, so remaining stays 0. The time left must be
        // read before Kill, as a dead handle reports a duration of 0.
        if (receiving.IsActive() && receiving.IsPlaying())
            remaining = receiving.Duration() - receiving.Elapsed();
        receiving.Kill();
        receiving = Sequence::Create();
        receiving.Append(Tweens::Float([&] { return height; }, [&](float v) { height = v; }, target,
                                       std::max(pourTime * count, remaining)));
        receiving.OnComplete([&] { endedAt = clock; });
    };
    receive(3.0f, 3);  // 1.8 s
    // 12 frames of 0.05 s use up 0.6 s of the 1.8 s.
    for (int i = 0; i < 12; ++i) {
        clock += 0.05f;
        Frame(0.05f);
    }
    receive(4.0f, 1);  // 0.6 s of its own, but 1.2 s of the first are left
    EXPECT_NEAR(receiving.Duration(), 1.2f, 1e-4f);
    // Ends because a finished sequence goes inactive; with auto-kill off this would loop for ever.
    while (receiving.IsActive()) {
        clock += 0.05f;
        Frame(0.05f);
    }
    EXPECT_NEAR(endedAt, 1.8f, 0.05f + 1e-4f);
    EXPECT_EQ(height, 4.0f);
}

TEST_F(TweenTest, KillingFromItsOwnCallbackStopsTheStepSafely) {
    int after = 0;
    float v = 0.0f;
    Sequence seq = Sequence::Create();
    // Runs at 0 s, so the 0.5 s frame would also reach the second callback and half of the tween
    // if the kill did not cut the step short.
    seq.AppendCallback([&] { seq.Kill(); });
    seq.AppendCallback([&] { ++after; });
    seq.Append(Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }));
    Frame(0.5f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(seq.IsActive());

    // Kill with completion from inside: the step stops, then the rest runs to its end once.
    int ends = 0;
    // Declared ahead of the assignment so that OnUpdate can hold a reference to the handle, which
    // is filled in before any frame runs the callback.
    Tween t;
    t = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) {
            v = x;
        }).OnUpdate([&] {
              t.Kill(true);
          }).OnComplete([&] { ++ends; });
    Frame(0.1f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StaleHandlesNeverTouchTheTweenThatReusedTheirSlot) {
    float a = 0.0f, b = 0.0f;
    Tween first = Tweens::Float(0.0f, 1.0f, 0.1f, [&](float x) { a = x; });
    // Outlasts the 0.1 s tween, so its slot is free again when second is made.
    Run(0.2);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { b = x; });
    first.Kill();
    first.Complete();
    first.Pause();
    EXPECT_EQ(first.Duration(), 0.0f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_NE(first, second);
    // A Kill or Pause that got through to second would leave b at 0, and a Complete would put it
    // at 1; a value in between rules out all three.
    Frame(0.5f);
    EXPECT_GT(b, 0.0f);
    EXPECT_LT(b, 1.0f);
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    // keyA and keyB serve by address alone; their values are never read.
    int keyA = 0, keyB = 0, killedA = 0, completedB = 0;
    float v = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetTarget(&keyA).OnKill([&] { ++killedA; });
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetTarget(&keyA).OnKill([&] { ++killedA; });
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) {}).SetTarget(&keyB).OnComplete([&] { ++completedB; });
    EXPECT_EQ(Engine::TweenManager::Instance().KillTarget(&keyA), 2);
    EXPECT_EQ(killedA, 2);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 1);
    EXPECT_EQ(Engine::TweenManager::Instance().KillAll(true), 1);
    EXPECT_EQ(completedB, 1);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, NestedSequencesAndYoyoPlayBackwards) {
    float a = 0.0f;
    std::vector<int> calls;
    Sequence inner = Sequence::Create();
    inner.Append(Tweens::Float([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.5f).SetEase(Ease::Linear));
    inner.AppendCallback([&] { calls.push_back(1); });
    Sequence outer = Sequence::Create();
    // One pass is the pause from 0 to 0.5 s, inner to 1.0 s and the last tween to 1.5 s. At 0.75 s
    // inner is halfway, so a is 0.5.
    outer.AppendInterval(0.5f).Append(inner).Append(
        Tweens::Float([&] { return a; }, [&](float x) { a = x; }, 2.0f, 0.5f).SetEase(Ease::Linear));
    outer.SetLoops(2, LoopType::Yoyo);
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    Run(0.75, 0.05f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(0.75, 0.05f);
    EXPECT_NEAR(a, 2.0f, 1e-4f);
    Run(0.75, 0.05f);  // backwards: 0.75 s back from the end is in the inner part again
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // Brings the total to 3.25 s, past the end at 3.0 s, so a is back on the start value it had
    // before the first pass.
    Run(1.0, 0.05f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(calls.size(), 1u);  // callbacks fire only going forwards
}

TEST_F(TweenTest, RestartLoopsRewindTheChildrenAndReplayCallbacks) {
    float a = 0.0f;
    int calls = 0;
    Sequence seq = Sequence::Create();
    seq.Append(Tweens::Float([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { ++calls; });
    seq.SetLoops(3);
    // One whole pass and half of the second. Had the tween read its start again at 1, a would stay
    // at 1 instead of showing 0.5.
    Run(1.5, 0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);  // back at the captured start, not at 1
    EXPECT_EQ(calls, 1);
    // This single frame crosses the ends of passes two and three, so the callback must fire twice
    // within it.
    Frame(10.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenTest, TweensMadeInCallbacksStartOnTheNextFrame) {
    float v = 0.0f;
    Tween made;
    Tweens::DelayedCall(0.1f, [&] { made = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }); });
    // The call comes due at 0.1 s, and the 0.1 s left in the frame is not handed to the new tween.
    Frame(0.2f);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(v, 0.0f);
    Frame(0.5f);
    EXPECT_GT(v, 0.0f);
}

TEST_F(TweenTest, ATweenCannotJoinTwoSequencesOrAStartedOne) {
    Tween t = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {});
    Sequence a = Sequence::Create();
    Sequence b = Sequence::Create();
    a.Append(t);
    // t already belongs to a, so b refuses it and stays empty.
    b.Append(t);
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    a.Append(a);  // itself
    b.Append(a);
    a.Append(b);  // a cycle
    // t alone makes up this length; a self-append or a cycle that was let in would have made it
    // longer.
    EXPECT_FLOAT_EQ(a.Duration(), 1.0f);
    Frame(0.1f);
    Tween late = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {});
    b.Append(late);  // b has played: the tween keeps playing on its own
    EXPECT_FALSE(late.IsNested());
    EXPECT_TRUE(late.IsActive());
}

TEST_F(TweenTest, ThePoolStopsGrowingInASteadyStream) {
    auto& m = Engine::TweenManager::Instance();
    float sink = 0.0f;
    auto burst = [&] {
        for (int i = 0; i < 200; ++i) {
            // Durations run from 0.05 to 0.249 s, so slots come free on different frames, yet all
            // within the 0.5 s that follow.
            Tweens::Float(0.0f, 1.0f, 0.05f + 0.001f * i, [&](float x) { sink += x; });
        }
        Run(0.5);
    };
    burst();
    // The first burst sets the size needed for 200 tweens at once; later bursts must get by on
    // freed slots.
    const std::size_t size = m.PoolSize();
    for (int i = 0; i < 5; ++i) burst();
    EXPECT_EQ(m.PoolSize(), size);
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST_F(TweenTest, PositionQueriesAndGoto) {
    float v = 0.0f;
    Tween t = Tweens::Float(0.0f, 10.0f, 2.0f, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetLoops(2)
                  .SetDelay(0.5f)
                  .SetAutoKill(false);
    Frame(0.25f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(t.IsStarted());
    EXPECT_FLOAT_EQ(t.ElapsedDelay(), 0.25f);
    // 3.0 s in total less the 0.5 s delay gives 2.5 s: one full 2 s loop and 0.5 s of the second.
    Frame(2.75f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 2.5f / 4.0f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    // Goto counts from the start of the first loop without the delay: 1 s of 2 s is halfway to 10.
    t.Goto(1.0f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    Frame(10.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // auto-kill off keeps it
    // The start value is back at once, before another frame runs.
    t.Restart();
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, KillAllFromACallbackAndKillingANestedChild) {
    // A's update kills everything, itself included, in the middle of the frame's pass.
    int bSteps = 0, made = 0;
    bool once = false;
    Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] {
        // The flag is set before KillAll(true) completes this tween and re-enters the callback;
        // the second call returns here instead of killing again.
        if (std::exchange(once, true)) return;  // its own completion updates it once more
        Engine::TweenManager::Instance().KillAll(true);
        Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { ++made; });  // made during the pass: next frame
    });
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { ++bSteps; });
    Frame(0.1f);
    EXPECT_EQ(bSteps, 1);  // completed by KillAll(true), never stepped after
    EXPECT_EQ(made, 0);
    Frame(0.1f);
    EXPECT_EQ(made, 1);

    // A child killed through its own handle drops out of its sequence; the rest plays on.
    float a = 0.0f, b = 0.0f;
    Tween first = Tweens::Float(0.0f, 1.0f, 0.5f, [&](float x) { a = x; });
    Sequence seq = Sequence::Create();
    seq.Append(first).Append(Tweens::Float(0.0f, 1.0f, 0.5f, [&](float x) { b = x; }));
    Frame(0.25f);
    first.Kill();
    const float frozen = a;
    // Reaches 1.25 s, past the 1.0 s end, so the second child plays in full although the first is
    // gone.
    Frame(1.0f);
    EXPECT_EQ(a, frozen);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}
