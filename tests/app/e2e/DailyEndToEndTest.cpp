/*
 * Drives the daily features from the home screen: the challenge entry, its shop, the sign-in and
 * the day tasks. A test writes a player record, plays a script of timed taps, then reads the
 * interface dump, the scene name and the stored record. Several tests call Play more than once on
 * one GameRun; the record carries over between those calls while the script starts again from
 * home, so later scripts repeat the opening taps. Stored values sit under keys with a "user_"
 * prefix, which the helpers add.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {
namespace {

const std::string kChallengeButton = "HomeCanvas/panel/challenge/btnChallenge";
const std::string kEntry = "Canvas/ui/dialog/ChallengeDialog";
const std::string kEnter = kEntry + "/bg/btnEnter";
const std::string kShop = "Canvas/ui/dialog/ChallengeShopDialog";
const std::string kSign = "Canvas/ui/dialog/LuckySignDialog";
const std::string kTasks = "Canvas/ui/dialog/DayTaskDialog";
const std::string kPopUpClose = "Canvas/ui/dialog/ShowAwardDialog/bg/btnClose";

// A missing key gives an empty object, so value() calls on the result fall back to their defaults.
// Text that does not parse gives a discarded value here instead of throwing.
Json Stored(const GameRun& run, const std::string& key) {
    const Json store = run.Store();
    if (!store.contains("user_" + key)) return Json::object();
    return Json::parse(store["user_" + key].get<std::string>(), nullptr, false);
}

// A stored number (kept as a number or as its text).
int Number(const GameRun& run, const std::string& key) {
    // A missing key and a value that is neither number nor string both count as 0; text that does
    // not begin with a number makes stoi throw.
    const Json store = run.Store();
    if (!store.contains("user_" + key)) return 0;
    const Json& v = store["user_" + key];
    if (v.is_number()) return v.get<int>();
    return v.is_string() ? std::stoi(v.get<std::string>()) : 0;
}

// A returning player past the opening level whose challenge day has these tries (and kind).
void WriteDay(GameRun& run, int freeNum, int cType = 1, int extra = 0, const Json& more = Json::object()) {
    Json values = {{"challengeData",
                    {{"startTime", 1798274650},
                     {"typeIdx", 1},
                     {"successNum", 0},
                     {"initThemeList", {1, 2, 3}},
                     {"themeAwardIdx", 0}}},
                   {"challengeDayData",
                    {{"freeNum", freeNum},
                     {"extraNum", extra},
                     {"shareNum", 0},
                     {"cType", cType},
                     {"levelGroup", 1},
                     {"themeID", 1}}}};
    // update replaces whole top-level entries, so a challengeDayData passed in `more` must bring
    // all its fields; they are not merged with the ones above.
    values.update(more);
    run.WritePlayer(12, values);
}

// The centre of the first element (after the one whose text is `after`) whose path ends with `suffix`.
Json TapAfter(const GameRun& run, double time, const std::string& after, const std::string& suffix) {
    // The search relies on dump order: a row's label has to be listed before its button. It reads
    // the dump of the latest Play, so the wanted screen must have been open when that run ended.
    bool seen = false;
    const Json ui = run.Ui();
    for (const auto& e : ui["elements"]) {
        if (!e.value("active", false)) continue;
        if (!seen) {
            seen = e.value("text", "") == after;
            // The label itself is skipped, so a match can come from the next active element at the
            // earliest.
            continue;
        }
        const std::string path = e.value("path", "");
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // Dumped rects have their origin at the lower left; taps are window pixels from the top.
            const Json& r = e["rect"];
            // With a height of 1334, a rect of x 100, y 200, width 80 and height 40 gives a tap at
            // x 140, y 1334 - 220 = 1114.
            const double height = ui["screen"].value("height", 1334.0);
            return GameRun::Tap(time, r[0].get<double>() + r[2].get<double>() / 2,
                                height - (r[1].get<double>() + r[3].get<double>() / 2));
        }
    }
    // This failure does not stop the test; the tap at the corner below merely gives the caller
    // something to put in its script.
    ADD_FAILURE() << "no " << suffix << " after " << after;
    return GameRun::Tap(time, 0, 0);
}

std::vector<std::string> Texts(const GameRun& run, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : run.Elements(suffix)) out.push_back(e.value("text", ""));
    return out;
}

TEST(DailyEndToEnd, TheEntryShowsTheDayAndAFreeTryEntersTheHardLevels) {
    GameRun run("entry");
    run.WriteReturningPlayer(12);
    ASSERT_EQ(run.Play(2.5, Json::array({GameRun::Click(1.0, kChallengeButton)})), 0);
    ASSERT_TRUE(run.Shows(kEntry));
    EXPECT_EQ(run.TextOf("ChallengeDialog/bg/txtFreeNum"), "今日免费：3/3");
    EXPECT_EQ(run.TextOf("ChallengeDialog/bg/txtName"), "高难挑战");
    EXPECT_EQ(run.Elements("ChallengeDialog/bg/awardItem(Clone)").size(), 4u);

    // Entering takes one of the three free tries, which leaves 2 in the record. The -1 default
    // makes a missing freeNum fail instead of passing by chance.
    ASSERT_EQ(
        run.Play(4.0, Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEnter)})), 0);
    EXPECT_EQ(run.SceneName(), "Game");
    EXPECT_EQ(Stored(run, "challengeDayData").value("freeNum", -1), 2);
}

TEST(DailyEndToEnd, OnAFruitDayTheEntryNamesItAndLoadsTheFruitScene) {
    GameRun run("fruitday");
    WriteDay(run, 3, 2);
    // The fruit day differs from the default one by cType 2, and that alone leads to the other
    // scene.
    ASSERT_EQ(
        run.Play(4.0, Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEnter)})), 0);
    EXPECT_EQ(run.SceneName(), "EatSheepGame");
    EXPECT_EQ(Stored(run, "challengeDayData").value("freeNum", -1), 2);
    // The name is read in a second run because the first one ended inside the fruit scene, where
    // the entry dialog is gone.
    ASSERT_EQ(run.Play(2.5, Json::array({GameRun::Click(1.0, kChallengeButton)})), 0);
    EXPECT_EQ(run.TextOf("ChallengeDialog/bg/txtName"), "鹅鹅吃水果");
}

TEST(DailyEndToEnd, WithNoTryLeftAVideoEntersAndSpendsNothing) {
    struct Case {
        const char* video;
        bool enters;
    };
    // Both outcomes start from zero free and zero extra tries, so the video's answer is what
    // decides between entering and staying at home.
    for (const Case& c : {Case{"success", true}, Case{"fail", false}}) {
        SCOPED_TRACE(c.video);
        GameRun run(std::string("novideo_") + c.video);
        WriteDay(run, 0);
        ASSERT_EQ(
            run.Play(5.0, Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEnter)}),
                     std::string("--video ") + c.video),
            0);
        EXPECT_EQ(run.SceneName(), c.enters ? "Game" : "Home");
        if (!c.enters) {
            EXPECT_TRUE(run.Shows(kEntry + "/bg/btnEnter/objVideo"));
        }
        const Json day = Stored(run, "challengeDayData");
        EXPECT_EQ(day.value("freeNum", -1), 0);
        // The default of 0 lets an absent challengeNum pass as well as a stored zero.
        EXPECT_EQ(day.value("challengeNum", 0), 0);
    }
}

TEST(DailyEndToEnd, TheShopOpensFromTheEntryAndClosingItBringsTheEntryBack) {
    GameRun run("shop");
    WriteDay(run, 0);
    const Json open =
        Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEntry + "/bg/btnShop")});
    // This run also supplies the dump from which TapAfter works out the button positions below, so
    // it has to come before `buy` is built.
    ASSERT_EQ(run.Play(3.0, open), 0);
    ASSERT_TRUE(run.Shows(kShop));
    EXPECT_FALSE(run.Shows(kEntry));
    EXPECT_EQ(Texts(run, "ChallengeShopItem(Clone)/txtName").front(), "火烈鸟");

    // The tries row (limit 2) by video, then a coin row beyond the coins, then back to the entry.
    Json buy = open;
    // Both row taps are fixed pixels taken from the first dump, so they hold only while the list
    // keeps its layout after the purchase.
    buy.push_back(TapAfter(run, 3.0, "挑战次数", "/btnVideo"));
    // The award pop-up has to be closed before the next row is tapped.
    buy.push_back(GameRun::Click(4.5, kPopUpClose));
    buy.push_back(TapAfter(run, 5.0, "小鸡", "/btnBuy"));
    // The run ends 0.6 s after the last tap, and the tip is read from that moment.
    ASSERT_EQ(run.Play(5.6, buy, "--video success"), 0);
    EXPECT_EQ(run.TextOf("Canvas/ui/tips/TipUI/lblDesc"), "挑战币不足");
    const std::vector<std::string> limits = Texts(run, "objLimitNum/txtLimitNum");
    EXPECT_NE(std::find(limits.begin(), limits.end(), "限购\n1/2"), limits.end());
    // The video purchase is recorded once under row 8 and adds one extra try.
    EXPECT_EQ(Stored(run, "challengeShopRecord").value("8", 0), 1);
    EXPECT_EQ(Stored(run, "challengeDayData").value("extraNum", 0), 1);

    // The extra try bought in the previous run is still stored, so with 0 free tries the entry
    // shows 1/3 and needs no video.
    Json back = open;
    back.push_back(GameRun::Click(3.0, kShop + "/bg/btnClose"));
    ASSERT_EQ(run.Play(4.0, back), 0);
    EXPECT_TRUE(run.Shows(kEntry));
    EXPECT_FALSE(run.Shows(kEntry + "/bg/btnEnter/objVideo"));
    EXPECT_EQ(run.TextOf("ChallengeDialog/bg/txtFreeNum"), "今日免费：1/3");
}

TEST(DailyEndToEnd, ASaleRowIsListedOnlyWithinItsDays) {
    GameRun run("sale");
    WriteDay(run, 3);
    const Json open =
        Json::array({GameRun::Click(1.0, kChallengeButton), GameRun::Click(2.0, kEntry + "/bg/btnShop")});
    ASSERT_EQ(run.Play(3.0, open), 0);
    std::vector<std::string> names = Texts(run, "ChallengeShopItem(Clone)/txtName");
    EXPECT_NE(std::find(names.begin(), names.end(), "火烈鸟"), names.end());
    EXPECT_TRUE(run.Shows(kShop + "/bg/timer"));

    // The test moves nothing but the clock, and it keeps the same player, so the row and the timer
    // disappear because of the date.
    run.SetNow("2027-02-05T10:00:00Z");
    ASSERT_EQ(run.Play(3.0, open), 0);
    names = Texts(run, "ChallengeShopItem(Clone)/txtName");
    EXPECT_EQ(std::find(names.begin(), names.end(), "火烈鸟"), names.end());
    EXPECT_FALSE(run.Shows(kShop + "/bg/timer"));
}

TEST(DailyEndToEnd, TheSignInTakesOneBoxADayAndTheRestByOneVideo) {
    GameRun run("sign");
    run.WritePlayer(
        12, {{"signData", {{"day", 1}, {"receive", 0}, {"targetIdx", -1}, {"awardIds", Json::array()}}}});
    // The sign-in opens by itself at home; the middle box is opened and the pop-up closed.
    const std::string box = kSign + "/bg/curDayCon/boxCon/box2";
    // The first box is tapped without any opening tap because the dialog is already up.
    ASSERT_EQ(run.Play(5.0, Json::array({GameRun::Click(1.5, box), GameRun::Click(3.6, kPopUpClose)})), 0);
    Json sign = Stored(run, "signData");
    EXPECT_EQ(sign.value("day", 0), 1);
    EXPECT_EQ(sign.value("receive", 0), 1);
    // targetIdx counts from zero, so box2 is stored as 1.
    EXPECT_EQ(sign.value("targetIdx", -1), 1);
    ASSERT_EQ(sign["awardIds"].size(), 3u);
    EXPECT_TRUE(run.Shows(kSign + "/bg/allGetBtn"));
    // box1 was not the one chosen, yet its award is revealed once the pick is made.
    EXPECT_TRUE(run.Shows(kSign + "/bg/curDayCon/boxCon/box1/award"));

    // The next day: day 2 with shaking boxes; take-all by video after opening one.
    run.SetNow("2026-12-27T10:00:00Z");
    // No taps are needed: starting on the next day is enough to move the stored day from 1 to 2.
    ASSERT_EQ(run.Play(2.0), 0);
    ASSERT_TRUE(run.Shows(kSign));
    EXPECT_EQ(Stored(run, "signData").value("day", 0), 2);
    EXPECT_TRUE(run.Shows(kSign + "/bg/days/day2/inner/yellowImg"));
    EXPECT_TRUE(run.Shows(kSign + "/bg/curDayCon/boxCon/box1/figure"));
    // Read before the claiming run, so the check below measures the gain and does not depend on
    // what earlier days paid.
    const int coinsBefore = Number(run, "coin");
    // The order matters: one box is opened and its pop-up closed, then the button takes the rest
    // after a successful video, and the second pop-up is closed.
    ASSERT_EQ(
        run.Play(8.0,
                 Json::array({GameRun::Click(1.5, kSign + "/bg/curDayCon/boxCon/box1"),
                              GameRun::Click(3.6, kPopUpClose), GameRun::Click(5.0, kSign + "/bg/allGetBtn"),
                              GameRun::Click(7.0, kPopUpClose)}),
                 "--video success"),
        0);
    sign = Stored(run, "signData");
    // receive goes from 0 to 1 with the first box and to 2 once the rest is taken.
    EXPECT_EQ(sign.value("receive", 0), 2);
    EXPECT_TRUE(run.Shows(kSign + "/bg/hasGetCon"));
    const Json day2 = Stored(run, "dayTaskData");
    // Indexing a const Json by a missing key is undefined, so the key is asserted before the next
    // line uses it.
    ASSERT_TRUE(day2.contains("taskPros")) << day2.dump();
    // The progress stored under "2" is 1, although this run both opened a box and took the rest.
    EXPECT_EQ(day2["taskPros"].value("2", 0), 1);
    // Day 2 gives 604 (a dance), 200 coins and one remove prop, all three once.
    EXPECT_EQ(Number(run, "coin"), coinsBefore + 200);
    EXPECT_EQ(Stored(run, "item").value("3", 0), 1);
}

TEST(DailyEndToEnd, ADoneTaskClaimsFillsTheBarAndTheFullBarOpensTheGiftBox) {
    GameRun run("tasks");
    // Today's group 3 with its won-level task done (one won level) and the other three claimed.
    const Json tasks = {{"date", "2026-12-26"},
                        {"taskIds", {301, 302, 303, 304}},
                        {"feather", 30},
                        {"taskStates", {{"302", 2}, {"303", 2}, {"304", 2}}},
                        {"taskPros", {{"1", 1}}}};
    run.WritePlayer(12, {{"dayTaskData", tasks}});

    const std::string open = "HomeCanvas/btnDayTask";
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, open)})), 0);
    ASSERT_TRUE(run.Shows(kTasks));
    EXPECT_EQ(Texts(run, "DayTaskItem(Clone)/pro/proLab").front(), "1/1");
    EXPECT_EQ(run.TextOf(kTasks + "/bg/bar/proLab"), "30/40");

    // The rows are clones that share this path. Task 301 is the one not yet claimed, and its claim
    // takes the bar from 30 to 40.
    const std::string row = kTasks + "/bg/scroll/content/DayTaskItem(Clone)";
    // The claim must come before the gift tap, since the bar starts at 30 of 40 and the box opens
    // on a full bar.
    ASSERT_EQ(run.Play(6.0, Json::array({GameRun::Click(1.0, open), GameRun::Click(1.8, row + "/getBtn"),
                                         GameRun::Click(2.6, kPopUpClose),
                                         GameRun::Click(5.0, kTasks + "/bg/bar/gift"),
                                         GameRun::Click(5.8, kPopUpClose)})),
              0);
    const Json day = Stored(run, "dayTaskData");
    EXPECT_EQ(day.value("feather", 0), 40);
    EXPECT_EQ(day["taskStates"].value("301", 0), 2);
    EXPECT_EQ(day.value("giftBox", 0), 2);
    EXPECT_EQ(run.TextOf(kTasks + "/bg/bar/proLab"), "40/40");
    EXPECT_TRUE(run.Shows(kTasks + "/bg/bar/gift/open"));
    EXPECT_NE(run.Log().find("ClickGiftBox===========2"), std::string::npos);
}

TEST(DailyEndToEnd, AGoButtonClosesTheTasksAndPlaysALevel) {
    GameRun run("taskgo");
    // No taskStates or taskPros are written, so the tasks start without progress and offer their
    // go button.
    run.WritePlayer(
        12, {{"dayTaskData", {{"date", "2026-12-26"}, {"taskIds", {301, 302, 303, 304}}, {"feather", 0}}}});
    const std::string row = kTasks + "/bg/scroll/content/DayTaskItem(Clone)";
    ASSERT_EQ(run.Play(4.0, Json::array({GameRun::Click(1.0, "HomeCanvas/btnDayTask"),
                                         GameRun::Click(2.0, row + "/goBtn")})),
              0);
    EXPECT_EQ(run.SceneName(), "Game");
    EXPECT_FALSE(run.Shows(kTasks));
}

}  // namespace
}  // namespace e2e
