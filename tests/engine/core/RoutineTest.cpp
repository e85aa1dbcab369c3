/*
 * Records when coroutine waits resume and compares the result with exact frame numbers. The
 * fixture holds a scene and a list of strings; Make creates a Runner and points it at that list,
 * StartRoutine runs a coroutine up to its first wait, and stepping the scene carries it on. Notes
 * land in the list as text@frame, so one comparison covers both order and timing. The log pointer
 * has to be set before a routine starts, because its first Note can come inside StartRoutine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the routines the tests need and writes what happens, with the frame it happened on.
class Runner : public Engine::Component {
    ENGINE_COMPONENT(Runner)
  public:
    Strings* log = nullptr;
    bool flag = false;
    Engine::RoutineHandle self;

    void Note(const std::string& what) {
        log->push_back(what + "@" + std::to_string(GetScene().Clock().FrameCount()));
    }

    Engine::Routine Seconds(double s) {
        Note("begin");
        co_await Engine::WaitSeconds(s);
        Note("game");
    }
    Engine::Routine RealSeconds(double s) {
        co_await Engine::WaitRealSeconds(s);
        Note("real");
    }
    Engine::Routine Frames() {
        Note("f0");
        co_await Engine::NextFrame();
        Note("f1");
        co_await Engine::EndOfFrame();
        Note("end");
        co_await Engine::NextFrame();
        Note("f2");
    }
    Engine::Routine Until() {
        co_await Engine::WaitUntil([this] { return flag; });
        Note("until");
    }
    Engine::Routine Inner() {
        Note("inner");
        co_await Engine::WaitSeconds(0.5);
        Note("inner done");
    }
    Engine::Routine Outer() {
        // Awaiting Inner starts it at once (inner@0), and Outer carries on in the same frame in
        // which Inner ends, frame 30.
        co_await Inner();
        Note("outer");
    }
    Engine::Routine Forever() {
        for (;;) {
            co_await Engine::NextFrame();
            Note("tick");
        }
    }
    Engine::Routine StopsItself() {
        // This wait lets StartRoutine return and the test store the handle in self; without it
        // StopRoutine would be given a handle not yet set.
        co_await Engine::NextFrame();
        StopRoutine(self);
        Note("after stop");  // the current step still runs to its next wait
        co_await Engine::NextFrame();
        Note("never");
    }
    // Lives in the coroutine frame, so its destructor writes to the log when that frame is
    // destroyed, even in the middle of a wait.
    struct Guard {
        Strings* log;
        ~Guard() { log->push_back("frame freed"); }
    };
    Engine::Routine WithGuard() {
        Guard guard{log};
        co_await Engine::WaitSeconds(100);
    }
};

// Ready once its flag is up, checked right after the tween pass.
class AfterTweensUntil final : public Engine::RoutineAwaiter {
  public:
    explicit AfterTweensUntil(const bool* flag) : flag_(flag) {}
    bool Ready(const Engine::RoutineClock&) override { return *flag_; }
    Engine::RoutinePhase Phase() const override { return Engine::RoutinePhase::AfterTweens; }

  private:
    const bool* flag_;
};

// Notes its late update, so a test sees what ran before it in the frame.
class LateNoter : public Engine::Component {
    ENGINE_COMPONENT(LateNoter)
  public:
    Runner* runner = nullptr;
    bool* flag = nullptr;
    void LateUpdate() override {
        if (*flag) runner->Note("late");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    Runner* Make(bool active = true) {
        Engine::Object* object = Engine::Object::Create("R");
        object->SetActive(active);
        auto* runner = object->AddComponent<Runner>();
        runner->log = &log;
        return runner;
    }
    Engine::Scene scene;
    Strings log;
};

TEST_F(RoutineTest, SecondsFollowTheVirtualClock) {
    // (seconds, time scale) -> the frame the wait ends on, at 60 frames a second.
    struct Case {
        double seconds;
        float timeScale;
        std::uint64_t frame;
    };
    // The frame is seconds * 60 / time scale: 1.0 at scale 2 gives 60 / 2 = 30. A wait of zero
    // still ends on the next frame, like one of 1/60 s.
    const Case cases[] = {
        {1.0, 1.0f, 60}, {0.5, 1.0f, 30}, {1.0, 2.0f, 30}, {0.0, 1.0f, 1}, {1.0 / 60, 1.0f, 1}};
    for (const Case& c : cases) {
        // Make names no scene, yet stepping local has to drive the routine, so the new object must
        // join local and not the fixture's scene.
        Engine::Scene local;
        log.clear();
        local.Clock().SetTimeScale(c.timeScale);
        Runner* r = Make();
        r->StartRoutine(r->Seconds(c.seconds));
        local.StepFrames(200);
        EXPECT_EQ(log, (Strings{"begin@0", "game@" + std::to_string(c.frame)}))
            << c.seconds << " x" << c.timeScale;
    }
}

TEST_F(RoutineTest, RealTimeWaitsIgnoreAPausedGame) {
    Runner* r = Make();
    scene.Clock().SetTimeScale(0.0f);
    r->StartRoutine(r->Seconds(0.25));
    r->StartRoutine(r->RealSeconds(0.25));
    scene.StepFrames(100);
    // 0.25 s is 15 frames. The virtual clock stands still for the 100 frames stepped here, so the
    // game wait keeps its full length and ends on frame 100 + 15 = 115.
    EXPECT_EQ(log, (Strings{"begin@0", "real@15"}));
    scene.Clock().SetTimeScale(1.0f);
    scene.StepFrames(15);
    EXPECT_EQ(log.back(), "game@115");
}

TEST_F(RoutineTest, FramesEndOfFrameConditionsAndNesting) {
    Runner* r = Make();
    r->StartRoutine(r->Frames());
    r->StartRoutine(r->Until());
    r->StartRoutine(r->Outer());
    scene.StepFrames(3);
    // Raised after frame 3 has run, so the condition is first found true on frame 4.
    r->flag = true;
    scene.StepFrames(40);
    EXPECT_EQ(log,
              (Strings{"f0@0", "inner@0", "f1@1", "end@1", "f2@2", "until@4", "inner done@30", "outer@30"}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AnAfterTweensWaitResumesInTheFrameATweenFinishedBeforeTheLateUpdates) {
    Runner* r = Make();
    auto* late = r->GetObject().AddComponent<LateNoter>();
    late->runner = r;
    late->flag = &r->flag;
    // The runner is passed as a parameter because parameters are copied into the coroutine frame.
    // A capture would live in the lambda object, a temporary that is gone when the routine
    // resumes.
    r->StartRoutine([](Runner* self) -> Engine::Routine {
        co_await AfterTweensUntil(&self->flag);
        self->Note("after tweens");
    }(r));
    Engine::Tweens::Float(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([r] {
        r->flag = true;
        r->Note("tween done");
    });
    scene.StepFrames(10);
    ASSERT_GE(log.size(), 3u);
    // The frame is taken from the first note, so the test fixes the order within one frame and not
    // its number. LateNoter writes again on later frames, hence at least three entries.
    const std::string frame = log[0].substr(log[0].find('@'));
    EXPECT_EQ(log[0], "tween done" + frame);
    EXPECT_EQ(log[1], "after tweens" + frame);
    EXPECT_EQ(log[2], "late" + frame);
}

TEST_F(RoutineTest, StoppingByHandleFromInsideAndWithTheComponent) {
    Runner* r = Make();
    Engine::RoutineHandle forever = r->StartRoutine(r->Forever());
    r->self = r->StartRoutine(r->StopsItself());
    scene.StepFrames(2);
    // Forever was started first, so its tick precedes the other note on frame 1; on frame 2 it
    // runs alone.
    EXPECT_EQ(log, (Strings{"tick@1", "after stop@1", "tick@2"}));
    r->StopRoutine(forever);
    EXPECT_TRUE(forever.IsEmpty());
    scene.Routines().Stop(r->self);  // stale: harmless
    log.clear();
    scene.StepFrames(2);
    EXPECT_TRUE(log.empty());

    // Deactivating the object ends its routines (freeing their frames); destroying does too.
    r->StartRoutine(r->WithGuard());
    r->GetObject().SetActive(false);
    EXPECT_EQ(log, (Strings{"frame freed"}));
    EXPECT_TRUE(r->StartRoutine(r->WithGuard()).IsEmpty());  // inactive: refused
    EXPECT_EQ(log.size(), 1u);  // a refused routine never began, so nothing of it ran
    r->GetObject().SetActive(true);
    r->StartRoutine(r->WithGuard());
    r->GetObject().Destroy();
    scene.Step();
    EXPECT_EQ(log.back(), "frame freed");
    EXPECT_EQ(scene.Routines().RunningCount(), 0);
}

}  // namespace
