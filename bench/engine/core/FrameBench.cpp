// One frame of a busy screen: 2,000 objects in a canvas (ten scrolling columns of rows, each row a
// button with images), 200 components updating every frame and 50 routines, one of which resizes a
// row each frame so a column's layout rebuilds. Reports the frame time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

// Counting every heap allocation of the program (benchmarks only). The replacement pair is
// malloc/free by design, which GCC's mismatch check cannot see through once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using Engine::Object;

// Per-frame work of a typical widget: a little arithmetic on its own transform.
class Wobble : public Engine::Component {
    ENGINE_COMPONENT(Wobble)
  protected:
    void Update() override {
        phase_ += 0.01f;
        Rect().SetLocalEulerAngles({0, 0, phase_ > 1.0f ? 0.0f : phase_});
        if (phase_ > 1.0f) phase_ = 0.0f;
    }

  private:
    float phase_ = 0;
};

// Routines of the kind the game runs: countdowns, delayed calls, a pulsing row.
class Ticker : public Engine::Component {
    ENGINE_COMPONENT(Ticker)
  public:
    Object* row = nullptr;
    int kind = 0;
    int ticks = 0;

    Engine::Routine Pulse() {
        for (;;) {
            co_await Engine::NextFrame();
            if (row) row->Rect().SetSizeDelta({400, (++ticks % 2) ? 90.0f : 80.0f});
        }
    }
    Engine::Routine Countdown() {
        for (;;) {
            co_await Engine::WaitSeconds(1.0 / 30);
            ++ticks;
        }
    }
    Engine::Routine Watch() {
        for (;;) {
            co_await Engine::WaitUntil([this] { return ticks >= 0; });
            co_await Engine::NextFrame();
        }
    }
};

struct BusyScene {
    BusyScene() {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        objects = 1;
        for (int c = 0; c < 10; ++c) {
            Object* column = Object::Create("Column", canvas);
            column->Rect().SetSizeDelta({400, 1800});
            auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
            layout->spacing = 4;
            ++objects;
            for (int r = 0; r < 20; ++r) {
                Object* row = Object::CreateWith<Engine::Image, Engine::Button>("Row", column);
                row->Rect().SetSizeDelta({400, 80});
                rows.push_back(row);
                ++objects;
                for (int k = 0; k < 9; ++k) {
                    Object* part = Object::CreateWith<Engine::Image>("Part", row);
                    part->Rect().SetAnchoredPosition({k * 40.0f - 160.0f, 0});
                    part->Rect().SetSizeDelta({36, 36});
                    if (k == 0) part->AddComponent<Wobble>();
                    ++objects;
                }
            }
        }
        Object* holder = Object::Create("Routines", canvas);
        ++objects;
        for (int i = 0; i < 50; ++i) {
            auto* ticker = holder->AddComponent<Ticker>();
            if (i == 0) {
                ticker->row = rows[37];
                ticker->StartRoutine(ticker->Pulse());
            } else if (i % 2) {
                ticker->StartRoutine(ticker->Countdown());
            } else {
                ticker->StartRoutine(ticker->Watch());
            }
        }
        scene.StepFrames(10);  // past the first frames' starts and layouts
    }
    Engine::Scene scene;
    std::vector<Object*> rows;
    int objects = 0;
};

void BM_BusyFrame(benchmark::State& state) {
    BusyScene busy;
    std::uint64_t frames = 0;
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) {
        busy.scene.Step();
        ++frames;
    }
    state.counters["objects"] = busy.objects;
    state.counters["routines"] = busy.scene.Routines().RunningCount();
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The same scene with nothing resized: the floor of a frame.
void BM_QuietFrame(benchmark::State& state) {
    BusyScene busy;
    busy.rows[37] = nullptr;
    busy.scene.Find("Canvas/Routines")->GetComponent<Ticker>()->row = nullptr;
    const std::uint64_t before = gAllocations.load();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        busy.scene.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_QuietFrame)->Unit(benchmark::kMicrosecond);

// Starting and finishing a short routine, as delayed calls do all the time.
void BM_RoutineStartFinish(benchmark::State& state) {
    Engine::Scene scene;
    auto* ticker = Object::Create("T")->AddComponent<Ticker>();
    const std::uint64_t before = gAllocations.load();
    std::uint64_t n = 0;
    for (auto _ : state) {
        ticker->StartRoutine(ticker->Countdown());
        ticker->StopAllRoutines();
        ++n;
    }
    state.counters["allocs/routine"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(n);
}
BENCHMARK(BM_RoutineStartFinish);

}  // namespace

#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UITraversal.h"

namespace {

// What the renderer pays each frame to find what to draw, in order.
void BM_UiWalk(benchmark::State& state) {
    BusyScene busy;
    struct Counter final : Engine::UIVisitor {
        int graphics = 0;
        void VisitGraphic(Engine::Graphic&, const Engine::UIDrawContext&) override { ++graphics; }
    } counter;
    for (auto _ : state) {
        counter.graphics = 0;
        Engine::UITraversal::Walk(busy.scene, counter);
    }
    state.counters["graphics"] = counter.graphics;
}
BENCHMARK(BM_UiWalk)->Unit(benchmark::kMicrosecond);

// One tap's routing query over the same scene.
void BM_Raycast(benchmark::State& state) {
    BusyScene busy;
    Engine::RaycastResult hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::UIRaycaster::RaycastTop(busy.scene, {540, 960}, hit));
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
