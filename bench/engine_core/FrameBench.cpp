/*
 * Times the engine's frame step under two loads: a steady set of 1,000 updating components, and a
 * tree that is built and destroyed in every iteration. Both benchmarks work on the engine's global
 * state, so each resets it before building and again after its loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.f;
    void Update() override {
        angle += 1.f;
        transform().setLocalEulerAngles({0.f, angle, 0.f});
    }
};

// One frame of the loop with 1,000 components updating their objects.
void BM_UpdateThousandComponents(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    auto* root = engine::GameObject::Create("root");
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o", root)->AddComponent<Spinner>();
    // An untimed step comes first, so that any first-frame work of the new components stays out of
    // the measurement.
    engine::Engine::Step(1.f / 60.f);
    for (auto _ : state) engine::Engine::Step(1.f / 60.f);
    engine::Engine::Reset();
}
BENCHMARK(BM_UpdateThousandComponents)->Unit(benchmark::kMicrosecond);

// Creating and destroying a 50-object tree, as a pooled piece or a dialog would.
void BM_CreateAndDestroyTree(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    for (auto _ : state) {
        auto* root = engine::GameObject::Create("tree");
        for (int i = 0; i < 49; ++i) engine::GameObject::Create("n", root)->AddComponent<Spinner>();
        engine::Destroy(root);
        // The step belongs to the timed work: anything Destroy leaves to the frame is counted here
        // and cannot pile up over the iterations.
        engine::Engine::Step(1.f / 60.f);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_CreateAndDestroyTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
