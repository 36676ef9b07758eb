// One write of a player-sized batch (about 40 keys) through DataManager, including the save.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/storage/DataManager.h"

#if __has_include("engine/storage/FilePreferences.h")
#include "engine/storage/FilePreferences.h"
// Set only where the header exists, so the file benchmark is compiled only there, while the memory
// one is always built.
#define VANDRA_HAVE_FILE_PREFERENCES 1
#endif

namespace {

// A batch shaped like the player record: counters, flags, dates, lists of owned items and small maps.
game::DataManager::DataBatch PlayerBatch(int round) {
    // Yields 38 entries: 22 counters and flags, 4 single values and 12 lists and maps. The round
    // changes only the counters, the flags and the two times, so equal rounds give equal batches.
    game::DataManager::DataBatch batch;
    // Round 1 gives the values 31 to 48.
    for (int i = 0; i < 18; ++i) batch.emplace_back("user_count" + std::to_string(i), round * 31 + i);
    // The flags alternate: round 1 gives false, true, false, true.
    for (int i = 0; i < 4; ++i) batch.emplace_back("user_flag" + std::to_string(i), (round + i) % 2 == 0);
    // The explicit types here and in the next lines decide what kind of value each entry is built
    // from: a 64-bit integer, a float, and strings instead of character pointers.
    batch.emplace_back("user_loginTime", int64_t{1777777777} + round);
    batch.emplace_back("user_onlineTime", 123.5f + static_cast<float>(round));
    batch.emplace_back("user_nickName", std::string("玩家一号"));
    batch.emplace_back("user_signDate", std::string("2026-12-26"));
    std::vector<int> skins, trails, clothes;
    for (int i = 0; i < 22; ++i) skins.push_back(2001 + i);
    for (int i = 0; i < 9; ++i) trails.push_back(3001 + i);
    for (int i = 0; i < 40; ++i) clothes.push_back(4001 + i);
    batch.emplace_back("user_ownAnimal", skins);
    batch.emplace_back("user_ownTrailing", trails);
    batch.emplace_back("user_ownClothes", clothes);
    batch.emplace_back("user_useClothes", std::vector<int>{4001, 4002, 4003, 4004, 4005, 4006});
    batch.emplace_back("user_useAnimal", std::vector<int>{2001, 2003});
    batch.emplace_back("user_dayTasks", std::vector<int>{101, 205, 310, 402});
    batch.emplace_back("user_dayTaskNum", std::map<int, int>{{1, 3}, {2, 0}, {3, 12}, {6, 5}});
    batch.emplace_back("user_dayTaskState", std::map<int, int>{{101, 1}, {205, 0}, {310, 2}, {402, 0}});
    batch.emplace_back("user_levelAward", std::map<int, int>{{5, 1}, {10, 1}, {20, 0}});
    batch.emplace_back("user_signAward", std::vector<int>{1, 1, 1, 0, 0, 0, 0});
    batch.emplace_back("user_challengeRecord", std::map<int, int>{{20261224, 3}, {20261225, 5}});
    batch.emplace_back("user_propNum", std::map<int, int>{{1, 2}, {2, 1}, {3, 0}});
    return batch;
}

// Shared by both benchmarks; the caller must have installed the preferences and reset the
// instance. The first write is untimed and creates the keys, so the timed calls write the same
// batch over existing entries and the store does not grow.
void RunSetData(benchmark::State& state) {
    auto& store = game::DataManager::Instance();
    const auto batch = PlayerBatch(1);
    store.SetData(batch);
    // Read after the first write, so that it shows the size of the filled store.
    state.counters["entry_bytes"] = static_cast<double>(store.SerializedText().size());
    for (auto _ : state) benchmark::DoNotOptimize(store.SetData(batch));
}

void BM_SetDataPlayerBatch_Memory(benchmark::State& state) {
    engine::Log::SetConsole(false);
    // The preferences are installed before the instance is reset, so the manager that RunSetData
    // obtains starts with this store in place.
    engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    game::DataManager::ResetInstance();
    RunSetData(state);
    // Teardown runs the other way round: the manager goes while its store is still installed, then
    // the store is taken out.
    game::DataManager::ResetInstance();
    engine::Preferences::Set(nullptr);
}
BENCHMARK(BM_SetDataPlayerBatch_Memory)->Repetitions(10)->ReportAggregatesOnly(true);

#ifdef VANDRA_HAVE_FILE_PREFERENCES
void BM_SetDataPlayerBatch_File(benchmark::State& state) {
    engine::Log::SetConsole(false);
    // The process id keeps runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("vandra_bench_common_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Preferences::Set(std::make_shared<engine::FilePreferences>(dir));
    game::DataManager::ResetInstance();
    RunSetData(state);
    game::DataManager::ResetInstance();
    engine::Preferences::Set(nullptr);
    // Comes last, after the manager and the preferences have let go of the store.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetDataPlayerBatch_File)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
