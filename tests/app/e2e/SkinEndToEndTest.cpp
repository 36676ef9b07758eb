#include <gtest/gtest.h>

#include "GameRun.h"
#include "LevelWin.h"

namespace e2e {
namespace {

// A won level whose award is configured reveals it one second later: the ball opens, then the award cell.
TEST(SkinEndToEnd, ALevelAwardIsRevealedAfterTheWin) {
    GameRun run("slotaward");
    // Level 5 pays award 6, a turn prop; its mechanic was introduced before.
    run.WritePlayer(5, {{"movableUnlocks", {2}}});
    WinTheLevelOnScreen(run, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}), 6.0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/SlotAwardDialog"));
    EXPECT_TRUE(run.Shows("SlotAwardDialog/bg/itemCon/item"));
    EXPECT_FALSE(run.Shows("SlotAwardDialog/bg/btnRow/btnUse"));
    EXPECT_EQ(run.TextOf("SlotAwardDialog/bg/itemCon/item/numLab"), "x1");
    EXPECT_EQ(run.Store().value("user_level", 0), 6);
}

}  // namespace
}  // namespace e2e
