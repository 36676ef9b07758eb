/*
 * Checks how leaderboard scores are submitted and how boards are read, with the platform calls
 * replaced by static hooks on RankingManager. Submissions are collected in a list, while reads go
 * to a hook that a test installs, or fail at once where it installs none. RankingManager turns the
 * hook's answer into a task that finishes on a later frame, and the player record adds a cached
 * world board on top. Tests must therefore run frames before they look at a task, and the
 * simulated frame time is also what ages the cache.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/player/rank/RankingManager.h"

using engine::Json;
using game::RankingManager;

namespace {

// Errors appear in logs and task failures as code, then message: ErrorInfo{-2, "down"} further
// down reads "errCode=-2, errMsg=down" in the same way.
const std::string kNotStarted = "errCode=-1, errMsg=sdk not initialized";

class RankingTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        RankingManager::setPersonRankData = [this](const tavik::SetPersonRankDataParam& p) { sent.push_back(p); };
    }
    // The hooks are static but capture this fixture, so they must be emptied before it is
    // destroyed; otherwise a later test could call into a dead object.
    void TearDown() override {
        RankingManager::getPersonRankData = nullptr;
        RankingManager::setPersonRankData = nullptr;
        PlayerTest::TearDown();
    }
    // The facade answers every read with one row whose num counts the requests; failing while `failing`.
    void AnswerReads() {
        // Answers inside the call itself, so any delay a test sees comes from the task layers
        // above. The counter rises on failures too: after one failed read, the next success
        // carries num 2. The complete callback is optional and follows either outcome.
        RankingManager::getPersonRankData = [this](const tavik::GetPersonRankDataParam& p) {
            ++requests;
            if (failing) {
                p.fail(tavik::ErrorInfo{-2, "down"});
            } else {
                tavik::PersonRankData row;
                row.num = requests;
                p.success({row});
            }
            if (p.complete) p.complete();
        };
    }
    std::vector<tavik::SetPersonRankDataParam> sent;
    int requests = 0;
    bool failing = false;
};

TEST_F(RankingTest, ReadsFailAtOnceThroughTheFacadeAndComplete) {
    struct Case {
        const char* name;
        std::function<engine::Task<RankingManager::Board>()> read;
        std::string log;
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"world", [] { return RankingManager::Ins().GetWorldRanking(100); }, "排行榜数据获取失败: " + kNotStarted,
         "获取排行榜失败: " + kNotStarted},
        {"challenge", [] { return RankingManager::Ins().GetChallengeRankData(2); },
         "挑战排行榜数据获取失败: " + kNotStarted, "获取挑战排行榜失败: " + kNotStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        auto task = c.read();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.log));  // the facade failed inside the call
        EXPECT_FALSE(task.IsDone());                                 // the task completes on a later frame
        Frame();
        ASSERT_TRUE(task.IsFailed());
        EXPECT_EQ(task.error(), c.failure);
    }
}

TEST_F(RankingTest, ReadsAskForTheirBoard) {
    std::vector<tavik::GetPersonRankDataParam> asked;
    // This hook records the request and never answers, so the returned tasks stay pending and are
    // ignored here.
    RankingManager::getPersonRankData = [&](const tavik::GetPersonRankDataParam& p) { asked.push_back(p); };
    RankingManager::Ins().GetWorldRanking(30);
    RankingManager::Ins().GetChallengeRankData(2);
    RankingManager::Ins().GetChallengeRankData(3);
    // Kind 0 is neither the weekly (2) nor the monthly (3) board: the request still goes out, with
    // an empty type, no time limit on the period and the usual 100 rows.
    RankingManager::Ins().GetChallengeRankData(0);
    ASSERT_EQ(asked.size(), 4u);
    struct Expect {
        std::string type;
        tavik::TimeType period;
        int limit;
    };
    const std::vector<Expect> expected = {{"world", tavik::TimeType::Month, 30},
                                          {"challengeWeek", tavik::TimeType::Week, 100},
                                          {"challengeMonth", tavik::TimeType::Month, 100},
                                          {"", tavik::TimeType::All, 100}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i].type, expected[i].type);
        EXPECT_EQ(asked[i].timeType, expected[i].period);
        EXPECT_EQ(asked[i].limit, expected[i].limit);
        EXPECT_EQ(asked[i].round, 0);
    }
}

TEST_F(RankingTest, AWonLevelIsSubmittedToTheWorldBoard) {
    Stored({{"user_isNew", false}, {"user_loginTime", kNow}, {"user_level", 57}, {"user_awardLevel", 57}});
    Start();
    // The submitted num is the level just won, 57, and not the 58 that follows it.
    um().levelWin(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "world");
    EXPECT_EQ(sent[0].timeType, tavik::TimeType::Month);
    EXPECT_EQ(sent[0].limit, 100);
    EXPECT_EQ(sent[0].num, 57);
    EXPECT_EQ(sent[0].rankData, "");
}

TEST_F(RankingTest, TheStreakGoesToBothChallengeBoardsWithOneStamp) {
    RankingManager::Ins().SetChallengeRank(4);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "challengeWeek");
    EXPECT_EQ(sent[0].timeType, tavik::TimeType::Week);
    EXPECT_EQ(sent[1].type, "challengeMonth");
    EXPECT_EQ(sent[1].timeType, tavik::TimeType::Month);
    for (const auto& p : sent) {
        EXPECT_EQ(p.num, 4);
        EXPECT_EQ(p.limit, 100);
        // The stamp is the clock's time in whole seconds, as text, although the fixed clock itself
        // is set in milliseconds.
        EXPECT_EQ(p.rankData, std::to_string(kNow));
    }
}

TEST_F(RankingTest, TheWorldBoardIsCachedForThreeHundredSecondsOfGameTime) {
    AnswerReads();
    // The num of the board's row, which tells which request it came from.
    auto read = [this](bool fresh) {
        auto task = um().GetWorldRanking(fresh);
        Frames(2, 0.f);  // the facade's answer, then the record's own
        // Request numbers start at 1, so -1 can only mean a task that failed, is unfinished or
        // returned no rows.
        return task.IsSucceeded() && !task.value().empty() ? task.value()[0].num : -1;
    };
    EXPECT_EQ(read(false), 1);
    Frame(100.f);
    EXPECT_EQ(read(false), 1);
    EXPECT_EQ(requests, 1);
    Frame(201.f);  // 301 s after the first
    EXPECT_EQ(read(false), 2);
    // A fresh read asks again even though the board from request 2 has not aged at all.
    EXPECT_EQ(read(true), 3);
    EXPECT_EQ(requests, 3);
}

TEST_F(RankingTest, FailedReadsCacheNothingAndKeepAnOldBoard) {
    AnswerReads();
    failing = true;
    auto first = um().GetWorldRanking(false);
    Frames(2, 0.f);
    EXPECT_TRUE(first.IsFailed());
    EXPECT_EQ(first.error(), "获取排行榜失败: errCode=-2, errMsg=down");
    failing = false;
    auto second = um().GetWorldRanking(false);  // nothing cached: asks again
    Frames(2, 0.f);
    EXPECT_EQ(requests, 2);
    ASSERT_TRUE(second.IsSucceeded());

    failing = true;
    auto refresh = um().GetWorldRanking(true);
    // Ten seconds pass while the refresh fails, which leaves the board from request 2 well inside
    // its 300 seconds. The read after it is then served from the cache: num stays 2 and the
    // request count stays 3.
    Frame(10.f);
    Frame(0.f);
    EXPECT_TRUE(refresh.IsFailed());
    auto cached = um().GetWorldRanking(false);
    Frames(2, 0.f);
    EXPECT_EQ(requests, 3);
    ASSERT_TRUE(cached.IsSucceeded());
    ASSERT_EQ(cached.value().size(), 1u);
    EXPECT_EQ(cached.value()[0].num, 2);
}

}  // namespace
