/*
 * Builds the daily challenge's configuration as JSON text in memory, so that no test depends on
 * shipped tables. The fixture's SetUp loads the full list from ChallengeTables before a test body
 * runs, and SetPublic later loads the tuning table alone, rebuilt from PublicTable with overrides.
 * The tables refer to each other by id, from level row to layout and from theme or shop row to
 * award, so an id changed in one place has to change in the rows that name it. The expected
 * numbers in the tests come straight from these rows.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

// Small configuration tables for the daily challenge, as (file name, JSON text).
//
// Hard groups: 1 = levels 3, 1, 2 in table order (layouts of 30, 10 and 20 geese), 2 = levels 4, 5,
// 3 = levels 6, 7. Fruit groups (above 0): 1 = levels 21, 22, 2 = level 23; level 20 is the guide level.
// Themes 10, 11, 12 rotate; 12 pays challenge coins; 20 is a special day.
namespace challenge_tables {

// Indexes are strings counting up from 100, so Geese(4) holds "100" to "103" and no index repeats
// within a layout. With n at 0 the result is still an array, just an empty one.
inline engine::Json Geese(int n) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"index", std::to_string(100 + i)}, {"typeID", 0}});
    return list;
}

// The keys are the numbers that the hardlevel rows carry in invokeId. Levels 4 and 6 share layout
// 4, and levels 5 and 7 share layout 5. No hardlevel row points at 9, so changing that mixed
// layout leaves the seven levels alone.
inline engine::Json HardLayouts() {
    engine::Json maps = engine::Json::object();
    maps["1"] = {{"name", "hard_1"}, {"movables", Geese(10)}};
    maps["2"] = {{"name", "hard_2"}, {"movables", Geese(20)}};
    maps["3"] = {{"name", "hard_3"}, {"movables", Geese(30)}};
    maps["4"] = {{"name", "hard_4"}, {"movables", Geese(4)}};
    maps["5"] = {{"name", "hard_5"}, {"movables", Geese(5)}};
    // plain, eggshell, plain, long goose
    maps["9"] = {{"name", "hard_9"},
                 {"movables", engine::Json::array({{{"index", "1"}, {"typeID", 0}},
                                                   {{"index", "2"}, {"typeID", 0}, {"aType", 1}, {"aVal", 2}},
                                                   {{"index", "3"}, {"typeID", 0}},
                                                   {{"index", "4"}, {"typeID", 18}}})}};
    // The root key repeats the table's name, as it does in the other tables.
    return {{"hardLevelMap", maps}};
}

// Each call starts again from the defaults, so overrides do not add up between calls and
// SetPublic({}) brings the defaults back.
inline std::string PublicTable(const engine::Json& overrides = engine::Json::object()) {
    // The plan tests count on these values. With openchallengeLV 10 the challenge opens at level
    // 11, with challengeTime 3 the second period starts on day 3, and challengeNum 3 and
    // shareAddChallenge 1 become the day's freeNum and shareNum.
    engine::Json p = {{"challengeSwitch", 1},  {"openchallengeLV", 10},   {"challengeTime", 3},
                      {"challengeType", {1, 2}}, {"topicType", {10, 11, 12}}, {"loopType", 1},
                      {"challengeNum", 3},     {"shareAddChallenge", 1}, {"challengeRate", {60, 70}},
                      {"challengeGuide", 1}};
    // An override replaces the whole value of its key; lists are not merged, which is how a test
    // can empty challengeType.
    for (const auto& [k, v] : overrides.items()) p[k] = v;
    return engine::Json{{"public", p}}.dump();
}

}  // namespace challenge_tables

// The pairs are in the form LoadTables takes. Row order matters in hardlevel, where group 1 is
// deliberately not in level order.
inline std::vector<std::pair<std::string, std::string>> ChallengeTables() {
    using challenge_tables::HardLayouts;
    // The params of challengeAward and shop are award ids: theme 10 with [1, 4] can pay 50 coins
    // or item 103, and shop row 1 sells award 5 for 30 challenge coins. Theme 13 has isLoop 1 but
    // is not in the default topicType.
    return {
        {"public", challenge_tables::PublicTable()},
        {"award", R"({"award": {
            "1": {"awardId": 1, "name": "金币", "type": 1, "param": 1, "num": 50},
            "4": {"awardId": 4, "name": "厨师帽", "type": 4, "param": 103, "num": 1},
            "5": {"awardId": 5, "name": "转向道具", "type": 6, "param": 2, "num": 2},
            "6": {"awardId": 6, "name": "挑战币", "type": 22, "param": 0, "num": 5},
            "7": {"awardId": 7, "name": "挑战次数", "type": 23, "param": 0, "num": 2},
            "8": {"awardId": 8, "name": "免广告券", "type": 9, "param": 5, "num": 1},
            "9": {"awardId": 9, "name": "金币", "type": 1, "param": 1, "num": 100}
        }})"},
        {"hardlevel", R"({"hardlevel": {
            "3": {"level": 3, "invokeId": 3, "levelgroup": 1},
            "1": {"level": 1, "invokeId": 1, "levelgroup": 1},
            "2": {"level": 2, "invokeId": 2, "levelgroup": 1},
            "4": {"level": 4, "invokeId": 4, "levelgroup": 2},
            "5": {"level": 5, "invokeId": 5, "levelgroup": 2},
            "6": {"level": 6, "invokeId": 4, "levelgroup": 3},
            "7": {"level": 7, "invokeId": 5, "levelgroup": 3}
        }})"},
        {"hardLevelMap", HardLayouts().dump()},
        {"sheeplevel", R"({"sheeplevel": {
            "20": {"level": 20, "invokeId": 1, "levelgroup": 0},
            "21": {"level": 21, "invokeId": 2, "levelgroup": 1},
            "22": {"level": 22, "invokeId": 3, "levelgroup": 1},
            "23": {"level": 23, "invokeId": 2, "levelgroup": 2}
        }})"},
        {"sheepLevelMap", R"({"sheepLevelMap": {
            "1": {"level": 1, "objs": [{"index": 1, "objType": 2}, {"index": 2, "objType": 1}]},
            "2": {"level": 2, "objs": [
                {"index": 1, "objType": 2},
                {"index": 2, "objType": 1, "addType": 2},
                {"index": 3, "objType": 3, "addType": 1},
                {"index": 4, "objType": 2, "addType": 2},
                {"index": 5, "objType": 1}]},
            "3": {"level": 3, "objs": [{"index": 1, "objType": 4}, {"index": 2, "objType": 2}, {"index": 3, "objType": 1}]}
        }})"},
        {"challengeAward", R"({"challengeAward": {
            "10": {"awardId": 10, "name": "厨师主题", "param": [1, 4], "speDays": [], "isLoop": 1, "lookSuit": 1},
            "11": {"awardId": 11, "name": "道具主题", "param": [5], "speDays": [], "isLoop": 1, "lookSuit": 2},
            "12": {"awardId": 12, "name": "挑战币主题", "param": [6, 7], "speDays": [], "isLoop": 1, "lookSuit": 22},
            "13": {"awardId": 13, "name": "金币主题", "param": [9], "speDays": [], "isLoop": 1, "lookSuit": 3},
            "20": {"awardId": 20, "name": "节日主题", "param": [8], "speDays": ["2027-03-10", "2027-03-12"], "isLoop": 0, "lookSuit": 4}
        }})"},
        {"shop", R"({"shop": {
            "1": {"id": 1, "name": "转向道具", "param": 5, "price": [2, 30], "limitNum": 999},
            "3": {"id": 3, "name": "免广告券", "param": 8, "price": [1, 0], "limitNum": 3},
            "4": {"id": 4, "name": "金币", "param": 9, "price": [2, 12], "limitNum": 2}
        }})"},
    };
}
