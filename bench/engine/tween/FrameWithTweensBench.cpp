// A whole headless frame of a busy screen: 2,000 objects, 200 running tweens on them and 50 routines.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"

namespace {

// A component with a per-frame update and a routine that waits on time and frames.
class Ticker : public Engine::Component {
    ENGINE_COMPONENT(Ticker)
public:
    int ticks = 0;
    Engine::Routine Loop() {
        for (;;) {
            co_await Engine::WaitSeconds(0.1);
            co_await Engine::NextFrame();
            ++ticks;
        }
    }

protected:
    void Update() override { ++ticks; }
};

void BM_FrameWith2000Objects200Tweens50Routines(benchmark::State& state) {
    Engine::TweenManager::Instance().KillAll();
    Engine::Scene scene;
    Engine::Object* root = Engine::Object::Create("Root");
    std::vector<Engine::Object*> objects;
    objects.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        Engine::Object* parent = i < 20 ? root : objects[static_cast<std::size_t>(i % 20)];
        objects.push_back(Engine::Object::Create("Item", parent));
    }
    for (int i = 0; i < 50; ++i) {
        auto* ticker = objects[static_cast<std::size_t>(100 + i)]->AddComponent<Ticker>();
        ticker->StartRoutine(ticker->Loop());
    }
    for (int i = 0; i < 200; ++i) {
        Engine::RectTransform& rect = objects[static_cast<std::size_t>(20 + i * 9)]->Rect();
        switch (i % 4) {
            case 0: Engine::Tweens::LocalMoveY(rect, 50.0f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo); break;
            case 1: Engine::Tweens::Scale(rect, 1.2f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo); break;
            case 2:
                Engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, -360.0f}, 18.0f, Engine::RotateMode::FullTurn)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1);
                break;
            default: Engine::Tweens::Size(rect, {300.0f, 40.0f}, 0.2f).SetLoops(-1, Engine::LoopType::Yoyo); break;
        }
    }
    scene.StepFrames(2);
    for (auto _ : state) scene.Step();
    state.counters["tweens"] = Engine::TweenManager::Instance().PlayingCount();
    state.counters["objects"] = scene.ObjectCount();
    Engine::TweenManager::Instance().KillAll();
}
BENCHMARK(BM_FrameWith2000Objects200Tweens50Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
