/*
 * Runs the challenge against a real preferences file and checks that a second run finds what the
 * first one stored. UseFile plays the process restart: it opens a new store over the same folder
 * and drops the singletons, after which Start logs the player in again. The cases cover a restart
 * within one day and logins on both sides of UTC midnight.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ChallengeFixture.h"
#include "engine/storage/FilePreferences.h"
#include "game/foundation/common/storage/LocalKey.h"

using engine::Json;

namespace {

// The challenge's records and marks written to the preferences file and read back by a new run.
class ReloadTest : public ChallengeTest {
protected:
    // The process id in the folder name keeps test processes running side by side apart, and the
    // removal clears leftovers of an earlier process that had the same id. UseFile comes last,
    // since the folder has to exist and the fixture's own setup must not replace the file store
    // afterwards.
    void SetUp() override {
        ChallengeTest::SetUp();
        dir = std::filesystem::path(VANDRA_BINARY_DIR) / ("challenge-reload-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        UseFile();
    }
    // The fixture is taken down while the folder still exists, and the folder is removed after
    // that.
    void TearDown() override {
        ChallengeTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // A fresh file-backed store over the same folder, as a new process would open it.
    void UseFile() {
        engine::Preferences::Set(std::make_shared<engine::FilePreferences>(dir));
        // Both singletons hold values in memory. If they were kept, the tests would compare that
        // memory with itself and say nothing about the file.
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
    }
    std::filesystem::path dir;
};

TEST_F(ReloadTest, EveryChallengeChangeSurvivesARestartFromDisk) {
    game::DataManager::Instance().SetData("user_isNew", false);
    game::DataManager::Instance().SetData("user_level", 11);
    Start();
    ASSERT_NE(um().challengeData(), nullptr);
    um().UpdateDayChallengeNum(false);
    um().AddEnterLevelCount(1, 1);
    um().ChallengeLevelWin();
    // Copies, not references, because UseFile resets the user model that owns these records.
    const game::DailyChallengeVo period = *um().challengeData();
    const game::DailyChallengeDayVo today = *um().challengeDayData();
    game::DataManager::Instance().SetData(game::LocalKey::ChallengeGuide, 3);
    cm().GetNewMechanism(game::ConfigManager::Ins().GetHardLevelMapById(9)->movables);
    clock->SetNowMs((kNow - 10 * 3600 + 12 * 3600) * 1000);  // 12:00
    const int rate = cm().GetChallengePassRate();

    UseFile();
    Start();  // same UTC day: nothing planned again
    EXPECT_EQ(*um().challengeData(), period);
    EXPECT_EQ(*um().challengeDayData(), today);
    EXPECT_EQ(today.challengeNum, 1);
    EXPECT_EQ(today.enterLevelCounts.at(1), 1);
    EXPECT_EQ(period.successNum, 1);
    EXPECT_EQ(store().GetData<int32_t>(game::LocalKey::ChallengeGuide, 0), 3);
    EXPECT_EQ(store().GetData<std::vector<int32_t>>(game::LocalKey::ChallengeNewMechanism, {}),
              (std::vector<int32_t>{0, 8, 7}));
    EXPECT_EQ(cm().GetChallengePassRate(), rate);
}

TEST_F(ReloadTest, DaysFollowTheUtcDateInEveryZone) {
    struct Case {
        int zone;
        int64_t nextLogin;  // after a first unlock at 2026-12-26T10:00Z
        bool newDay;
    } cases[] = {
        {kPlus8, kNow + 13 * 3600, false},   // 23:00Z: already the 27th at +08:00, still the 26th in UTC
        {kPlus8, kNow + 14 * 3600, true},    // 00:00Z on the 27th
        {kMinus5, kNow + 13 * 3600, false},
        {kMinus5, kNow + 14 * 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.nextLogin);
        UseFile();
        // All rows share one folder, so the previous row's records have to go before a first
        // unlock can be played again.
        game::DataManager::Instance().ClearAll();
        At(kNow, c.zone);
        game::DataManager::Instance().SetData("user_isNew", false);
        game::DataManager::Instance().SetData("user_level", 11);
        // A last login one day back makes the coming Start a new day, which plans level group 1. A
        // second planned day shows up as group 2.
        game::DataManager::Instance().SetData("user_loginTime", kNow - kDay);
        Start();
        ASSERT_EQ(um().challengeDayData()->levelGroup, 1);
        At(c.nextLogin, c.zone);
        UseFile();
        Start();
        EXPECT_EQ(um().challengeDayData()->levelGroup, c.newDay ? 2 : 1);
    }
}

}  // namespace
