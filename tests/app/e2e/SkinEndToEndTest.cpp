/*
 * Checks the two ways the award dialog opens, by a paid skin draw and by a won level, and that a
 * refused draw costs nothing. The tests write the player's coins, items and sign-in state, drive
 * the screens with timed clicks, then compare the store and the visible elements.
 */
#include <gtest/gtest.h>

#include "GameRun.h"
#include "LevelWin.h"

namespace e2e {
namespace {

// A returning player at home with today's sign-in taken (so no dialog opens by itself), the coins given
// and the base skin and trail.
void AtHome(GameRun& run, int level, int coins, Json items = {{"2001", 1}, {"3001", 1}}) {
    run.WritePlayer(level,
                    {{"coin", coins},
                     {"item", items},
                     {"signData", {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}}});
}

// The items are stored as JSON text inside the store, hence the second parse; a missing entry
// reads as "{}" and counts 0. Counting starts at 2002 because the base skin 2001 is given to the
// player beforehand, so a result of 1 means one newly drawn skin.
int OwnedSkins(const GameRun& run) {
    const Json items = Json::parse(run.Store().value("user_item", std::string("{}")));
    int n = 0;
    for (int id = 2002; id <= 2022; ++id) n += items.value(std::to_string(id), 0) > 0;
    return n;
}

const char* kSkin = "Canvas/ui/dialog/SkinDialog";

TEST(SkinEndToEnd, ADrawWithEnoughCoinsBuysASkinAndRevealsIt) {
    GameRun run("skindraw");
    AtHome(run, 8, 500);
    ASSERT_EQ(
        run.Play(6.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnSkin"),
                                   GameRun::Click(2.0, std::string(kSkin) + "/bg/slotRow/btnAnimalSlot")})),
        0);
    // The draw costs 300 coins: 500 - 300 = 200.
    EXPECT_EQ(run.Store().value("user_coin", -1), 200);
    EXPECT_EQ(OwnedSkins(run), 1);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/SlotAwardDialog"));
    EXPECT_TRUE(run.Shows("SlotAwardDialog/bg/SkinCon/imgSkin"));
    EXPECT_TRUE(run.Shows("SlotAwardDialog/bg/btnRow/btnUse"));
    EXPECT_EQ(run.TextOf("SlotAwardDialog/bg/SkinCon/txtTip"), "主页-皮肤-动物中可查看或使用");
}

TEST(SkinEndToEnd, TooFewCoinsOrAnEmptyPoolRefuseTheDraw) {
    GameRun run("skinrefuse");
    // One coin short of the price of 300.
    AtHome(run, 8, 299);
    const Json script = Json::array({GameRun::Click(1.0, "HomeCanvas/btnSkin"),
                                     GameRun::Click(2.0, std::string(kSkin) + "/bg/slotRow/btnAnimalSlot")});
    ASSERT_EQ(run.Play(3.0, script), 0);
    EXPECT_EQ(run.TextOf("TipUI/lblDesc"), "金币数量不足，快去通关获取金币吧");
    EXPECT_EQ(run.Store().value("user_coin", -1), 299);
    EXPECT_FALSE(run.Shows("Canvas/ui/dialog/SlotAwardDialog"));

    // Owning every skin from 2001 to 2022 empties the pool, and 5000 coins rule out the refusal
    // for lack of money.
    Json all = {{"3001", 1}};
    for (int id = 2001; id <= 2022; ++id) all[std::to_string(id)] = 1;
    AtHome(run, 8, 5000, all);
    ASSERT_EQ(run.Play(3.0, script), 0);
    EXPECT_EQ(run.TextOf("TipUI/lblDesc"), "奖池暂时都被抽完咯");
    EXPECT_EQ(run.Store().value("user_coin", -1), 5000);
}

// A won level whose award is configured reveals it one second later: the ball opens, then the award cell.
TEST(SkinEndToEnd, ALevelAwardIsRevealedAfterTheWin) {
    GameRun run("slotaward");
    // Level 5 pays award 6, a turn prop; its mechanic was introduced before.
    run.WritePlayer(5,
                    {{"movableUnlocks", {2}},
                     {"signData", {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}}});
    WinTheLevelOnScreen(run, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}), 6.0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/SlotAwardDialog"));
    EXPECT_TRUE(run.Shows("SlotAwardDialog/bg/itemCon/item"));
    // The award is a prop, so the use button that a drawn skin gets must stay hidden.
    EXPECT_FALSE(run.Shows("SlotAwardDialog/bg/btnRow/btnUse"));
    EXPECT_EQ(run.TextOf("SlotAwardDialog/bg/itemCon/item/numLab"), "x1");
    EXPECT_EQ(run.Store().value("user_level", 0), 6);
}

}  // namespace
}  // namespace e2e
