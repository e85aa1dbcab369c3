// Cost of the tween library on its own: 200 tweens playing, and a steady stream of short pours.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// 200 endless tweens of the kinds the game runs at once (values, a sequence per ten).
void BM_Advance200Tweens(benchmark::State& state) {
    auto& m = Engine::TweenManager::Instance();
    m.KillAll();
    std::vector<float> values(400, 0.0f);
    for (int i = 0; i < 180; ++i) {
        Engine::Tweens::Float([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; },
                              1.0f + i, 0.5f + 0.01f * i)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 20; ++i) {
        auto seq = Engine::Sequence::Create();
        seq.Append(Engine::Tweens::Float(0.0f, 1.0f, 0.2f, [&values, i](float v) { values[200 + i] = v; }));
        seq.Append(Engine::Tweens::Float(1.0f, 0.0f, 0.6f, [&values, i](float v) { values[200 + i] = v; }));
        seq.AppendCallback([] {});
        seq.SetLoops(-1);
    }
    for (auto _ : state) {
        m.Advance(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["pool"] = static_cast<double>(m.PoolSize());
    m.KillAll();
}
BENCHMARK(BM_Advance200Tweens);

// Making, playing and retiring short sequences: the record pool is reused once warm.
void BM_PourSequenceLifecycle(benchmark::State& state) {
    auto& m = Engine::TweenManager::Instance();
    m.KillAll();
    float x = 0.0f, level = 0.0f;
    for (auto _ : state) {
        auto seq = Engine::Sequence::Create();
        seq.Append(Engine::Tweens::Float([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.2f));
        seq.Append(Engine::Tweens::Float([&] { return level; }, [&](float v) { level = v; }, 2.0f, 1.2f));
        seq.Append(Engine::Tweens::Float([&] { return x; }, [&](float v) { x = v; }, 0.0f, 0.2f));
        seq.AppendCallback([] {});
        for (int f = 0; f < 100; ++f) m.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["pool"] = static_cast<double>(m.PoolSize());
}
BENCHMARK(BM_PourSequenceLifecycle);

}  // namespace
