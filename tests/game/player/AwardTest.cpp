/*
 * Checks how the player's user manager grants awards, spends items, changes skins and clothes, and
 * keeps the result on disk. Tests usually store a prepared player, restart to load it, act through
 * um() and then look at memory, at the stored values, at the number of saves and at the events
 * sent. A second restart proves that a value was really written and not just held in memory. The
 * award ids used here are rows of the tables loaded from PlayerTables, so changing those rows
 * changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/player/award/AwardType.h"
#include "game/player/award/GiftPackRedDotType.h"

using engine::Json;

namespace {

class AwardTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
    }
    // A returning player on the same day, with the given stored values added.
    void StartWith(Json entry) {
        // These three keys are written last and so replace any value the test passed for them.
        // They keep the load from treating the player as new or the day as changed, which could
        // alter the starting values.
        entry["user_isNew"] = false;
        entry["user_loginTime"] = kNow;
        entry["user_dayTaskData"] = R"({"date":"2026-12-26"})";
        // The values must be stored before the restart, because the restart is what loads them.
        Stored(entry);
        Restart();
    }
};

// What each award type grants.
TEST_F(AwardTest, EveryAwardTypeGrantsItsEffect) {
    // nums left empty means the number in the award's row is used. An itemId of 0 means the case
    // grants no item, and the item check is skipped.
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        std::optional<std::vector<int32_t>> nums;
        int32_t coin;
        int32_t itemId;
        int32_t itemCount;
        int32_t challengeCoin;
    };
    // For the last case, ids {5, 1} with nums {4}: id 5 takes the 4 and adds four of item 2, while
    // id 1 has no entry in nums and falls back to its row's 50 coins. In the case with id 99, the
    // unknown id must not stop the ids after it.
    const std::vector<Case> cases = {
        {"gold with the row's number", {1}, std::nullopt, 50, 0, 0, 0},
        {"gold with a given number", {1}, std::vector<int32_t>{7}, 7, 0, 0, 0},
        {"skin", {2}, std::nullopt, 0, 2003, 1, 0},
        {"trail", {3}, std::nullopt, 0, 3002, 1, 0},
        {"clothes piece", {4}, std::nullopt, 0, 103, 1, 0},
        {"turn prop adds its number", {5}, std::nullopt, 0, 2, 2, 0},
        {"two challenge-coin awards both count", {6, 6}, std::nullopt, 0, 0, 0, 10},
        {"no-ad ticket", {8}, std::nullopt, 0, 5, 1, 0},
        {"background item", {12}, std::nullopt, 0, 7, 1, 0},
        {"shuffle prop", {13}, std::nullopt, 0, 4, 3, 0},
        {"feathers", {14}, std::nullopt, 0, 6, 4, 0},
        {"an id without a row is skipped, the rest granted", {99, 1, 5}, std::nullopt, 50, 2, 2, 0},
        {"a short nums list falls back to the row's number", {5, 1}, std::vector<int32_t>{4}, 50, 2, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(Json::object());
        um().receiveReward(c.ids, c.nums);
        EXPECT_EQ(um().coin(), c.coin);
        // The career total starts at zero in each case, so it must equal the coins just granted.
        EXPECT_EQ(um().careerData().coinCount, c.coin);
        if (c.itemId) {
            EXPECT_EQ(um().getItem(c.itemId), c.itemCount);
        }
        EXPECT_EQ(um().challengeCoin(), c.challengeCoin);
        // Everything granted is on disk after a restart (challenge coins are saved by the award).
        Restart();
        EXPECT_EQ(um().coin(), c.coin);
        if (c.itemId) {
            EXPECT_EQ(um().getItem(c.itemId), c.itemCount);
        }
        EXPECT_EQ(um().challengeCoin(), c.challengeCoin);
    }
}

TEST_F(AwardTest, GoldIsSavedInOneWriteWithTheExtraValuesAndSendsUpdateGoldOnce) {
    StartWith(Json::object());
    // Listening starts after StartWith, and the save count is read after it too, so loading the
    // player does not count towards either number.
    auto& gold = Listen(game::EventCode::UpdateGold);
    const int before = prefs->saveCount();
    game::UserDataBatch extra;
    // The batch key has no prefix; the value is found on disk under "user_gameClubAward". Passing
    // it along with the reward is what lets the coins, the career total and this flag share one
    // write.
    extra.Set("gameClubAward", 1);
    um().receiveReward({1}, std::nullopt, extra);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    EXPECT_EQ(gold.count(), 1);
    EXPECT_EQ(StoredJson("user_coin"), 50);
    EXPECT_EQ(StoredJson("user_gameClubAward"), 1);
    EXPECT_EQ(StoredRecord("user_careerData")["coinCount"], 50);
}

TEST_F(AwardTest, ANewSkinIsMarkedNewAndAnOwnedOneChangesNothing) {
    // Ownership is decided by the entry being present, not by its count. Skin 2003 has an entry at
    // 0 and is left alone, while trail 3002 has none, so it is added and put on the new list.
    StartWith({{"user_item", R"({"2001":1,"3001":1,"2003":0})"}});
    um().receiveReward({2, 3});
    EXPECT_EQ(um().getItem(2003), 0);  // present at count 0: already owned
    EXPECT_EQ(store().GetData(game::LocalKey::NewAnimal, std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(um().getItem(3002), 1);
    EXPECT_EQ(store().GetData(game::LocalKey::NewTrailing, std::vector<int>{}), std::vector<int>{3002});
}

TEST_F(AwardTest, TheLastPieceOfASuitMarksTheSuitNew) {
    // Piece 203 is already owned and award 4 brings 103, which completes suit 1. The new list gets
    // just the piece granted now, not the one owned before.
    StartWith({{"user_item", R"({"2001":1,"3001":1,"203":1})"}});
    um().receiveReward({4});
    EXPECT_EQ(store().GetData(game::LocalKey::NewClothes, std::vector<int>{}), std::vector<int>{103});
    EXPECT_EQ(store().GetNewClothesSuitState(1), 1);
}

TEST_F(AwardTest, ExtraChallengeTriesNeedTheDayRecordAndAreAnnouncedOnce) {
    StartWith(Json::object());
    auto& tries = Listen(game::EventCode::UpdateChallengeNum);
    um().receiveReward({7});
    EXPECT_EQ(tries.count(), 0);
    // Without a day record the award is dropped: no event is sent and no record is created to hold
    // the tries.
    EXPECT_EQ(store().Find("user_challengeDayData"), nullptr);

    StartWith({{"user_challengeDayData", R"({"extraNum":1})"}});
    // Each award adds two tries to the stored one: 1 + 2 + 2 = 5. Both are granted in one call, so
    // one event covers them.
    um().receiveReward({7, 7});
    EXPECT_EQ(tries.count(), 1);
    ASSERT_NE(um().challengeDayData(), nullptr);
    EXPECT_EQ(um().challengeDayData()->extraNum, 5);
    EXPECT_EQ(StoredRecord("user_challengeDayData")["extraNum"], 5);
}

// AddTypeAward changes memory only, so the caller is responsible for saving. It also skips the
// career total, and here a challenge coin lands as item 9 while challengeCoin() stays 0, unlike
// the same award type given through receiveReward.
TEST_F(AwardTest, AddTypeAwardGrantsWithoutSaving) {
    StartWith(Json::object());
    const int before = prefs->saveCount();
    um().AddTypeAward(static_cast<int>(game::AwardType::gold), 1, 30);
    um().AddTypeAward(static_cast<int>(game::AwardType::challengeCoin), 9, 2);
    um().AddTypeAward(static_cast<int>(game::AwardType::turnProp), 2, 3);
    EXPECT_EQ(um().coin(), 30);
    EXPECT_EQ(um().careerData().coinCount, 0);
    EXPECT_EQ(um().challengeCoin(), 0);
    EXPECT_EQ(um().getItem(9), 2);
    EXPECT_EQ(um().getItem(2), 3);
    EXPECT_EQ(prefs->saveCount(), before);
}

TEST_F(AwardTest, CostItemSpendsOnlyWhatIsOwned) {
    struct Case {
        int32_t owned;
        int32_t cost;
        bool spent;
        int32_t left;
    };
    // The edges are spending everything (2 of 2 leaves 0), spending nothing (0 of 0 succeeds and
    // still saves once), and a negative cost, which is refused so that costItem cannot be used to
    // add items. A refused cost must not write.
    for (const auto& c : std::vector<Case>{{1, 2, false, 1}, {2, 2, true, 0}, {5, 1, true, 4}, {0, 0, true, 0}, {3, -2, false, 3}}) {
        SCOPED_TRACE(std::to_string(c.owned) + " - " + std::to_string(c.cost));
        StartWith({{"user_item", Json({{"2001", 1}, {"3001", 1}, {"3", c.owned}}).dump()}});
        const int before = prefs->saveCount();
        EXPECT_EQ(um().costItem(3, c.cost), c.spent);
        EXPECT_EQ(um().getItem(3), c.left);
        EXPECT_EQ(prefs->saveCount() - before, c.spent ? 1 : 0);
        if (c.spent) {
            EXPECT_EQ(StoredRecord("user_item")["3"], c.left);
        }
    }
}

TEST_F(AwardTest, ItemCountsNeverDropBelowZero) {
    StartWith({{"user_item", R"({"2001":1,"3001":1,"2":1})"}});
    // One owned plus -5 would give -4; the count stops at 0.
    um().receiveReward({5}, std::vector<int32_t>{-5});
    EXPECT_EQ(um().getItem(2), 0);
}

TEST_F(AwardTest, CareerCountersAddOnlyWhenSomethingWasEarned) {
    StartWith({{"user_careerData", R"({"coinCount":1,"moveOutCount":1})"}});
    const int before = prefs->saveCount();
    // Nothing earned means no write. The next call adds 12 to the stored 1 and leaves the coin
    // part alone, giving {1, 13}.
    um().AddCareerData(0, 0);
    EXPECT_EQ(prefs->saveCount(), before);
    um().AddCareerData(0, 12);
    EXPECT_EQ(um().careerData(), (game::CareerDataType{1, 13}));
    Restart();
    EXPECT_EQ(um().careerData(), (game::CareerDataType{1, 13}));
}

TEST_F(AwardTest, SkinsInUseKeepTheLimitByDroppingTheOldest) {
    StartWith({{"user_useAnimal", "[2001,2002,2003]"}});
    // Three skins are in use already, so adding 2004 pushes out 2001 at the front of the list. The
    // second argument is 1 to put a skin in use and 0 to take it out.
    um().SelectAnimal(2004, 1);
    EXPECT_EQ(um().useAnimal(), (std::vector<int32_t>{2002, 2003, 2004}));
    um().SelectAnimal(2003, 0);
    EXPECT_EQ(um().useAnimal(), (std::vector<int32_t>{2002, 2004}));
    um().SelectAnimal(2009, 0);  // not in use: nothing
    Restart();
    EXPECT_EQ(um().useAnimal(), (std::vector<int32_t>{2002, 2004}));
}

TEST_F(AwardTest, SelectTrailingPutsTheTrailFirstAndSetsTheChallengeFlag) {
    StartWith(Json::object());
    // Taking out a trail that is not in use leaves the default 3001 in place. Selecting 3002 then
    // replaces the list instead of adding to it.
    um().SelectTrailing(3005, 0);
    EXPECT_EQ(um().useTrailing(), std::vector<int32_t>{3001});
    um().SelectTrailing(3002, 1);
    EXPECT_EQ(um().useTrailing(), std::vector<int32_t>{3002});
    EXPECT_EQ(store().GetData(game::LocalKey::ChallengeFirstSkin, 0), 1);
    EXPECT_EQ(StoredRecord("user_useTrailing"), Json::parse("[3002]"));
}

TEST_F(AwardTest, TheOutfitStartsFromTheBasicPiecesAndSavesWhenChanged) {
    StartWith(Json::object());
    auto& kept = Listen(game::EventCode::keepClothes);
    const int before = prefs->saveCount();
    // Part 2 has two basic rows: the later one in table order wins. Reading alone saves nothing.
    EXPECT_EQ(um().clothes(), (std::array<int32_t, 6>{101, 202, 301, 401, 501, 601}));
    EXPECT_EQ(prefs->saveCount(), before);

    // A piece goes to the slot of its body part: 203 belongs to part 2 and so lands at index 1,
    // leaving the other five slots as they were.
    um().useClothesId(203);
    EXPECT_EQ(um().clothes()[1], 203);
    EXPECT_EQ(StoredRecord("user_clothes"), Json::parse("[101,203,301,401,501,601]"));
    um().keepClothes(std::nullopt);
    // One event comes from useClothesId and one from keepClothes called without an outfit.
    EXPECT_EQ(kept.count(), 2);
    um().keepClothes(std::array<int32_t, 6>{1, 2, 3, 4, 5, 6});
    Restart();
    EXPECT_EQ(um().clothes(), (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
}

TEST_F(AwardTest, CollectCountAndMechanicIntroductions) {
    StartWith({{"user_item", R"({"2001":1,"3001":1,"101":1,"103":1,"203":0})"}});
    // Of the three clothes entries stored above, one of them at count 0, just one is counted.
    EXPECT_EQ(um().getClothesCollectCount(), 1);
    // The answer is true until UnlockMovable has been called for the id and false from then on,
    // also after a restart. Callers must not read true as meaning that UnlockMovable was already
    // called.
    EXPECT_TRUE(um().IsMovableUnlock(4));
    um().UnlockMovable(4);
    EXPECT_FALSE(um().IsMovableUnlock(4));
    Restart();
    EXPECT_FALSE(um().IsMovableUnlock(4));
}

TEST_F(AwardTest, GiftPackAwardsSaveTheirFlagWithTheAward) {
    StartWith(Json::object());
    std::vector<std::vector<int32_t>> shown;
    // The hook stands in for the award dialog and records the ids it is asked to show.
    game::PlayerHooks::showAwardDialog = [&](const std::vector<int32_t>& ids) { shown.push_back(ids); };
    auto& dots = Listen(game::EventCode::UpdateGiftPackRedDot);

    int before = prefs->saveCount();
    um().GetAddMiniProgramAward(9);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    EXPECT_EQ(um().addMiniProgramAward(), 1);
    EXPECT_EQ(um().coin(), 1);  // granted once, number 1
    EXPECT_EQ(shown, (std::vector<std::vector<int32_t>>{{9}}));

    um().ReceiveGameClubAward({5}, std::nullopt);
    um().ReceiveInviteAward(3, {1}, std::nullopt);
    // One event per award, with payloads in the order of the three calls. The casts below throw if
    // a payload is of any other type than GiftPackRedDotType.
    ASSERT_EQ(dots.count(), 3);
    EXPECT_EQ(std::any_cast<game::GiftPackRedDotType>(dots.payloads[0]), game::GiftPackRedDotType::collect);
    EXPECT_EQ(std::any_cast<game::GiftPackRedDotType>(dots.payloads[1]), game::GiftPackRedDotType::gameClub);
    EXPECT_EQ(std::any_cast<game::GiftPackRedDotType>(dots.payloads[2]), game::GiftPackRedDotType::inviteFriend);

    Restart();
    EXPECT_EQ(um().addMiniProgramAward(), 1);
    EXPECT_EQ(um().gameClubAward(), 1);
    EXPECT_EQ(um().inviteAwardRecord(), std::vector<int32_t>{3});
    EXPECT_EQ(um().getItem(2), 2);
    // The single coin from the first award plus the 50 of award id 1 from the invite. The two of
    // item 2 above come from the game club award.
    EXPECT_EQ(um().coin(), 51);
}

}  // namespace
