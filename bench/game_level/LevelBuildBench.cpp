// Building the biggest shipped level in this process: from the "Game" scene's load to the frame in which its
// last goose stands on its cell, with the shipped tables, templates and pool.
//
// BM_BuildBiggestLevel/0: every template loaded from disk again (the first level a player opens);
// BM_BuildBiggestLevel/1: the templates still held from the build before (the level played again).
// Counters: frames, the game frames of 1/60 s the build takes; geese, the pieces placed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/pool/PoolRootBuilder.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/flow/GameSceneBuilder.h"
#include "game/player/model/UserModel.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kMaxFrames = 600;

struct Biggest {
    int32_t level = 0;
    size_t pieces = 0;  // every entry of the layout, the farmer too
    size_t listed = 0;  // the geese the level lists: all but the farmer
};

// The shipped level whose layout has the most pieces; the later one on a tie.
Biggest FindBiggest() {
    game::ConfigManager& cm = game::ConfigManager::Ins();
    Biggest best;
    for (const auto& [key, row] : cm.getConfig<game::ConfigLevel>()->data()) {
        auto map = cm.getLevelMap(row->invokeId);
        if (!map || map->movables.size() < best.pieces) continue;
        best = {row->level, map->movables.size(), 0};
        for (const auto& m : map->movables)
            best.listed += m.typeID == 0 || cm.MovableTypeCfg(m.typeID)->gooseType != 5;
    }
    return best;
}

// Loads the scene and steps until every listed goose is in the level; the frames taken, -1 past the limit.
int Build(size_t listed) {
    engine::SceneLoader::LoadSceneAsync("Game");
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        engine::Engine::Step(kStep);
        if (game::GameDataMng::Ins().MovableList().size() >= listed) return frame;
    }
    return -1;
}

// A new world with the tables, the pool and the scene's maker, the player on the level.
void Fresh(int32_t level) {
    engine::Engine::Reset();
    game::LevelHooks::Clear();
    // The reset drops the tables with the world.
    game::ConfigManager::Ins().LoadAll((engine::AssetManager::root() / "Assets/Config").string());
    game::PoolRootBuilder::Build();
    game::GameSceneBuilder::Register();
    game::UserModel::Ins().setLevel(level);
}

void BM_BuildBiggestLevel(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_SOURCE_DIR) / "content");
    Fresh(0);
    const Biggest biggest = FindBiggest();
    const bool warm = state.range(0) == 1;
    if (warm) {
        Fresh(biggest.level);
        Build(biggest.listed);
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(biggest.level);
        if (!warm) engine::AssetManager::UnloadUnusedAssets();
        state.ResumeTiming();
        frames = Build(biggest.listed);
        if (frames < 0) state.SkipWithError("the board was not built");
    }
    state.counters["frames"] = frames;
    state.counters["geese"] = static_cast<double>(biggest.pieces);
    state.SetLabel("level " + std::to_string(biggest.level) + (warm ? ", templates held" : ", from disk"));
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildBiggestLevel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
