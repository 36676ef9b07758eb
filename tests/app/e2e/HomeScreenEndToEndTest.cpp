/*
 * Checks the home screen by writing a player's stored values, running the real game for a few
 * seconds and comparing the final interface dump, scene, log and store with what that player
 * should see. A dump shows the end of a run, so click times and run lengths are chosen together.
 * Several tests play more than once over the same directory: leaving the preferences alone between
 * runs tests what persists, and rewriting them gives the next run the same start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {
namespace {

// The worn outfit of the returning player: pirate hat, clothes, boots and map, the watermelon ring, a cheer.
const Json kOutfit = Json::array({104, 204, 304, 404, 504, 603});

// Collects the slot names of the active goose under the given figure; the list is empty when no
// such goose is shown.
std::vector<std::string> ShownSlots(const GameRun& run, const std::string& figure) {
    std::vector<std::string> out;
    for (const auto& e : run.Elements(figure + "/goose"))
        for (const auto& s : e.value("slots", Json::array())) out.push_back(s.value("slot", ""));
    return out;
}

// Matches whole names, so "304" would not be found in a list holding "304L" and "304R".
bool Has(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

TEST(HomeScreen, AReturningPlayerSeesTheLevelTheDressedGooseTheCoinsAndTodaysTries) {
    GameRun run("home_screen");
    run.WritePlayer(11, {{"coin", 1234}, {"clothes", kOutfit}});
    // The picture lies in the run's own directory and disappears with it when the test ends.
    const auto shot = run.dir() / "home.png";
    ASSERT_EQ(run.Play(2.0, Json::array(), "--screenshot " + shot.string()), 0);
    ASSERT_EQ(run.SceneName(), "Home");
    // The label reads one below the stored level: 11 gives 10.
    EXPECT_EQ(run.TextOf("HomeCanvas/lvlLab"), "第10关");
    EXPECT_EQ(run.TextOf("HomeCanvas/top/gold/goldLab"), "1234");
    EXPECT_EQ(run.TextOf("HomeCanvas/top/coin/txtCoin"), "0");
    EXPECT_EQ(run.TextOf("HomeCanvas/panel/challenge/btnChallenge/txtFreeNum"), "今日免费：3/3");

    const auto slots = ShownSlots(run, "HomeCanvas/figure");
    // Worn ids come back as slot names, the boots 304 as a left and a right slot.
    for (const char* slot : {"104", "204", "304L", "304R", "404", "504", "body", "head"})
        EXPECT_TRUE(Has(slots, slot)) << slot;
    // None of these ids is in the outfit, so a goose showing every slot would fail here.
    for (const char* slot : {"101", "105", "201", "302L", "501"}) EXPECT_FALSE(Has(slots, slot)) << slot;
    const auto goose = run.Elements("HomeCanvas/figure/goose");
    // Must stop the test when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(goose.empty());
    EXPECT_EQ(goose.front().value("animation", ""), "niupigu");
    // The watermelon ring's two parts sit under the figure's anchors.
    EXPECT_TRUE(run.Shows("HomeCanvas/figure/quan1/quan1"));
    EXPECT_TRUE(run.Shows("HomeCanvas/figure/quan2/quan2"));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(run.Log().find("[error]"), std::string::npos) << run.Log().substr(0, 2000);
}

TEST(HomeScreen, TheChallengeButtonIsLockedUntilLevelTenIsPassed) {
    GameRun run("home_locked");
    run.WriteReturningPlayer(10);
    const std::string locked = "HomeCanvas/panel/challenge/btnChallengeUnopen";
    // The run ends 0.3 seconds after the click, so that the tip it raises is still up in the dump.
    ASSERT_EQ(run.Play(1.8, Json::array({GameRun::Click(1.5, locked)})), 0);
    EXPECT_FALSE(run.Shows("HomeCanvas/panel/challenge/btnChallenge"));
    EXPECT_EQ(run.TextOf(locked + "/txtChallengeLv"), "通过第9关解锁");
    EXPECT_EQ(run.TextOf("Canvas/ui/tips/TipUI/lblDesc"), "通关第9关开放每日挑战");
    EXPECT_FALSE(run.Shows("Canvas/ui/dialog/ChallengeDialog"));
}

TEST(HomeScreen, TheOnlineAwardIsClaimedOnceADay) {
    GameRun run("home_online");
    const std::string con = "HomeCanvas/online/btnCon/";
    // 540 seconds played earlier today; one more minute at home makes the ten minutes.
    run.WritePlayer(5, {{"onlineTime", 540.0}});
    // 540 + 62 = 602 seconds, just past the 600 needed. This is game time; the process must still
    // finish within the real-time limit of Play.
    ASSERT_EQ(run.Play(62.0), 0);
    EXPECT_TRUE(run.Shows(con + "state1/btnGet"));
    EXPECT_EQ(run.TextOf("HomeCanvas/online/curLab"), "10");

    // Written again so that the second run also starts from 540 seconds, not from what the first
    // one stored.
    run.WritePlayer(5, {{"onlineTime", 540.0}});
    // The click comes at 62 seconds, once the award is ready, and two more seconds let the dialog
    // appear.
    ASSERT_EQ(run.Play(64.0, Json::array({GameRun::Click(62.0, con + "state1/btnGet")})), 0);
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/ShowAwardDialog"));
    EXPECT_EQ(run.TextOf("ShowAwardDialog/bg/itemCon/AwardItem/numLab"), "免广告券x1");
    EXPECT_TRUE(run.Shows(con + "state2"));
    EXPECT_EQ(run.Store().value("user_isOnLine", false), true);

    // Later the same day it shows as taken; the next day it counts again.
    run.SetNow("2026-12-26T12:00:00Z");
    // The player is not rewritten here or below, so the claim made above is what these runs load;
    // only the clock differs.
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_TRUE(run.Shows(con + "state2"));
    EXPECT_FALSE(run.Shows(con + "state1"));
    run.SetNow("2026-12-27T10:00:00Z");
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_TRUE(run.Shows(con + "state0"));
    EXPECT_EQ(run.TextOf("HomeCanvas/online/curLab"), "0");
}

TEST(HomeScreen, TheCarouselStoresAnUnlockedBackgroundThatTheNextLevelShows) {
    GameRun run("home_carousel");
    run.WriteReturningPlayer(11);
    ASSERT_EQ(run.Play(2.5, Json::array({GameRun::Click(1.0, "HomeCanvas/bgScroll/btnNext")})), 0);
    // The fallback 0 makes a missing key fail. Items count from zero, so background 2 is items/1.
    EXPECT_EQ(run.Store().value("user_levelBgID", 0), 2);
    EXPECT_FALSE(run.Elements("HomeCanvas/bgScroll/items/1/objSelect").empty());

    // Plays on from the stored choice, which shows that it outlives the process and reaches the
    // level.
    ASSERT_EQ(run.Play(4.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    EXPECT_NE(run.Scene().dump().find("levelBg_2"), std::string::npos);
}

TEST(HomeScreen, ALockedBackgroundTurnedToTheCentreStoresNothing) {
    GameRun run("home_carousel_locked");
    // Background 2 opens after level 6.
    run.WriteReturningPlayer(6);
    ASSERT_EQ(run.Play(2.5, Json::array({GameRun::Click(1.0, "HomeCanvas/bgScroll/btnNext")})), 0);
    // The fallback is 1 here, so the check holds whether the key was never written or still names
    // the first background.
    EXPECT_EQ(run.Store().value("user_levelBgID", 1), 1);
    EXPECT_TRUE(run.Shows("HomeCanvas/bgScroll/items/1/objLock"));
    EXPECT_EQ(run.TextOf("HomeCanvas/bgScroll/items/1/objLock/txtLock"), "通过5关获得");
    EXPECT_FALSE(run.Shows("HomeCanvas/bgScroll/items/1/objSelect"));
}

TEST(HomeScreen, ThePlayerCardSumsUpThePlayerAndStoresNothing) {
    GameRun run("home_card");
    run.WritePlayer(11, {{"item", Json{{"2001", 1}, {"3001", 1}, {"102", 1}, {"101", 1}}},
                         {"careerData", Json{{"coinCount", 321}, {"moveOutCount", 1500}}}});
    // Both runs must start from identical data, because a start of the game may itself change the
    // store.
    run.SaveData();
    ASSERT_EQ(run.Play(2.0), 0);
    // The baseline is the store after a run of equal length without the click, so changes made by
    // merely being at home are not blamed on the card.
    const Json untouched = run.Store();

    run.RestoreData();
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, "HomeCanvas/top/head")})), 0);
    const std::string card = "Canvas/ui/dialog/PlayerCardDialog/bg/";
    ASSERT_TRUE(run.Shows(card + "head/nameTxt"));
    EXPECT_EQ(run.TextOf(card + "head/nameTxt"), "我");
    // 1500 is shortened to 1.50K, while the 321 coins below stay written out.
    EXPECT_EQ(run.TextOf(card + "eNum/eNumTxt"), "1.50K只");
    EXPECT_EQ(run.TextOf(card + "goldNum/goldNumTxt"), "321个");
    EXPECT_EQ(run.TextOf(card + "skinNum/skinNumTxt"), "1个");
    EXPECT_EQ(run.TextOf(card + "traillingNum/traillingNumTxt"), "1个");
    // The player owns both 102 and 101, yet only one of them counts.
    EXPECT_EQ(run.TextOf(card + "clothNum/clothNumTxt"), "1个") << "the basic hat is not counted";
    EXPECT_EQ(run.TextOf(card + "duan/duanTxt"), "白银鹅倌");
    EXPECT_FALSE(ShownSlots(run, card + "figure").empty());
    EXPECT_EQ(run.Store(), untouched);
}

TEST(HomeScreen, OnADayTheSignInIsDueItOpensByItself) {
    GameRun run("home_sign");
    // The third value of this record, receive 0, marks the day's award as not yet taken.
    run.WritePlayer(
        5, {{"signData", Json{{"day", 1}, {"receive", 0}, {"targetIdx", -1}, {"awardIds", Json::array()}}}});
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/LuckySignDialog"));

    // Replaces the whole preferences file, so nothing of the first run's sign-in remains.
    run.WriteReturningPlayer(5);
    ASSERT_EQ(run.Play(2.0), 0);
    EXPECT_FALSE(run.Shows("Canvas/ui/dialog/LuckySignDialog")) << "all seven days are taken";
}

TEST(HomeScreen, TheChallengeGuidePointsAtTheChallengeButtonWithItsTextInItsBox) {
    GameRun run("home_guide");
    // The guide kept from start-up resumes at home for a player past level 10 whose guide has not ended.
    run.WritePlayer(11, Json::object(), {{"ChallengeGuide", 1}});
    ASSERT_EQ(run.Play(2.0), 0);
    const std::string box = "ChallengeGuideMng/ChallengeGuideUI(Clone)/objDlg";
    EXPECT_EQ(run.TextOf(box + "/txtGuide"), "点击入口按钮查看挑战内容和奖励");
    // Paths are matched by their end, so the first search finds the box itself and not its
    // children.
    const auto outer = run.Elements(box), inner = run.Elements(box + "/txtGuide");
    ASSERT_FALSE(outer.empty());
    ASSERT_FALSE(inner.empty());
    const Json o = outer.front()["rect"], i = inner.front()["rect"];
    // Entry 1 of a rect is used as the start and entry 3 as the extent: a box at 100 with extent
    // 80 ends at 180, so a text at 110 with extent 60 ends at 170 and fits.
    EXPECT_GE(i[1].get<double>(), o[1].get<double>());
    EXPECT_LE(i[1].get<double>() + i[3].get<double>(), o[1].get<double>() + o[3].get<double>())
        << "text below its box";
}

}  // namespace
}  // namespace e2e
