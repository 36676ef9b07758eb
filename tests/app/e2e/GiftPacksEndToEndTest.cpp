#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

const std::string kDrawer = "HomeCanvas/top/GiftPacksUI";

Json SignedIn() { return {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}; }

// The drawer opens with its arrow; an entry below its level says the level, at it the dialog opens.
TEST(GiftPacksEndToEnd, EntriesOpenFromTheirLevelAndSayTheLevelBelowIt) {
    GameRun run("giftpacks");
    run.WritePlayer(9, {{"signData", SignedIn()}});
    const Json script = Json::array({GameRun::Click(1.0, kDrawer + "/arrowBtn"),
                                     GameRun::Click(2.0, kDrawer + "/entries/tfContainer/btnInvite")});
    ASSERT_EQ(run.Play(3.0, script), 0);
    EXPECT_EQ(run.TextOf("TipUI/lblDesc"), "10级开放");
    EXPECT_FALSE(run.Shows("Canvas/ui/dialog/InviteFriendDialog"));
    // A fresh drawer shows its first-visit hint on the collect entry and on itself.
    EXPECT_TRUE(run.Shows(kDrawer + "/entries/tfContainer/btnCollect/redDot"));
    EXPECT_TRUE(run.Shows(kDrawer + "/redDot"));

    run.WritePlayer(10, {{"signData", SignedIn()}});
    ASSERT_EQ(run.Play(3.0, script), 0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/InviteFriendDialog"));
    // Not started: the list fails, nothing can be claimed.
    EXPECT_NE(run.Log().find("邀请好友列表获取失败: errCode=-1"), std::string::npos);
    EXPECT_TRUE(run.Elements("InviteFriendDialog/bg/awardsParent/InviteAwardItem0").empty());

    // Opening the collect entry clears the hint for good.
    ASSERT_EQ(run.Play(4.0, Json::array({GameRun::Click(1.0, kDrawer + "/arrowBtn"),
                                         GameRun::Click(2.0, kDrawer + "/entries/tfContainer/btnCollect")})),
              0);
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/CollectGiftDialog"));
    EXPECT_EQ(run.Store().value("user_giftPacksFirst", -1), 0);
    EXPECT_FALSE(run.Shows(kDrawer + "/entries/tfContainer/btnCollect/redDot"));
    EXPECT_FALSE(run.Shows(kDrawer + "/redDot"));
}

}  // namespace
}  // namespace e2e
