#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

// Without the SDK started every board read fails at once: the pages stay empty and the own row shows the
// player's levels passed at "100+".
TEST(RankEndToEnd, NotStartedThePagesStayEmptyAndTheOwnRowShows) {
    GameRun run("rank");
    run.WritePlayer(9,
                    {{"signData", {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}}});
    const std::string d = "Canvas/ui/dialog/ChallengeRankDialog";
    ASSERT_EQ(run.Play(3.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnChallengeRank")})), 0);
    ASSERT_TRUE(run.Shows(d));
    EXPECT_NE(run.Log().find("排行榜数据获取失败: errCode=-1"), std::string::npos);
    EXPECT_FALSE(run.Shows(d + "/bg/topThree/first"));
    EXPECT_TRUE(run.Elements(d + "/bg/listBox/rankScroll/viewport/content/ChallengeRankItem").empty());
    EXPECT_TRUE(run.Shows(d + "/bg/selfRankItem"));
    EXPECT_EQ(run.TextOf(d + "/bg/selfRankItem/rankLab"), "100+");
    EXPECT_EQ(run.TextOf(d + "/bg/selfRankItem/levelLab"), "8关");

    // The challenge tab: week board, counting down to Monday 00:00 UTC (from Saturday 10:00).
    ASSERT_EQ(run.Play(4.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnChallengeRank"),
                                         GameRun::Click(2.0, d + "/bg/bottomTabs/tabChallenge")})),
              0);
    EXPECT_TRUE(run.Shows(d + "/bg/challengeRank"));
    EXPECT_EQ(run.TextOf(d + "/bg/timeBox/txtTime"), "1天13时59分");
    EXPECT_NE(run.Log().find("挑战排行榜数据获取失败: errCode=-1"), std::string::npos);
}

}  // namespace
}  // namespace e2e
