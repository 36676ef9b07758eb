#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"

namespace {

const std::string kConfigDir = std::string(VANDRA_SOURCE_DIR) + "/content/" + game::ConfigManager::ConfigFolder;

// The whole shipped configuration as start-up loads it: read the folder, parse, bind every row.
void BM_LoadShippedConfig(benchmark::State& state) {
    engine::Log::SetConsole(false);
    for (auto _ : state) {
        game::ConfigManager::ResetInstance();
        game::ConfigManager::Ins().LoadAll(kConfigDir);
        benchmark::DoNotOptimize(game::ConfigManager::Ins().LevelMax());
    }
    game::ConfigManager::ResetInstance();
}
BENCHMARK(BM_LoadShippedConfig)->Unit(benchmark::kMillisecond);

// The same from texts already in memory: parsing and binding alone.
void BM_LoadShippedConfigFromMemory(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto assets = game::ConfigManager::ReadTextAssets(kConfigDir);
    for (auto _ : state) {
        game::ConfigManager::ResetInstance();
        game::ConfigManager::Ins().LoadAllConfig(assets);
        benchmark::DoNotOptimize(game::ConfigManager::Ins().LevelMax());
    }
    game::ConfigManager::ResetInstance();
}
BENCHMARK(BM_LoadShippedConfigFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
