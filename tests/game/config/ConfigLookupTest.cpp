/*
 * Runs ConfigManager's look-ups against small tables written as JSON in each test and checks both
 * the answer and the log lines left behind. A test usually asks once while the tables are empty,
 * loads text through Load, clears the log and asks again, so that only the look-ups' own lines are
 * counted. The cases tell apart look-ups that log a miss from silent ones, and values that are
 * kept once built from those worked out again. Row order in the input is often neither numeric nor
 * alphabetical, because several answers depend on it. The manager is reached through cm() on each
 * use, as a reset may replace it.
 */
#include <functional>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "engine/core/Engine.h"
#include "game/foundation/config/ConfigTableRegistry.h"

using engine::LogLevel;
using game::ConfigManager;

class ConfigLookupTest : public ConfigTest {};

// Drives the look-ups that share one contract: a hit is silent, a miss returns null and logs one
// Info line with the id. A new look-up that behaves this way needs only another row in the table.
TEST_F(ConfigLookupTest, ByKeyLookUpsFindRowsAndLogWhatIsMissing) {
    struct Case {
        const char* key;
        // The accessors return different row types, so each lambda reduces its result to a null
        // check and they all fit one signature.
        std::function<bool(ConfigManager&, int32_t)> found;
    };
    const std::vector<Case> cases = {
        {"award", [](ConfigManager& m, int32_t id) { return m.getAwardById(id) != nullptr; }},
        {"gift", [](ConfigManager& m, int32_t id) { return m.GetGiftById(id) != nullptr; }},
        {"clothes", [](ConfigManager& m, int32_t id) { return m.getClothesCfgById(id) != nullptr; }},
        {"task", [](ConfigManager& m, int32_t id) { return m.GetTaskById(id) != nullptr; }},
        {"suit", [](ConfigManager& m, int32_t id) { return m.getSuitCfgById(id) != nullptr; }},
        {"signin", [](ConfigManager& m, int32_t id) { return m.getSignCfgById(id) != nullptr; }},
        {"animal", [](ConfigManager& m, int32_t id) { return m.GetAnimalById(id) != nullptr; }},
        {"trailing", [](ConfigManager& m, int32_t id) { return m.GetTrailingById(id) != nullptr; }},
        {"challengeAward", [](ConfigManager& m, int32_t id) { return m.GetChallengeAwardById(id) != nullptr; }},
        {"levelMap", [](ConfigManager& m, int32_t id) { return m.getLevelMap(id) != nullptr; }},
        {"hardlevel", [](ConfigManager& m, int32_t id) { return m.GetHardLevelById(id) != nullptr; }},
        {"hardLevelMap", [](ConfigManager& m, int32_t id) { return m.GetHardLevelMapById(id) != nullptr; }},
        {"sheeplevel", [](ConfigManager& m, int32_t id) { return m.GetSheepLevelConfigById(id) != nullptr; }},
        {"sheepLevelMap", [](ConfigManager& m, int32_t id) { return m.GetSheepLevelMapById(id) != nullptr; }},
    };
    // Each case starts with a new manager, but the log capture lives for the whole test, which is
    // why it is cleared by hand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ConfigManager::ResetInstance();
        // Before loading: an empty table, the same not-found line.
        log().Clear();
        EXPECT_FALSE(c.found(cm(), 7));
        EXPECT_EQ(Texts(), std::vector<std::string>{"Config: id 7 not found."});
        // For "award" this builds {"award": {"7": {}, "-3": {}}}. An empty object is enough for a
        // row to exist, and a negative key is a valid id.
        Load({{c.key, std::string("{\"") + c.key + R"(": {"7": {}, "-3": {}}})"}});
        log().Clear();
        EXPECT_TRUE(c.found(cm(), 7));
        EXPECT_TRUE(c.found(cm(), -3));
        EXPECT_TRUE(log().lines().empty());
        EXPECT_FALSE(c.found(cm(), 99999));
        // Must stop here on failure, since the next two lines index the first entry.
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(log().lines()[0].level, LogLevel::Info);
        EXPECT_EQ(log().lines()[0].text, "Config: id 99999 not found.");
    }
}

// The counterpart of the logged look-ups: these report a miss by their empty result alone, before
// loading and after it.
TEST_F(ConfigLookupTest, SilentLookUpsAnswerNoneWithoutALog) {
    EXPECT_FALSE(cm().GetLevelConfigById(0));
    EXPECT_FALSE(cm().MovableTypeCfg(18));
    EXPECT_FALSE(cm().publicData());
    EXPECT_TRUE(log().lines().empty());
    // The file names "l" and "m" match no table; the key inside the text, "level" or "mechanism",
    // decides which table is filled.
    Load({{"l", R"({"level": {"1": {"level": 1}}})"}, {"m", R"({"mechanism": {"18": {"id": 18, "gooseType": 7}}})"}});
    log().Clear();
    // The argument is the row id and not the kind: row 18 holds gooseType 7.
    EXPECT_EQ(cm().MovableTypeCfg(18)->gooseType, 7);
    EXPECT_EQ(cm().GetLevelConfigById(1)->level, 1);
    EXPECT_FALSE(cm().GetLevelConfigById(0));
    EXPECT_FALSE(cm().MovableTypeCfg(1));
    EXPECT_TRUE(log().lines().empty());
}

// The two accessors differ only while the table is empty: GetPublicConfig logs an error,
// publicData stays silent. Once loaded, both hand out the same record.
TEST_F(ConfigLookupTest, PublicRecordThroughBothLookUps) {
    EXPECT_FALSE(cm().GetPublicConfig());
    EXPECT_EQ(TextsAt(LogLevel::Error), std::vector<std::string>{"ConfigPublic config not found"});
    Load({{"public", R"({"public": {"noOps": 5, "fruitMoveNum": 1}})"}});
    log().Clear();
    auto pub = cm().GetPublicConfig();
    ASSERT_TRUE(pub);
    EXPECT_EQ(pub, cm().publicData());
    EXPECT_EQ(pub->noOps, 5);
    EXPECT_EQ(pub->fruitMoveNum, 1);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(ConfigLookupTest, RankTiersByIdFieldAndTheirErrorWhileEmpty) {
    EXPECT_TRUE(cm().GetRankConfig().empty());
    EXPECT_EQ(TextsAt(LogLevel::Error), std::vector<std::string>{"ConfigRank config not found or data is null"});
    EXPECT_FALSE(cm().GetRankConfigById(1));
    // Keys and ID fields disagree on purpose. Key "2" holds ID 9, while rows "a" and "b" both hold
    // ID 2, so a look-up by key would answer "second" for 2 instead of "first".
    Load({{"rank", R"({"rank": {"a": {"ID": 2, "name": "first", "level": 1},
                                "2": {"ID": 9, "name": "second", "level": 10},
                                "b": {"ID": 2, "name": "third", "level": 20}}})"}});
    log().Clear();
    ASSERT_TRUE(cm().GetRankConfigById(2));
    EXPECT_EQ(cm().GetRankConfigById(2)->name, "first");  // by the ID field, first in table order
    EXPECT_EQ(cm().GetRankConfigById(9)->name, "second");
    EXPECT_FALSE(cm().GetRankConfigById(3));
    // The table is walked in the order of the text: a container sorted by key would give "2"
    // before "a".
    std::vector<std::string> keys;
    for (const auto& [key, row] : cm().GetRankConfig()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "2", "b"}));
    EXPECT_TRUE(log().lines().empty());
}

// Two rules for look-ups that hand out or scan whole tables: an empty table is no error, and rows
// come in the order of the text, which the first-match scans in the other tests build on.
TEST_F(ConfigLookupTest, WholeTablesKeepFileOrder) {
    // Before loading: empty answers, silently.
    EXPECT_TRUE(cm().GetBgConfig().empty());
    EXPECT_TRUE(cm().GetAnimalConfig().empty());
    EXPECT_TRUE(cm().GetTrailingConfig().empty());
    EXPECT_TRUE(cm().getAllAwardAll().empty());
    EXPECT_TRUE(cm().GetChallengeShopDic().empty());
    EXPECT_FALSE(cm().paramToAward(1));
    EXPECT_TRUE(cm().getClothesCfgBytp(1).empty());
    // 0 stands for "in no suit", so it cannot serve as a real suit id.
    EXPECT_EQ(cm().getClothToSuitId(1), 0);
    EXPECT_TRUE(log().lines().empty());
    // Drops the manager that was queried while empty, so nothing it may have kept from those calls
    // can reach the checks below.
    game::ConfigManager::ResetInstance();
    // The bg keys 3, 1, 20, 2 would come out as 1, 2, 3, 20 if sorted as numbers and as 1, 2, 20,
    // 3 if sorted as text, so either kind of sorting shows up.
    Load({{"bg", R"({"bg": {"3": {"bgId": 3}, "1": {"bgId": 1}, "20": {"bgId": 20}, "2": {"bgId": 2}}})"},
          {"animal", R"({"animal": {"2005": {"animalId": 2005}, "2001": {"animalId": 2001}}})"},
          {"trailing", R"({"trailing": {"3009": {"trailingId": 3009}, "3001": {"trailingId": 3001}}})"},
          {"award", R"({"award": {"9": {"awardId": 9}, "1": {"awardId": 1}}})"},
          {"shop", R"({"shop": {"8": {"id": 8}, "2": {"id": 2}}})"}});
    // Generic because each table has its own row type; it only needs entries that split into a key
    // and a row.
    auto keysOf = [](const auto& rows) {
        std::vector<std::string> keys;
        for (const auto& [key, row] : rows) keys.push_back(key);
        return keys;
    };
    EXPECT_EQ(keysOf(cm().GetBgConfig()), (std::vector<std::string>{"3", "1", "20", "2"}));
    EXPECT_EQ(keysOf(cm().GetAnimalConfig()), (std::vector<std::string>{"2005", "2001"}));
    EXPECT_EQ(keysOf(cm().GetTrailingConfig()), (std::vector<std::string>{"3009", "3001"}));
    EXPECT_EQ(keysOf(cm().getAllAwardAll()), (std::vector<std::string>{"9", "1"}));
    EXPECT_EQ(keysOf(cm().GetChallengeShopDic()), (std::vector<std::string>{"8", "2"}));
    // at takes a position, not a key: position 2 is the third entry, key "20", whereas key "2"
    // would give bgId 2.
    EXPECT_EQ(cm().GetBgConfig().at(2).second->bgId, 20);
}

// Awards 30 and 10 share param 2005, and the scan answers 30 because it stands first, not 10, the
// lower id. In the same way noAdAwardConf takes the first row of type 9, which is 11 and not 12.
TEST_F(ConfigLookupTest, AwardScansTakeTheFirstInTableOrder) {
    Load({{"award", R"({"award": {"30": {"awardId": 30, "type": 1, "param": 2005},
                                  "10": {"awardId": 10, "type": 2, "param": 2005},
                                  "11": {"awardId": 11, "type": 9, "param": 9},
                                  "12": {"awardId": 12, "type": 9, "param": 9}}})"}});
    EXPECT_EQ(cm().paramToAward(2005)->awardId, 30);
    EXPECT_FALSE(cm().paramToAward(1));
    auto noAd = cm().noAdAwardConf();
    ASSERT_TRUE(noAd);
    EXPECT_EQ(noAd->awardId, 11);
    // Kept once found, even when a later file changes the table.
    Load({{"award", R"({"award": {"5": {"awardId": 5, "type": 9}}})"}});
    // Compares the record itself with the earlier answer, so a second scan that found award 5
    // would fail.
    EXPECT_EQ(cm().noAdAwardConf(), noAd);
}

// Only a found award is kept. A miss must not be remembered, or a table loaded later with a type 9
// row would never be seen.
TEST_F(ConfigLookupTest, NoAdAwardIsRetriedWhileMissing) {
    Load({{"award", R"({"award": {"1": {"awardId": 1, "type": 1}}})"}});
    EXPECT_FALSE(cm().noAdAwardConf());
    EXPECT_FALSE(cm().noAdAwardConf());
    Load({{"award", R"({"award": {"1": {"awardId": 1, "type": 1}, "4": {"awardId": 4, "type": 9}}})"}});
    ASSERT_TRUE(cm().noAdAwardConf());
    EXPECT_EQ(cm().noAdAwardConf()->awardId, 4);
}

// Part 1 has three rows, two of them basic, to show two rules at once: the list by part keeps text
// order, and the default outfit takes the first basic row of a part, 101 before 102.
TEST_F(ConfigLookupTest, ClothesByPartAndTheDefaultOutfit) {
    Load({{"clothes", R"({"clothes": {
        "105": {"clothesId": 105, "part": 1},
        "101": {"clothesId": 101, "part": 1, "isBasic": 1},
        "102": {"clothesId": 102, "part": 1, "isBasic": 1},
        "201": {"clothesId": 201, "part": 2, "isBasic": 2},
        "501": {"clothesId": 501, "part": 5, "isBasic": 1}}})"}});
    auto hats = cm().getClothesCfgBytp(1);
    ASSERT_EQ(hats.size(), 3u);
    EXPECT_EQ(hats[0]->clothesId, 105);
    EXPECT_EQ(hats[1]->clothesId, 101);
    EXPECT_EQ(hats[2]->clothesId, 102);
    EXPECT_TRUE(cm().getClothesCfgBytp(6).empty());

    // Bound by reference so that the address check below can tell a kept map from one built again
    // on each call.
    const auto& wears = cm().getDefaulClothes();
    EXPECT_EQ(wears, (std::map<int32_t, int32_t>{{1, 101}, {5, 501}}));  // only isBasic 1 counts
    EXPECT_EQ(&cm().getDefaulClothes(), &wears);
    // Row 109 is a basic part too, yet it does not enter the map that was already handed out.
    Load({{"clothes", R"({"clothes": {"109": {"clothesId": 109, "part": 1, "isBasic": 1}}})"}});
    EXPECT_EQ(cm().getDefaulClothes().at(1), 101);  // built once
}

// The suit table lists clothes per suit, and this look-up goes the other way, from a clothes id to
// its suit. Part 103 appears in suits 1 and 2, so the earlier row wins and the clash is logged.
TEST_F(ConfigLookupTest, SuitOfAClothesPart) {
    Load({{"suit", R"({"suit": {"1": {"suitId": 1, "param": [103, 203]}, "2": {"suitId": 2, "param": [104, 103]}}})"}});
    EXPECT_EQ(cm().getClothToSuitId(203), 1);
    EXPECT_EQ(cm().getClothToSuitId(104), 2);
    EXPECT_EQ(cm().getClothToSuitId(999), 0);
    EXPECT_EQ(cm().getClothToSuitId(103), 1);  // a second listing keeps the first suit
    // The log was not cleared, so the single line covers the load and all four look-ups: the clash
    // is reported once, not on each query.
    EXPECT_EQ(TextsAt(LogLevel::Warning),
              std::vector<std::string>{"clothes 103 is listed by suits 1 and 2; it keeps suit 1"});
}

// Groups come out as 2, 1, 3 because tasks 11, 12 and 14 are the first of each. Ids inside a group
// keep table order as well, and an unknown group gives an empty list.
TEST_F(ConfigLookupTest, TaskGroupsInOrderOfFirstAppearance) {
    EXPECT_TRUE(cm().GetTaskGroups().empty());
    EXPECT_TRUE(cm().GetTasksByGroup(1).empty());
    Load({{"task", R"({"task": {"11": {"id": 11, "groupId": 2}, "12": {"id": 12, "groupId": 1},
                                "13": {"id": 13, "groupId": 2}, "14": {"id": 14, "groupId": 3}}})"}});
    EXPECT_EQ(cm().GetTaskGroups(), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(cm().GetTasksByGroup(2), (std::vector<int32_t>{11, 13}));
    EXPECT_TRUE(cm().GetTasksByGroup(4).empty());
}

// With one argument the result has three states: no value while the table has no rows, an empty
// list when no row is in the group, and otherwise the levels in table order. With a second
// argument it picks one row by its position in that list.
TEST_F(ConfigLookupTest, ChallengeLevelGroups) {
    EXPECT_FALSE(cm().GetHardLevelByGroup(1).has_value());
    EXPECT_FALSE(cm().GetSheepLevelByGroup(1).has_value());
    EXPECT_FALSE(cm().GetHardLevelByGroup(1, 0));
    Load({{"hard", R"({"hardlevel": {"3": {"level": 3, "levelgroup": 1}, "1": {"level": 1, "levelgroup": 1},
                                     "2": {"level": 2, "levelgroup": 2}}})"},
          {"sheep", R"({"sheeplevel": {"1": {"level": 1, "levelgroup": 0}, "5": {"level": 5, "levelgroup": 1}}})"}});
    EXPECT_EQ(cm().GetHardLevelByGroup(1), (std::vector<int32_t>{3, 1}));
    // An optional without a value does not equal an empty vector, so this tells the two empty
    // answers apart.
    EXPECT_EQ(cm().GetHardLevelByGroup(9), std::vector<int32_t>{});  // rows but none in the group
    EXPECT_EQ(cm().GetSheepLevelByGroup(1), std::vector<int32_t>{5});
    EXPECT_EQ(cm().GetSheepLevelByGroup(0), std::vector<int32_t>{1});
    // Group 1 is the list {3, 1}, so position 1 is level 1. Positions 2 and -1 lie outside it and
    // give no row.
    ASSERT_TRUE(cm().GetHardLevelByGroup(1, 1));
    EXPECT_EQ(cm().GetHardLevelByGroup(1, 1)->level, 1);
    EXPECT_FALSE(cm().GetHardLevelByGroup(1, 2));
    EXPECT_FALSE(cm().GetHardLevelByGroup(1, -1));
}

// Tables can be asked for by type or by class name, and both give the same object. They exist
// before anything is loaded, as no Load happens here.
TEST_F(ConfigLookupTest, RegistryByClassName) {
    auto award = cm().getConfig<game::ConfigAward>();
    ASSERT_TRUE(award);
    EXPECT_EQ(cm().getConfig("ConfigAward"), award);
    // The name is registered but belongs to another type, which gives null without a log line;
    // only an unknown name is an error, logged again on each call.
    EXPECT_FALSE(cm().getConfig<game::ConfigAward>("ConfigLevel"));  // of another kind
    EXPECT_TRUE(log().lines().empty());
    EXPECT_FALSE(cm().getConfig("ConfigAbTest"));
    EXPECT_FALSE(cm().getConfig("ConfigAbTest"));
    EXPECT_EQ(TextsAt(LogLevel::Error), (std::vector<std::string>{"ConfigManager: Config type ConfigAbTest not found.",
                                                                   "ConfigManager: Config type ConfigAbTest not found."}));
    for (const auto& name : game::ConfigTableRegistry::ClassNames()) EXPECT_TRUE(cm().getConfig(name)) << name;
    // The count is pinned, so registering or removing a table class means changing this number
    // too.
    EXPECT_EQ(game::ConfigTableRegistry::ClassNames().size(), 20u);
}

// setJsonTxt takes the table key as an argument, so its text starts at the rows and lacks the
// outer object that Load's texts have.
TEST_F(ConfigLookupTest, SetJsonTxtFillsByTableKey) {
    EXPECT_TRUE(cm().setJsonTxt("challengeAward", R"({"4": {"awardId": 4, "speDays": ["2026-12-31", "2027-01-03"]}})"));
    ASSERT_TRUE(cm().GetChallengeAwardById(4));
    EXPECT_EQ(cm().GetChallengeAwardById(4)->speDays, (std::vector<std::string>{"2026-12-31", "2027-01-03"}));
    std::string error;
    // A list where a number belongs rejects the text. The error names row, field, expected type
    // and the value found, and row 4 from the earlier call stays.
    EXPECT_FALSE(cm().setJsonTxt("challengeAward", R"({"5": {"isLoop": []}})", &error));
    EXPECT_EQ(error, "row '5': field 'isLoop': expected a 32-bit integer, got array []");
    EXPECT_TRUE(cm().GetChallengeAwardById(4));
    // A key without a table class still returns true; the log line is the only sign that nothing
    // took the text.
    EXPECT_TRUE(cm().setJsonTxt("abTest", "{}"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "ConfigManager: Config type ConfigAbTest not found."));
}

// ConfigManager is tied to the engine's reset: afterwards cm() answers as if nothing had been
// loaded, with LevelMax back at 0.
TEST_F(ConfigLookupTest, EngineResetDropsTheTables) {
    Load({{"l", R"({"level": {"1": {"level": 1}}})"}});
    EXPECT_EQ(cm().LevelMax(), 1);
    engine::Engine::Reset();
    EXPECT_EQ(cm().LevelMax(), 0);
}
