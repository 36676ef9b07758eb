/*
 * Checks how the player record is loaded from the preferences, what start-up then adds, and how
 * setters write back. Loading matches stored keys to fields, converts each value to the field's
 * type and falls back to the default when that fails. Start-up next handles a new UTC date, grants
 * the base items, seeds the career record and saves. Tests write an entry first and then start or
 * restart, because the store in memory must be rebuilt before it sees a new entry.
 */
#include <gtest/gtest.h>

#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"

using engine::Json;
using engine::LogLevel;

namespace {

class UserModelLoadTest : public PlayerTest {};

TEST_F(UserModelLoadTest, FirstStartOnAnEmptyStoreKeepsDefaultsAndSavesTheRollOver) {
    Start();
    // The flag in memory stays true for this run, while the stored one is already false, so the
    // next start is that of a returning player.
    EXPECT_TRUE(um().isNewUser);
    EXPECT_EQ(StoredJson("user_isNew"), false);
    EXPECT_EQ(um().level(), 1);
    EXPECT_EQ(um().awardLevel(), 1);
    EXPECT_EQ(um().coin(), 0);
    EXPECT_EQ(um().rank(), -1);
    EXPECT_EQ(um().levelBgID(), 1);
    EXPECT_EQ(um().handShadow(), -1);
    EXPECT_EQ(um().sysShadow(), 1);
    EXPECT_EQ(um().isGameClubFirst(), 1);
    EXPECT_EQ(um().giftPacksFirst(), 1);
    EXPECT_EQ(um().useAnimal(), std::vector<int32_t>{2001});
    EXPECT_EQ(um().useTrailing(), std::vector<int32_t>{3001});
    EXPECT_EQ(um().signData(), game::SignDataType(1));
    EXPECT_EQ(um().signData().targetIdx, -1);
    EXPECT_EQ(um().challengeData(), nullptr);
    EXPECT_EQ(um().challengeDayData(), nullptr);

    // The new-day steps ran, because there was no previous login.
    EXPECT_EQ(StoredJson("user_loginTime"), kNow);
    EXPECT_EQ(StoredJson("user_isOnLine"), false);
    EXPECT_EQ(StoredJson("user_onlineTime"), 0.0);
    EXPECT_EQ(StoredRecord("user_signData"), Json::parse(R"({"day":1,"receive":0,"targetIdx":-1,"awardIds":[]})"));
    // The base skin and trail are granted as owned items even on an empty store.
    EXPECT_EQ(StoredRecord("user_item"), Json::parse(R"({"2001":1,"3001":1})"));
    EXPECT_EQ(StoredRecord("user_careerData"), Json::parse(R"({"coinCount":0,"moveOutCount":0})"));
}

TEST_F(UserModelLoadTest, StoredValuesLoadWithTheirTypes) {
    // The last login is an hour earlier on the same UTC date. That keeps the online time, the
    // online flag and the sign-in state from being reset before they are checked. Lists and
    // records are stored as JSON text inside a string, unlike the plain numbers and flags.
    Stored({{"user_isNew", false},
            {"user_coin", 250},
            {"user_level", 12},
            {"user_awardLevel", 11},
            {"user_onlineTime", 90.5},
            {"user_isOnLine", true},
            {"user_loginTime", kNow - 3600},
            {"user_levelBgID", 3},
            {"user_useAnimal", "[2002,2005]"},
            {"user_useTrailing", "[3004]"},
            {"user_clothes", "[11,12,13,14,15,16]"},
            {"user_item", R"({"2001":1,"3001":1,"2":4})"},
            {"user_signData", R"({"day":3,"receive":1,"targetIdx":2,"awardIds":[5,6,7]})"},
            {"user_challengeDayData", R"({"freeNum":2,"extraNum":1,"cType":2})"}});
    Start();
    EXPECT_FALSE(um().isNewUser);
    EXPECT_EQ(um().coin(), 250);
    EXPECT_EQ(um().level(), 12);
    // The passed level is the award level, 11, and not the current level, 12.
    EXPECT_EQ(um().passLevel(), 11);
    EXPECT_FLOAT_EQ(um().onlineTime(), 90.5f);
    EXPECT_TRUE(um().isOnLine());
    EXPECT_EQ(um().levelBgID(), 3);
    EXPECT_EQ(um().useAnimal(), (std::vector<int32_t>{2002, 2005}));
    EXPECT_EQ(um().useTrailing(), std::vector<int32_t>{3004});
    EXPECT_EQ(um().clothes(), (std::array<int32_t, 6>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(um().getItem(2), 4);
    EXPECT_EQ(um().signData().awardIds, (std::vector<int32_t>{5, 6, 7}));
    ASSERT_NE(um().challengeDayData(), nullptr);
    EXPECT_EQ(um().challengeDayData()->freeNum, 2);
    EXPECT_EQ(um().challengeDayData()->cType, 2);
}

// Keys match a field by the part after their last "_", ignoring case; nothing else is loaded.
TEST_F(UserModelLoadTest, KeysMatchByTheirLastPartIgnoringCase) {
    struct Case {
        const char* name;
        Json entry;
        int32_t coin;
    };
    // The whole last part has to match, so "user_coins" does not reach the coin field. When two
    // keys match the same field, both are applied in store order: "a_coin" sets 1, then
    // "user_coin" sets 2.
    const std::vector<Case> cases = {
        {"plain key", {{"user_coin", 5}}, 5},
        {"upper case", {{"USER_COIN", 7}}, 7},
        {"other prefix", {{"some_other_Coin", 9}}, 9},
        {"no underscore", {{"coin", 3}}, 3},
        {"later key in store order wins", {{"a_coin", 1}, {"user_coin", 2}}, 2},
        {"null is skipped", {{"user_coin", nullptr}}, 0},
        {"unknown keys ignored", {{"user_coins", 4}, {"newAnimal", "[2001]"}, {"local_music_switch", 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stored(c.entry);
        // A restart builds a new record for each case, so a coin value from the case before cannot
        // remain.
        Restart();
        EXPECT_EQ(um().coin(), c.coin);
    }
}

TEST_F(UserModelLoadTest, UnstoredAndRunOnlyFieldsAreNeverLoaded) {
    // Each of these has a key whose last part names a member, yet none is applied. The stored
    // values differ from the expected ones, so a field that started loading would show up.
    Stored({{"user_sysShadow", 0},
            {"user_lastGetRankTime", 99.0},
            {"user_isNewUser", false},
            {"user_IsDynamicLevel", true},
            {"user_userId", "7"},
            {"user_version", "9.9"},
            {"user_isTest", true},
            {"user_instance", "{}"}});
    Start();
    EXPECT_EQ(um().sysShadow(), 1);
    EXPECT_TRUE(um().isNewUser);
    EXPECT_FALSE(um().IsDynamicLevel);
    EXPECT_EQ(um().userId, "");
    EXPECT_EQ(um().version, "");
    EXPECT_FALSE(um().isTest);
}

TEST_F(UserModelLoadTest, ConversionsFollowTheOrdinaryRulesAndClearOnFailure) {
    struct Case {
        const char* name;
        Json value;
        int32_t coin;
        bool logged;
    };
    // A value that cannot be converted gives 0 and one error line. 1099511627776 is 2 to the power
    // 40, beyond a 32-bit integer, so it is rejected and not cut down. A tie goes to the even
    // neighbour, hence 12.5 becomes 12.
    const std::vector<Case> cases = {
        {"text of digits", "12", 12, false},
        {"text that is no number", "abc", 0, true},
        {"real rounds half to even", 12.5, 12, false},
        {"flag", true, 1, false},
        {"out of range", 1099511627776LL, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stored({{"user_isNew", false}, {"user_coin", c.value}});
        // Cleared before the restart, so the count covers this case's load alone.
        log->Clear();
        Restart();
        EXPECT_EQ(um().coin(), c.coin);
        EXPECT_EQ(log->Count(LogLevel::Error), c.logged ? 1 : 0);
    }
}

TEST_F(UserModelLoadTest, AFailedConversionLogsTheValueTypeAndReason) {
    Stored({{"user_coin", "abc"}, {"user_useAnimal", "not json"}, {"user_signData", "[1,2]"}});
    Start();
    std::vector<std::string> errors;
    for (const auto& line : log->lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    // Stops the test here if a line is missing, since the checks below index the list directly.
    ASSERT_EQ(errors.size(), 3u);
    // In the store's key order.
    EXPECT_EQ(errors[0].rfind("类型转换失败: abc -> Int32, 错误: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("类型转换失败: [1,2] -> SignDataType, 错误: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("类型转换失败: not json -> List<Int32>, 错误: ", 0), 0u) << errors[2];
    // Lists and records that fail go back to their defaults.
    EXPECT_EQ(um().useAnimal(), std::vector<int32_t>{2001});
    // A JSON array is valid text but not a record, so the sign-in data returns to day 1.
    EXPECT_EQ(um().signData(), game::SignDataType(1));
}

TEST_F(UserModelLoadTest, AStoreWithoutUseAnimalKeepsTheBaseSkin) {
    Stored({{"user_isNew", false}, {"user_coin", 3}});
    Start();
    EXPECT_EQ(um().useAnimal(), std::vector<int32_t>{2001});
}

// The day rolls over only on a new UTC date.
TEST_F(UserModelLoadTest, DayRollOverOnANewUtcDateOnly) {
    struct Case {
        const char* name;
        int64_t lastLogin;
        int32_t receive;
        int32_t dayAfter;
        int32_t receiveAfter;
        float onlineAfter;
        bool onlineAwardAfter;
    };
    // The fixed clock stands at 10:00 UTC, so ten hours earlier is the start of its date. The
    // first two cases are only two seconds apart, one on each side of that boundary.
    const int64_t midnight = kNow - 10 * 3600;
    // A new date resets the online time and flag. The sign-in day rises only if something was
    // received, so day 3 becomes 4 for receive 1 or 2 and stays 3 for 0; receive returns to 0 in
    // each new-date case.
    const std::vector<Case> cases = {
        {"same date, earlier hour", midnight + 1, 1, 3, 1, 150.f, true},
        {"previous date, one second before midnight", midnight - 1, 1, 4, 0, 0.f, false},
        {"two days later, award was taken", kNow - 2 * kDay, 2, 4, 0, 0.f, false},
        {"new date without a sign-in keeps the day", kNow - kDay, 0, 3, 0, 0.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::SignDataType sign(3);
        sign.receive = c.receive;
        Stored({{"user_isNew", false},
                {"user_loginTime", c.lastLogin},
                {"user_onlineTime", 150.0},
                {"user_isOnLine", true},
                {"user_signData", Json(sign).dump()}});
        Restart();
        EXPECT_EQ(um().signData().day, c.dayAfter);
        EXPECT_EQ(um().signData().receive, c.receiveAfter);
        EXPECT_FLOAT_EQ(um().onlineTime(), c.onlineAfter);
        EXPECT_EQ(um().isOnLine(), c.onlineAwardAfter);
        EXPECT_EQ(StoredJson("user_loginTime"), kNow);
        // What the roll-over changed is what was saved.
        Restart();
        EXPECT_EQ(um().signData().day, c.dayAfter);
        EXPECT_FLOAT_EQ(um().onlineTime(), c.onlineAfter);
    }
}

TEST_F(UserModelLoadTest, TheRollOverIsSavedInOneWrite) {
    // The last login is a minute ago on the same date, so the writes checked here do not depend on
    // a new day: the login time, the base items and the career coins.
    Stored({{"user_isNew", false}, {"user_loginTime", kNow - 60}, {"user_coin", 5},
            {"user_dayTaskData", R"({"date":"2026-12-26"})"}});
    // Taken after the entry is written, so that only saves made during start-up are counted.
    const int before = prefs->saveCount();
    Start();
    EXPECT_EQ(prefs->saveCount() - before, 1);
    EXPECT_EQ(StoredJson("user_loginTime"), kNow);
    EXPECT_EQ(StoredRecord("user_item"), Json::parse(R"({"2001":1,"3001":1})"));
    EXPECT_EQ(StoredRecord("user_careerData")["coinCount"], 5);
}

// Only the missing base item is granted.
TEST_F(UserModelLoadTest, BaseSkinAndTrailAreMadeOwned) {
    struct Case {
        const char* name;
        const char* items;
        int32_t skin;
        int32_t trail;
    };
    // An absent item and one with count 0 both count as not owned and are set to 1. Counts above 0
    // stay untouched, as with the trail at 5.
    const std::vector<Case> cases = {
        {"none owned", "{}", 1, 1},
        {"skin owned, trail at 0", R"({"2001":1,"3001":0})", 1, 1},
        {"skin at 0, trail owned", R"({"2001":0,"3001":5})", 1, 5},
        {"both owned", R"({"2001":3,"3001":2})", 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stored({{"user_isNew", false}, {"user_loginTime", kNow}, {"user_item", c.items}});
        Restart();
        EXPECT_EQ(um().getItem(2001), c.skin);
        EXPECT_EQ(um().getItem(3001), c.trail);
    }
}

TEST_F(UserModelLoadTest, CareerCoinsAreSeededFromTheCoinsOnce) {
    Stored({{"user_isNew", false}, {"user_coin", 40}});
    Start();
    EXPECT_EQ(um().careerData().coinCount, 40);
    // A stored career record wins over the coins: its 7 is kept although the player holds 40.
    Stored({{"user_isNew", false}, {"user_coin", 40}, {"user_careerData", R"({"coinCount":7,"moveOutCount":2})"}});
    Restart();
    EXPECT_EQ(um().careerData().coinCount, 7);
    EXPECT_EQ(um().careerData().moveOutCount, 2);
}

TEST_F(UserModelLoadTest, SettersWriteThroughAndSurviveARestart) {
    Start();
    auto& gold = Listen(game::EventCode::UpdateGold);
    auto& shadow = Listen(game::EventCode::ShadowSwitchFresh);
    auto& chCoin = Listen(game::EventCode::ChallengeCoin);
    // Read after start-up, whose own save would otherwise be counted. The nine setters below then
    // account for one save each.
    const int before = prefs->saveCount();
    um().setCoin(77);
    um().setLevel(9);
    um().setRank(4);
    um().setLevelBgID(2);
    um().setHandShadow(0);
    um().setOnlineTime(61.5f);
    um().setIsOnLine(true);
    um().setEatGuideLevel(1);
    um().setGiftPacksFirst(0);
    EXPECT_EQ(prefs->saveCount() - before, 9);
    EXPECT_EQ(gold.count(), 1);
    EXPECT_EQ(shadow.count(), 1);

    // The challenge coin lives in memory only as far as this setter goes, which is why it is back
    // to 0 after the restart below.
    um().setChallengeCoin(30);  // sends, saves nothing
    EXPECT_EQ(chCoin.count(), 1);
    EXPECT_EQ(prefs->saveCount() - before, 9);
    EXPECT_EQ(store().Find("user_challengeCoin"), nullptr);

    // 61.5 has an exact binary form, so the float field and the stored number can be compared for
    // equality.
    EXPECT_EQ(StoredJson("user_onlineTime"), 61.5);
    EXPECT_EQ(StoredJson("user_isOnLine"), true);
    Restart();
    EXPECT_EQ(um().coin(), 77);
    EXPECT_EQ(um().level(), 9);
    EXPECT_EQ(um().rank(), 4);
    EXPECT_EQ(um().levelBgID(), 2);
    EXPECT_EQ(um().handShadow(), 0);
    EXPECT_EQ(um().eatGuideLevel(), 1);
    EXPECT_EQ(um().giftPacksFirst(), 0);
    EXPECT_EQ(um().challengeCoin(), 0);
}

TEST_F(UserModelLoadTest, DeadTypeWritesOnlyWhenItChanges) {
    Start();
    const int before = prefs->saveCount();
    // 0 is already the value after a first start, so this call must not cause a save.
    um().setDeadType(0);
    EXPECT_EQ(prefs->saveCount(), before);
    um().setDeadType(2);
    EXPECT_EQ(prefs->saveCount(), before + 1);
    EXPECT_EQ(StoredJson("user_deadType"), 2);
}

TEST_F(UserModelLoadTest, ShadowChoiceFollowsTheHandSettingWhenMade) {
    struct Case {
        int32_t hand;
        int32_t sys;
        bool on;
    };
    Start();
    // A hand setting of -1 means no choice was made, and the system setting decides. With 0 or 1
    // the hand setting wins, so 0/1 is off and 1/0 is on.
    for (const auto& c : std::vector<Case>{{-1, 1, true}, {-1, 0, false}, {0, 1, false}, {1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.hand) + "/" + std::to_string(c.sys));
        um().setHandShadow(c.hand);
        um().setSysShadow(c.sys);
        EXPECT_EQ(um().IsShadowOn(), c.on);
    }
}

TEST_F(UserModelLoadTest, RecordsAreStoredAsTheirJsonTextWhetherPassedAsRecordOrText) {
    Start();
    game::SignDataType sign(2);
    sign.awardIds = {1, 2, 3};
    um().SetUserData("signData", sign);
    // Copied into a string of its own, because the next call replaces the stored value this text
    // comes from.
    const std::string asRecord = *store().Find("user_signData")->Text();
    // Text is stored as it stands and not encoded a second time, which would wrap it in quotes and
    // escapes.
    um().SetUserData("signData", Json(sign).dump());
    EXPECT_EQ(*store().Find("user_signData")->Text(), asRecord);
    EXPECT_EQ(asRecord, R"({"day":2,"receive":0,"targetIdx":-1,"awardIds":[1,2,3]})");
}

}  // namespace
