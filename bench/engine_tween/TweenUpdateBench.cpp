/*
 * Times one engine step while 1,000 endless tweens run, 250 of each of four kinds. The tweens are
 * created and started by an untimed step, and the loop then only advances them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One frame with 1,000 running tweens of the kinds the game uses most: moves, scales, spins and floats.
void BM_Update1000Tweens(benchmark::State& state) {
    Log::SetConsole(false);
    Engine::Reset();
    float sink = 0.f;
    for (int i = 0; i < 1000; ++i) {
        GameObject* obj = GameObject::Create("t");
        switch (i % 4) {
            case 0:
                // Endless loops keep the load constant: a two-second tween played once would be
                // over after 120 of these frames.
                Tweens::LocalMove(obj, Vec3(1, 2, 3), 2.f)->SetLoops(-1);
                break;
            case 1:
                Tweens::Scale(obj, 1.2f, 0.5f)->SetEase(Ease::InOutSine)->SetLoops(-1);
                break;
            case 2:
                // With linear easing, 360 degrees in two seconds is a steady 3 degrees per frame.
                Tweens::LocalRotate(obj, Vec3(0, 0, 360), 2.f, RotateMode::LocalAxisAdd)
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1, LoopType::Incremental);
                break;
            default:
                // The callback holds a reference to the local sink, so the engine must be reset
                // before this function returns.
                Tweens::Float(0.f, 1.f, 1.f, [&sink](float v) { sink += v; })->SetLoops(-1);
                break;
        }
    }
    Engine::Step(1.f / 60.f);  // starts them all
    for (auto _ : state) {
        Engine::Step(1.f / 60.f);
        benchmark::DoNotOptimize(sink);
    }
    // Has to be read before the reset below.
    state.counters["tweens"] = Tweens::ActiveCount();
    Engine::Reset();
}
BENCHMARK(BM_Update1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
