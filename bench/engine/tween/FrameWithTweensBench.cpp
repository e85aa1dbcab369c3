// A whole headless frame of a busy screen, with and without tweens: 2,000 objects in a canvas (ten
// laid-out columns of rows, each row a button with images), 50 routines, and 200 running tweens on the
// rows' parts (scale, fade, full turns, anchored moves). The difference is the tweens' share.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using Engine::Object;

// Countdowns and delayed calls of the kind the game runs.
class TweenBenchTicker : public Engine::Component {
    ENGINE_COMPONENT(TweenBenchTicker)
  public:
    int ticks = 0;
    // Never finishes: each pass suspends twice, first for the given time and then for one more
    // frame, so the number of running routines stays constant.
    Engine::Routine Loop(double seconds) {
        for (;;) {
            co_await Engine::WaitSeconds(seconds);
            co_await Engine::NextFrame();
            ++ticks;
        }
    }
};

// Builds the whole screen in its constructor, with tweens on request. The objects are 1 canvas, 10
// columns, 200 rows, 1,800 parts and 1 routine holder, 2,012 in all. The scene member is
// constructed before the constructor body runs, so it exists before the first Object::Create.
struct TweenedScreen {
    explicit TweenedScreen(bool withTweens) {
        // The tween manager is shared by the whole process, so tweens left over from earlier work
        // would otherwise add to this measurement.
        Engine::TweenManager::Instance().KillAll();
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        std::vector<Object*> parts;
        for (int c = 0; c < 10; ++c) {
            Object* column = Object::Create("Column", canvas);
            column->Rect().SetSizeDelta({400, 1800});
            column->AddComponent<Engine::VerticalLayoutGroup>()->spacing = 4;
            for (int r = 0; r < 20; ++r) {
                Object* row = Object::CreateWith<Engine::Image, Engine::Button>("Row", column);
                row->Rect().SetSizeDelta({400, 80});
                for (int k = 0; k < 9; ++k) {
                    Object* part = Object::CreateWith<Engine::Image>("Part", row);
                    // Spreads the nine parts evenly around zero, from -160 to 160. They are 36
                    // wide at a step of 40, which leaves gaps of 4.
                    part->Rect().SetAnchoredPosition({k * 40.0f - 160.0f, 0});
                    part->Rect().SetSizeDelta({36, 36});
                    parts.push_back(part);
                }
            }
        }
        Object* holder = Object::Create("Routines", canvas);
        for (int i = 0; i < 50; ++i) {
            auto* ticker = holder->AddComponent<TweenBenchTicker>();
            // Waits range from 0.05 s to 0.54 s, so the 50 routines do not all resume in the same
            // frame.
            ticker->StartRoutine(ticker->Loop(0.05 + 0.01 * i));
        }
        if (withTweens) {
            for (int i = 0; i < 200; ++i) {
                // Parts are stored nine to a row, so index i * 9 is the first part of row i. The
                // last one, 199 * 9 = 1791, is still within the 1,800 entries.
                Object* part = parts[static_cast<std::size_t>(i * 9)];
                // Deals the four kinds out in turn, 50 of each. All of them loop with a count of
                // -1, so the load does not fall off while the benchmark runs.
                switch (i % 4) {
                    case 0:
                        Engine::Tweens::Scale(part->Rect(), 1.2f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
                        break;
                    case 1:
                        Engine::Tweens::Fade(*part->GetComponent<Engine::Image>(), 0.2f, 0.6f)
                            .SetLoops(-1, Engine::LoopType::Yoyo);
                        break;
                    case 2:
                        Engine::Tweens::LocalRotate(part->Rect(), {0, 0, -360}, 18.0f,
                                                    Engine::RotateMode::FullTurn)
                            .SetEase(Engine::Ease::Linear)
                            .SetLoops(-1);
                        break;
                    default:
                        Engine::Tweens::AnchorPosY(part->Rect(), 20.0f, 0.4f)
                            .SetLoops(-1, Engine::LoopType::Yoyo);
                        break;
                }
            }
        }
        objects = scene.ObjectCount();
        // Runs the first frames here, so that first-time starts and layouts stay out of the timed
        // loop.
        scene.StepFrames(10);
    }
    // This body runs before the scene member is destroyed, so the tweens are stopped while the
    // objects they move still exist.
    ~TweenedScreen() { Engine::TweenManager::Instance().KillAll(); }
    Engine::Scene scene;
    int objects = 0;
};

// Argument 0 builds the screen without tweens and argument 1 with them; everything else is the
// same, so subtracting the two times gives the cost of the tweens.
void BM_BusyFrameWithTweens(benchmark::State& state) {
    TweenedScreen screen(state.range(0) != 0);
    for (auto _ : state) screen.scene.Step();
    state.counters["objects"] = screen.objects;
    // Read while the screen is still alive, because its destructor stops all tweens. The counter
    // shows whether the expected number was running.
    state.counters["tweens"] = Engine::TweenManager::Instance().PlayingCount();
}
BENCHMARK(BM_BusyFrameWithTweens)->Arg(0)->Arg(1)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

}  // namespace
