/*
 * Gives the helper tests a repeatable start: one shared set of small config tables, and a fixture
 * that replaces the store and clock, seeds the random numbers and clears the hooks before each
 * test. Tests that only look things up call LoadTables, and tests that touch the player call
 * StartPlayer, which loads the tables before it starts the record. SetUp itself loads no table, so
 * a test can also check what happens without rows.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

// Tables for the helpers, as (file name, JSON text).
inline std::vector<std::pair<std::string, std::string>> HelperTables() {
    // The tests depend on exact values and on gaps in these rows. Award 6 has no name, level 4 has
    // loopLvAward 0, clothes 204 has no isRandom, suit 3 has no parts, and the rank rows stand in
    // the order 1, 3, 2. Adding a row can change a result: another clothes row with isRandom 1
    // would join the random pool.
    return {
        {"award", R"({"award": {
            "1": {"awardId": 1, "name": "金币", "type": 1, "param": 1, "num": 50},
            "2": {"awardId": 2, "name": "灰鹅", "type": 2, "param": 2003, "num": 1},
            "3": {"awardId": 3, "name": "彩虹", "type": 3, "param": 3002, "num": 1},
            "4": {"awardId": 4, "name": "厨师帽", "type": 4, "param": 103, "num": 1},
            "5": {"awardId": 5, "name": "转向道具", "type": 6, "param": 2, "num": 2},
            "6": {"awardId": 6, "type": 10, "param": 7, "num": 1},
            "7": {"awardId": 7, "name": "挑战币", "type": 22, "param": 0, "num": 5},
            "9": {"awardId": 9, "name": "金币", "type": 1, "param": 1, "num": 100},
            "1000": {"awardId": 1000, "name": "移除道具", "type": 7, "param": 3, "num": 1}
        }})"},
        {"gift", R"({"gift": {
            "1001": {"giftId": 1001, "name": "厨师礼包", "picRes": "gift_chef", "param": [103, 203]}
        }})"},
        {"level", R"({"level": {
            "1": {"level": 1, "lvAward": 9},
            "2": {"level": 2, "lvAward": 0},
            "3": {"level": 3, "lvAward": 5, "loopLvAward": 1},
            "4": {"level": 4, "lvAward": 1, "loopLvAward": 0}
        }})"},
        {"clothes", R"({"clothes": {
            "101": {"clothesId": 101, "name": "无帽子", "part": 1, "isBasic": 1},
            "103": {"clothesId": 103, "name": "厨师帽", "part": 1, "isRandom": 1},
            "104": {"clothesId": 104, "name": "草帽", "part": 1, "isRandom": 0},
            "203": {"clothesId": 203, "name": "厨师服", "part": 2, "isRandom": 1},
            "204": {"clothesId": 204, "name": "雨衣", "part": 2},
            "303": {"clothesId": 303, "name": "雨靴", "part": 3, "isRandom": 1}
        }})"},
        {"suit", R"({"suit": {
            "1": {"suitId": 1, "name": "厨师套装", "islook": 1, "param": [103, 203], "collectAward": 9},
            "2": {"suitId": 2, "name": "雨天套装", "islook": 1, "param": [204, 303]},
            "3": {"suitId": 3, "name": "空套装", "islook": 0, "param": []}
        }})"},
        {"task", R"({"task": {
            "101": {"id": 101, "groupId": 1, "taskType": 1, "taskParam": 2, "emao": 10, "taskAward": 1},
            "102": {"id": 102, "groupId": 1, "taskType": 6, "taskParam": 2, "emao": 15, "taskAward": 5}
        }})"},
        {"rank", R"({"rank": {
            "1": {"ID": 1, "name": "青铜", "level": 1},
            "3": {"ID": 3, "name": "黄金", "level": 50},
            "2": {"ID": 2, "name": "白银", "level": 20}
        }})"},
        {"public", R"({"public": {
            "levelLoop": [3, 4],
            "clothesAward": [[10, 1], [25, 9], [45, 5]]
        }})"},
    };
}

// A fresh world, in-memory store, tables and player record for each test; the log is captured.
class HelperTest : public WorldTest {
protected:
    // The log capture starts last, so lines written during set-up do not disturb tests that count
    // the exact number of errors.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        // The int64_t is needed before the multiplication, as the product of about 1.8e12 does not
        // fit in 32 bits.
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
        engine::Random::Seed(11);
        game::PlayerHooks::Clear();
        log.emplace();
    }
    // Hooks and clock are global, so they are reset here to keep a later test from inheriting
    // them. The capture ends first and the world goes last.
    void TearDown() override {
        log.reset();
        game::PlayerHooks::Clear();
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
    }

    // A test may pass its own list in place of the default tables. The whole list is handed over
    // in a single LoadAllConfig call.
    void LoadTables(const std::vector<std::pair<std::string, std::string>>& files = HelperTables()) {
        std::vector<std::optional<game::ConfigTextAsset>> assets;
        for (const auto& [name, text] : files) assets.emplace_back(game::ConfigTextAsset{name, text});
        game::ConfigManager::Ins().LoadAllConfig(assets);
    }
    // Tables loaded and the record started on an empty store.
    void StartPlayer() {
        LoadTables();
        game::UserModel::Ins().InitData({});
    }

    // Optional so that capturing can begin in SetUp and end in TearDown; it holds a value only
    // between the two.
    std::optional<engine::LogCapture> log;
};
