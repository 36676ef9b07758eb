#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

// A fresh world, store, registry and player record for each test, with a fixed clock, a seeded random
// source and the log captured. "Restart" drops the in-memory store and record and loads both again from
// the preferences, as a new run would.
class PlayerTest : public WorldTest {
protected:
    // 2026-12-26T10:00:00Z
    static constexpr int64_t kNow = 1798279200;
    static constexpr int64_t kDay = 86400;

    void SetUp() override {
        WorldTest::SetUp();
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(prefs);
        clock = std::make_shared<engine::FixedClock>(kNow * 1000);
        engine::WallClock::Set(clock);
        engine::Random::Seed(7);
        game::PlayerHooks::Clear();
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        game::PlayerHooks::Clear();
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    }

    game::UserModel& um() { return game::UserModel::Ins(); }
    game::DataManager& store() { return game::DataManager::Instance(); }

    // Loads tables given as (file name, JSON text).
    void LoadTables(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<std::optional<game::ConfigTextAsset>> assets;
        for (const auto& [name, text] : files) assets.emplace_back(game::ConfigTextAsset{name, text});
        game::ConfigManager::Ins().LoadAllConfig(assets);
    }

    // Writes the preferences entry as a previous run would have left it.
    void Stored(const engine::Json& entry) { prefs->SetString(game::DataManager::SAVE_KEY, entry.dump()); }

    // Runs the start-up load over whatever the store holds.
    void Start() { um().InitData(store().GetAllData()); }
    void Restart() {
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
        Start();
    }

    // The stored value of a key as JSON (null when absent).
    engine::Json StoredJson(const std::string& key) {
        const game::StoredValue* v = store().Find(key);
        if (!v) return nullptr;
        auto j = game::StoreJson::Parse(v->ToJsonText());
        return j ? *j : engine::Json(nullptr);
    }
    // A stored JSON-text value parsed (records, lists, maps).
    engine::Json StoredRecord(const std::string& key) {
        const game::StoredValue* v = store().Find(key);
        if (!v || !v->Text()) return nullptr;
        auto j = game::StoreJson::Parse(*v->Text());
        return j ? *j : engine::Json(nullptr);
    }

    // Counts the sends of an event and keeps their payloads.
    struct EventLog {
        std::vector<std::any> payloads;
        int count() const { return static_cast<int>(payloads.size()); }
    };
    EventLog& Listen(const std::string& name) {
        auto& entry = events[name];
        game::EventMng::addEventListener(
            name, game::EventListenerDelegate(&entry, name, [&entry](const game::EventStruct& e) {
                entry.payloads.push_back(e.target);
            }));
        return entry;
    }

    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<engine::FixedClock> clock;
    std::optional<engine::LogCapture> log;
    std::map<std::string, EventLog> events;
};
