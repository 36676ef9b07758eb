// 1,000 ray casts against a 30 x 30 board of box colliders, laid out like a level: every piece under one
// level node that is turned and scaled.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr int kSide = 30;
constexpr int kRays = 1000;

GameObject* BuildBoard() {
    GameObject* level = GameObject::Create("level");
    level->transform().setLocalEulerAngles({0, -45, 0});
    level->transform().setLocalScale(Vec3(0.8f));
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            GameObject* piece = GameObject::Create("piece", level);
            piece->transform().setLocalPosition({c - kSide / 2.f, 0.5f, r - kSide / 2.f});
            piece->setLayer(8);
            piece->AddComponent<BoxCollider>()->size = {0.9f, 1.f, 0.9f};
        }
    return level;
}

// Half the rays come down from above onto random points of the board (taps), half run along the board
// at piece height (the way-out probes of the pieces).
std::vector<Ray> MakeRays(const Transform& level) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> cell(-kSide / 2.f, kSide / 2.f);
    std::uniform_int_distribution<int> side(0, 3);
    std::vector<Ray> rays;
    const Vec3 dirs[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < kRays; ++i) {
        Vec3 p = level.TransformPoint({cell(rng), 0.5f, cell(rng)});
        if (i % 2 == 0)
            rays.emplace_back(Vec3(p.x, 115.f, p.z), Vec3(0, -1, 0));
        else
            rays.emplace_back(p, level.TransformDirection(dirs[side(rng)]));
    }
    return rays;
}

// Argument 1: through the grid; 0: the full scan of every collider.
void BM_Raycast1000On900Boxes(benchmark::State& state) {
    Log::SetConsole(false);
    Engine::Reset();
    Physics::UseBroadPhase(state.range(0) != 0);
    GameObject* level = BuildBoard();
    std::vector<Ray> rays = MakeRays(level->transform());
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : rays)
            if (Physics::Raycast(ray, 1000.f, LayerMask::Bit(8))) ++hits;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/iter"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    Engine::Reset();
    Physics::UseBroadPhase(true);
}
BENCHMARK(BM_Raycast1000On900Boxes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_RaycastAll1000On900Boxes(benchmark::State& state) {
    Log::SetConsole(false);
    Engine::Reset();
    Physics::UseBroadPhase(state.range(0) != 0);
    GameObject* level = BuildBoard();
    std::vector<Ray> rays = MakeRays(level->transform());
    size_t hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : rays) hits += Physics::RaycastAll(ray, 1000.f, LayerMask::Bit(8)).size();
        benchmark::DoNotOptimize(hits);
    }
    Engine::Reset();
    Physics::UseBroadPhase(true);
}
BENCHMARK(BM_RaycastAll1000On900Boxes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(9);

}  // namespace

BENCHMARK_MAIN();
