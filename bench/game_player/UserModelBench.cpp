// Start-up load of the player record from a full stored dictionary.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/player/model/UserModel.h"

namespace {

// In seconds, while the fixed clock below is given kNow * 1000. The login time, the challenge
// start and the day-task date in the record are all set against it, so moving it means moving the
// date string in the tasks too.
constexpr int64_t kNow = 1798279200;  // 2026-12-26T10:00:00Z

// Every stored key of the record with a filled value, plus the store's other keys.
engine::Json FullEntry() {
    // The ids don't overlap, so the bag holds 125 entries: 22 from 2001, 9 from 3001, 86 from 101
    // in steps of 7 (the last is 696) and 8 from 2 to 9. Only those last eight hold more than one,
    // from 6 of id 2 up to 27 of id 9.
    engine::Json items = engine::Json::object();
    for (int id = 2001; id <= 2022; ++id) items[std::to_string(id)] = 1;
    for (int id = 3001; id <= 3009; ++id) items[std::to_string(id)] = 1;
    for (int id = 101; id <= 699; id += 7) items[std::to_string(id)] = 1;
    for (int id = 2; id <= 9; ++id) items[std::to_string(id)] = id * 3;
    // Started 86400 seconds, one day, before the clock's time. The inner maps are keyed by numbers
    // written as text, since JSON object keys can only be strings.
    engine::Json challenge = {{"successNum", 4}, {"guideStep", 0}, {"startTime", kNow - 86400}, {"typeIdx", 1},
                              {"themeAwardIdx", 2}, {"initThemeList", {1, 2, 3, 4}},
                              {"passGroupRecords", {{"1", {1, 2, 3}}, {"2", {1}}}},
                              {"groupRecords", {{"1", {1, 2, 3, 4}}, {"2", {1, 2}}}},
                              {"getAwardRecords", {{"1", {5, 6}}, {"3", {7}}}},
                              {"PassGroupCounts", {{"1", {{"1", 1}, {"2", 1}, {"3", 1}}}, {"2", {{"1", 1}}}}}};
    engine::Json day = {{"freeNum", 2}, {"shareNum", 1}, {"challengeNum", 1}, {"successIdx", 0}, {"extraNum", 0},
                        {"cType", 1}, {"levelGroup", 3}, {"themeID", 2}, {"awardID", 0}, {"passRate", 0},
                        {"enterLevelCounts", {{"301", 2}, {"302", 1}}}};
    engine::Json tasks = {{"taskIds", {101, 102, 103, 104}}, {"feather", 20}, {"date", "2026-12-26"}, {"giftBox", 0},
                          {"taskStates", {{"101", 2}}}, {"taskPros", {{"1", 3}, {"3", 42}}},
                          {"reportTasks", {{"101", 1}, {"102", 1}}}};
    // The larger records go in as JSON text inside a string value, through dump() or a raw
    // literal, while flags and counts stay plain values. A new record should follow the same form
    // as its neighbours.
    return {
        {"user_isNew", false}, {"user_loginTime", kNow - 600}, {"user_onlineTime", 420.0}, {"user_isOnLine", false},
        {"user_deadType", 0}, {"user_coin", 12345}, {"user_level", 57}, {"user_awardLevel", 56}, {"user_rank", 12},
        {"user_eatGuideLevel", 1}, {"user_movableUnlocks", "[1,2,3,4,5,6,7]"}, {"user_addMiniProgramAward", 1},
        {"user_gameClubAward", 0}, {"user_isGameClubFirst", 1}, {"user_inviteAwardRecord", "[0,1]"},
        {"user_giftPacksFirst", 0}, {"user_challengeData", challenge.dump()}, {"user_challengeDayData", day.dump()},
        {"user_challengeCoin", 88}, {"user_challengeShopRecord", R"({"3":1,"5":2})"},
        {"user_signData", R"({"day":4,"receive":1,"targetIdx":2,"awardIds":[12,3,9]})"},
        {"user_clothes", "[103,203,301,401,501,601]"}, {"user_item", items.dump()}, {"user_levelBgID", 3},
        {"user_useAnimal", "[2001,2004,2011]"}, {"user_useTrailing", "[3005]"}, {"user_handShadow", 1},
        {"user_dayTaskData", tasks.dump()}, {"user_careerData", R"({"coinCount":45678,"moveOutCount":9876})"},
        {"user_clothCollectData", R"({"egg":12,"eggAwardIdx":2,"partStates":{"103":2,"203":2},"suitAwardStates":{"1":2}})"},
        {"newAnimal", "[2004]"}, {"newTrailing", "[]"}, {"newClothes", "[203]"}, {"NewClothesSuit", R"({"1":2})"},
        {"local_music_switch", 1}, {"local_sound_switch", 1}, {"local_vibrator_switch", 0},
    };
}

// The fixed clock and the in-memory preferences go in before the dictionary is read, so the run
// depends on neither the machine's time nor a player's stored data.
void BM_UserModelInitData(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    engine::WallClock::Set(std::make_shared<engine::FixedClock>(kNow * 1000));
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    prefs->SetString(game::DataManager::SAVE_KEY, FullEntry().dump());
    engine::Preferences::Set(prefs);
    // Read once, ahead of the loop: turning the stored text into a dictionary is not part of the
    // measured time, and every iteration loads the same input.
    const auto dict = game::DataManager::Instance().GetAllData();
    for (auto _ : state) {
        // Drops the record the last iteration filled, so each load starts from a new instance. The
        // reset is inside the timed part.
        game::UserModel::ResetInstance();
        game::UserModel::Ins().InitData(dict);
        benchmark::DoNotOptimize(game::UserModel::Ins().coin());
    }
    state.counters["keys"] = static_cast<double>(dict.size());
    engine::Engine::Reset();
    engine::WallClock::Set(nullptr);
}
BENCHMARK(BM_UserModelInitData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
