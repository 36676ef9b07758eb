// One configuration table as a file could hold it, loaded by the game's loader, then the look-ups the
// game makes. The first byte picks the table's file name; the rest is the file's text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"

namespace {
// The order decides which table a first byte picks: with 21 names, bytes 0 and 21 both give
// "level". Reordering the list changes what a stored input tests.
const char* const kTables[] = {"level",     "levelMap",  "award",        "public",     "rank",
                               "mechanism", "hardlevel", "hardLevelMap", "sheeplevel", "sheepLevelMap",
                               "clothes",   "suit",      "task",         "gift",       "signin",
                               "shop",      "bg",        "animal",       "trailing",   "challengeAward",
                               "share"};
constexpr size_t kTableCount = sizeof kTables / sizeof kTables[0];
}  // namespace

// The fuzzer calls this once per input. The look-up results are thrown away, so a run fails only
// by a crash, an escaping exception or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    // The table choice needs one byte; an input of exactly one byte loads that table with an empty
    // text.
    if (size == 0) return 0;
    // Starts from a new manager, so that rows of an earlier input cannot influence this one.
    game::ConfigManager::ResetInstance();
    auto& cm = game::ConfigManager::Ins();
    const std::string name = kTables[data[0] % kTableCount];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    cm.LoadAllConfig({game::ConfigTextAsset{name, text}});

    // Read after the load, so the levels tried below sit around the end of the table just given: a
    // maximum of 50 adds 50, 51 and 57.
    const int32_t max = cm.LevelMax();
    for (int32_t level : {-1, 0, 1, 2, max, max + 1, max + 7, INT32_MAX}) {
        (void)cm.GetLevelConfigById(level);
        (void)cm.getLoopLevel(level);
        (void)cm.GetHardLevelById(level);
        (void)cm.GetSheepLevelConfigById(level);
    }
    for (int32_t id : {0, 1, 2, 101, 1001, 2001, 3001}) {
        (void)cm.getAwardById(id);
        (void)cm.getLevelMap(id);
        (void)cm.MovableTypeCfg(id);
        (void)cm.getClothToSuitId(id);
        (void)cm.GetRankConfigById(id);
        (void)cm.paramToAward(id);
        (void)cm.getClothesCfgBytp(id);
        (void)cm.GetHardLevelByGroup(id);
        (void)cm.GetHardLevelByGroup(id, 0);
    }
    (void)cm.publicData();
    (void)cm.noAdAwardConf();
    (void)cm.getDefaulClothes();
    (void)cm.GetTaskGroups();
    (void)cm.GetRankConfig();
    return 0;
}
