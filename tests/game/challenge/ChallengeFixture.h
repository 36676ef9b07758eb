#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChallengeTables.h"
#include "TestWorld.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/player/rank/RankingManager.h"
#include "game/player/report/ReportManager.h"

// A fresh world, store, tables and player record per test, with a fixed clock (UTC unless a test moves
// the zone), a seeded random source, the log captured and every analytics event kept. "Restart" drops
// the in-memory store and record and loads both again from the preferences, as a new run would.
class ChallengeTest : public WorldTest {
protected:
    // 2026-12-26T10:00:00Z
    static constexpr int64_t kNow = 1798279200;
    static constexpr int64_t kDay = 86400;
    static constexpr int kPlus8 = 8 * 3600;
    static constexpr int kMinus5 = -5 * 3600;

    struct Report {
        std::string name;
        engine::Json params;
    };

    void SetUp() override {
        WorldTest::SetUp();
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(prefs);
        clock = std::make_shared<engine::FixedClock>(kNow * 1000);
        engine::WallClock::Set(clock);
        engine::Random::Seed(7);
        game::PlayerHooks::Clear();
        game::LevelHooks::Clear();
        game::ChallengeModel::InstallHooks();
        game::ReportManager::eventSink = [this](const std::string& name, const engine::Json& p) {
            reports.push_back({name, p});
        };
        game::RankingManager::setPersonRankData = [this](const tavik::SetPersonRankDataParam& p) {
            rankEntries.push_back(p.num);
        };
        log.emplace();
        LoadTables(ChallengeTables());
    }
    void TearDown() override {
        log.reset();
        game::ReportManager::eventSink = nullptr;
        game::RankingManager::setPersonRankData = nullptr;
        game::PlayerHooks::Clear();
        game::LevelHooks::Clear();
        game::ChallengeModel::InstallHooks();
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    }

    game::UserModel& um() { return game::UserModel::Ins(); }
    game::ChallengeModel& cm() { return game::ChallengeModel::Ins(); }
    game::DataManager& store() { return game::DataManager::Instance(); }

    void LoadTables(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<std::optional<game::ConfigTextAsset>> assets;
        for (const auto& [name, text] : files) assets.emplace_back(game::ConfigTextAsset{name, text});
        game::ConfigManager::Ins().LoadAllConfig(assets);
    }
    // Replaces the tuning record with the test's one plus overrides.
    void SetPublic(const engine::Json& overrides) {
        LoadTables({{"public", challenge_tables::PublicTable(overrides)}});
    }

    // Writes the preferences entry as a previous run would have left it.
    void Stored(const engine::Json& entry) { prefs->SetString(game::DataManager::SAVE_KEY, entry.dump()); }
    // A returning player at a level, last seen the day before now.
    void Player(int level) {
        Stored({{"user_isNew", false}, {"user_level", level}, {"user_loginTime", kNow - kDay}});
    }

    void Start() { um().InitData(store().GetAllData()); }
    void Restart() {
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
        Start();
    }
    // A new run at days after the fixture's now (same time of day).
    void RestartOnDay(int days) {
        clock->SetNowMs((kNow + days * kDay) * 1000);
        Restart();
    }
    void At(int64_t unixSeconds, int zoneOffset = 0) {
        clock->SetNowMs(unixSeconds * 1000);
        clock->SetOffset(zoneOffset);
    }

    game::DailyChallengeVo& period() { return *um().challengeData(); }
    game::DailyChallengeDayVo& day() { return *um().challengeDayData(); }

    // The stored JSON-text value of a key, parsed (null when absent).
    engine::Json StoredRecord(const std::string& key) {
        const game::StoredValue* v = store().Find(key);
        if (!v) return nullptr;
        const std::string text = v->Text() ? *v->Text() : v->ToJsonText();
        auto j = game::StoreJson::Parse(text);
        return j ? *j : engine::Json(nullptr);
    }

    const Report* LastReport(const std::string& name) const {
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<engine::FixedClock> clock;
    std::optional<engine::LogCapture> log;
    std::vector<Report> reports;
    std::vector<int> rankEntries;
};
