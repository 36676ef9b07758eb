/*
 * Exercises the challenge shop in two ways: its static date, stock, sorting and countdown rules on
 * hand-made rows, then the real dialog inside the level UI fixture. The dialog tests prepare the
 * tries, coins, purchase record, shop table or clock first, because the rows are chosen when the
 * shop opens. They then enter through the shop button of the challenge dialog, click cells, answer
 * videos, and compare the user model with the list and the visible objects. The user model, config
 * and clock are reached through statics, so what is set there is what the dialog reads.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/widget/CustomImage.h"
#include "game/home/challenge/ChallengeDialog.h"
#include "game/home/shop/ChallengeShopDialog.h"
#include "game/home/shop/ChallengeShopItem.h"
#include "game/home/shop/ChallengeShopScroll.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/LevelUiFixture.h"
#include "game/shared/helper/PlayerHelper.h"

namespace {

using engine::CivilDate;
using game::ChallengeShopDialog;
using game::ChallengeShopItem;
using game::ConfigShop;
using game::UserModel;

// By default a row has no sale dates and a limit of 999, so a caller names only what it varies.
// limitTime holds the first day, then the last day, as text; zero or one entry is allowed too, and
// the rules under test decide what that means.
std::shared_ptr<const ConfigShop> Row(int32_t id, std::vector<std::string> limitTime = {},
                                      int32_t limitNum = 999, std::vector<int32_t> price = {2, 10}) {
    auto row = std::make_shared<ConfigShop>();
    row->id = id;
    row->param = 6;
    row->price = std::move(price);
    row->limitNum = limitNum;
    row->limitTime = std::move(limitTime);
    return row;
}

// Month and day take one or two digits and blanks around the text are ignored, but the year needs
// four digits and the separator must be a slash. The result must also exist in the calendar:
// 2026/02/30 has the right shape and is still refused.
TEST(ShopDates, TheFourFormatsAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        CivilDate date;
    };
    const Case cases[] = {{"2026/12/01", true, {2026, 12, 1}},
                          {"2026/1/5", true, {2026, 1, 5}},
                          {"2026/1/05", true, {2026, 1, 5}},
                          {"2026/01/5", true, {2026, 1, 5}},
                          {" 2026/12/31 ", true, {2026, 12, 31}},
                          {"", false, {}},
                          {"   ", false, {}},
                          {"2026-12-01", false, {}},
                          {"26/12/01", false, {}},
                          {"2026/12/001", false, {}},
                          {"2026/13/01", false, {}},
                          {"2026/02/30", false, {}},
                          {"2026/12/1x", false, {}},
                          {"2026/12", false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = ChallengeShopDialog::TryParseLimitTime(c.text);
        // This check is fatal because the lines below dereference the optional, which would be
        // undefined if a date that should parse came back empty.
        ASSERT_EQ(got.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(got->year, c.date.year);
            EXPECT_EQ(got->month, c.date.month);
            EXPECT_EQ(got->day, c.date.day);
        }
    }
}

// An empty list is on sale without end. With dates, the first must parse and a second entry must
// be present: one lone date is off sale, yet a second entry that is unreadable or empty leaves the
// sale open-ended. With today at 12/26, a sale from 12/26 to 12/26 is on, one ending 12/25 is
// over, and one starting 12/27 has not begun.
TEST(ShopDates, OnSaleBetweenBothDaysIncluded) {
    const CivilDate today{2026, 12, 26};
    struct Case {
        std::vector<std::string> limitTime;
        bool onSale;
    };
    const Case cases[] = {{{}, true},
                          {{"2026/12/01"}, false},
                          {{"bad", "2027/01/31"}, false},
                          {{"2026/12/01", "bad"}, true},
                          {{"2026/12/01", ""}, true},
                          {{"2026/12/26", "2026/12/26"}, true},
                          {{"2026/12/01", "2026/12/25"}, false},
                          {{"2026/12/27", "2027/01/31"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.limitTime.size() << (c.limitTime.empty() ? "" : " " + c.limitTime[0]));
        EXPECT_EQ(ChallengeShopDialog::IsWithinTimeRange(*Row(1, c.limitTime), today), c.onSale);
    }
}

TEST(ShopRows, SoldOutOnlyWhenALimitedRowReachedItsLimit) {
    // Maps row id to the number already bought. Row 1 has 2 purchases, so a limit of 2 is reached;
    // row 2 has 1 of 2 and can still be bought. A null record, or an id missing from it, counts as
    // nothing bought.
    const std::map<int32_t, int32_t> record{{1, 2}, {2, 1}};
    EXPECT_FALSE(ChallengeShopDialog::IsSoldOut(*Row(1, {}, 2), nullptr));
    EXPECT_FALSE(ChallengeShopDialog::IsSoldOut(*Row(1, {}, 999), &record));
    EXPECT_FALSE(ChallengeShopDialog::IsSoldOut(*Row(3, {}, 1), &record));
    EXPECT_FALSE(ChallengeShopDialog::IsSoldOut(*Row(2, {}, 2), &record));
    EXPECT_TRUE(ChallengeShopDialog::IsSoldOut(*Row(1, {}, 2), &record));
}

TEST(ShopRows, RunningSalesFirstSoldOutLastThenById) {
    // The rows go in unsorted, so the order that comes out is the work of ListRows and not of the
    // input.
    const std::vector<ConfigShop::Row> rows{Row(4),
                                            Row(3, {"2026/12/01", "2026/12/31"}, 1),
                                            Row(2, {"2026/12/01", "2026/12/31"}),
                                            Row(1),
                                            Row(5, {"2026/12/01"}),
                                            Row(6, {}, 1)};
    // Row 3 is both on a running sale and sold out at 1 of 1, and it lands behind the ordinary
    // rows: being sold out outweighs the sale. Row 5 has a single date and is dropped. That leaves
    // 2 on sale, then 1 and 4 by id, then 3 and 6.
    const std::map<int32_t, int32_t> record{{3, 1}, {6, 1}};
    std::vector<int32_t> ids;
    for (const auto& r : ChallengeShopDialog::ListRows(rows, record, {2026, 12, 26})) ids.push_back(r->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 1, 4, 3, 6}));
}

TEST(ShopRows, TheCountdownRunsToTheNearestLastDayAt235959Local) {
    auto clock = std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000);  // 2026-12-26 10:00 UTC
    clock->SetOffset(8 * 3600);                                                     // 18:00 local
    engine::WallClock::Set(clock);
    const int64_t now = 1798279200;
    const std::vector<ConfigShop::Row> rows{Row(1, {"2026/12/01", "2026/12/29"}),
                                            Row(2, {"2026/12/01", "2026/12/27"}),
                                            Row(3, {"2026/12/01", "bad"}), Row(4)};
    // Row 2 ends first, on 12/27 at 23:59:59 local. From 18:00 local on 12/26 that is one day plus
    // 5:59:59, or 107999 seconds. The unreadable last day of row 3 and the missing dates of row 4
    // take no part in the minimum.
    EXPECT_EQ(ChallengeShopDialog::CalculateRemainingSeconds(rows, now), 86400 + 5 * 3600 + 59 * 60 + 59);
    // A sale that has ended gives 0 and not a negative number, and so does an empty list.
    EXPECT_EQ(ChallengeShopDialog::CalculateRemainingSeconds({Row(1, {"2026/12/01", "2026/12/25"})}, now), 0);
    EXPECT_EQ(ChallengeShopDialog::CalculateRemainingSeconds({}, now), 0);
    const CivilDate local = ChallengeShopDialog::LocalDate(now + 6 * 3600);  // 00:00 local the next day
    EXPECT_EQ(local.day, 27);
    // The clock is static and would outlive this test, leaving later ones at the fixed time. The
    // checks above are non-fatal, so this line is reached even when one of them fails.
    engine::WallClock::Set(nullptr);
}

class ChallengeShopTest : public leveluitest::LevelUiTest {
  protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        UserModel::Ins().setLevel(11);
        UserModel::Ins().ChallengeUnlock();
        game::GameDataMng::Ins();
        game::PlayerHelper::InstallPlayerHooks();  // as start-up does
    }
    // Looked up afresh on each call and null while the shop is not under the dialog layer, so a
    // caller can also use it to check that the shop is there.
    engine::GameObject* Shop() {
        engine::Transform* t = manager->dialog->transform().Find("ChallengeShopDialog");
        return t ? t->gameObject() : nullptr;
    }
    // Finds the live cell showing a row. Inactive children are skipped because a cell out of use
    // may still hold a row. Call it again after a purchase or refresh instead of keeping the
    // pointer, since the list may fill its cells in another order.
    ChallengeShopItem* Cell(int32_t rowId) {
        engine::GameObject* shop = Shop();
        if (!shop) return nullptr;
        for (engine::Transform* t : Find(shop, "bg/scroll/content")->transform().children())
            if (auto* item = t->gameObject()->GetComponent<ChallengeShopItem>())
                if (t->gameObject()->activeSelf() && item->row() && item->row()->id == rowId) return item;
        return nullptr;
    }
    // Reads the data behind the list and not its cells, so the order is complete even for rows
    // without a cell. The shop must be open, as nothing here checks for null.
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (const auto& r : Shop()->GetComponent<ChallengeShopDialog>()->shopScroll->dataList)
            ids.push_back(r->id);
        return ids;
    }
    // Returns the entry dialog, not the shop, so that a test can follow how the entry hides and
    // comes back; the shop itself is fetched with Shop().
    engine::GameObject* OpenFromEntry() {
        engine::GameObject* entry = Open("ChallengeDialog");
        Click(entry, "bg/btnShop");
        Frames(5);
        return entry;
    }
    // An unbound label yields a marker text, which turns a missing reference into a readable
    // mismatch instead of a crash.
    static std::string Text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

TEST_F(ChallengeShopTest, TheShopListsTodaysRowsAndClosingItBringsTheEntryBackWithTheTriesBought) {
    auto* day = UserModel::Ins().challengeDayData();
    // With all three counters at zero there is no try left, so the one seen at the end can only
    // come from the purchase below.
    day->freeNum = 0;
    day->extraNum = 0;
    day->shareNum = 0;
    engine::GameObject* entry = OpenFromEntry();
    ASSERT_NE(Shop(), nullptr);
    EXPECT_FALSE(entry->activeSelf());
    // Shipped rows: 6 sells from 2026/12/01 to 2027/01/31 and comes first.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{6, 1, 2, 3, 4, 5, 7, 8}));
    EXPECT_TRUE(ShownAt(Shop(), "bg/timer"));
    ChallengeShopItem* tries = Cell(8);
    ASSERT_NE(tries, nullptr);
    // The label shows purchases left over the limit: 2/2 before buying, 1/2 after one.
    EXPECT_EQ(Text(tries->txtLimitNum), "限购\n2/2");
    const int32_t coins = UserModel::Ins().challengeCoin();

    Click(tries->gameObject(), "btnVideo");
    EXPECT_FALSE(game::GameDataMng::Ins().IsPause());  // the shop's video does not pause
    AnswerVideo(true);
    EXPECT_EQ(Text(Cell(8)->txtLimitNum), "限购\n1/2");
    EXPECT_EQ(UserModel::Ins().challengeDayData()->extraNum, 1);
    EXPECT_EQ(UserModel::Ins().challengeCoin(), coins);  // a video row costs its video only
    // A video watched in the shop does not count towards the daily video task.
    EXPECT_EQ(UserModel::Ins().GetDayTaskNum(game::DayTaskType::videoSuccess), 0);
    // Row 8 keeps its place because one purchase is still left, and among the ordinary rows it has
    // the highest id.
    EXPECT_EQ(Listed().back(), 8);

    Shop()->GetComponent<ChallengeShopDialog>()->hide();
    Frame();
    EXPECT_TRUE(entry->activeSelf());
    EXPECT_FALSE(ShownAt(entry, "bg/btnEnter/objVideo"));
    EXPECT_EQ(TextAt(entry, "bg/txtFreeNum"), "今日免费：1/3");
}

TEST_F(ChallengeShopTest, ACoinRowNeedsTheCoinsAndThePopUpShowsTheOneUnitGranted) {
    // 20 coins are below the price of 30, so the cell shows its price in the unable label and
    // hides the normal one. The button still reacts, but only with a tip.
    UserModel::Ins().setChallengeCoin(20);
    OpenFromEntry();
    ChallengeShopItem* turn = Cell(1);  // 30 coins for award 10 (three turn props in its row)
    ASSERT_NE(turn, nullptr);
    EXPECT_FALSE(turn->canBuy);
    EXPECT_EQ(Text(turn->txtUnable), "30");
    EXPECT_FALSE(turn->txtPrice->gameObject()->activeSelf());
    Click(turn->gameObject(), "btnBuy");
    Frames(3);
    EXPECT_EQ(TextAt(manager->tips.get(), "TipUI/lblDesc"), "挑战币不足");
    EXPECT_EQ(UserModel::Ins().challengeCoin(), 20);
    EXPECT_EQ(manager->dialog->transform().Find("ShowAwardDialog"), nullptr);

    // The model refuses a purchase the coins do not cover, whoever asks.
    EXPECT_FALSE(UserModel::Ins().ChallengeShopBuy(*turn->row(), false));
    EXPECT_EQ(UserModel::Ins().challengeCoin(), 20);

    UserModel::Ins().setChallengeCoin(50);
    // The coins were changed behind the open dialog, so the cells are refilled here to work out
    // canBuy again before the click.
    Shop()->GetComponent<ChallengeShopDialog>()->shopScroll->UpdateItem();
    ASSERT_TRUE(Cell(1)->canBuy);
    const int32_t props = UserModel::Ins().getItem(2);
    Click(Cell(1)->gameObject(), "btnBuy");
    Frames(3);
    // 50 minus 30 leaves 20, which is again below the price; that is why the refilled cell ends up
    // not buyable.
    EXPECT_EQ(UserModel::Ins().challengeCoin(), 20);
    EXPECT_EQ(UserModel::Ins().getItem(2), props + 1);
    engine::Transform* popUp = manager->dialog->transform().Find("ShowAwardDialog");
    ASSERT_NE(popUp, nullptr);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // parameter type is caught by the check that follows.
    const auto* param = std::any_cast<game::AwardDialgParam>(
        &popUp->gameObject()->GetComponent<game::BaseView>()->parameters);
    ASSERT_NE(param, nullptr);
    ASSERT_TRUE(param->awardDatas.has_value());
    EXPECT_EQ(param->awardDatas->at(0).num, 1);
    // The cells were filled again: the next one is beyond the coins left.
    EXPECT_FALSE(Cell(1)->canBuy);
}

TEST_F(ChallengeShopTest, SoldOutRowsAreGreyWithOnlyTheSoldOutButton) {
    // Written before opening so that the first listing already treats row 4 as sold out and moves
    // it from its place by id to the end.
    UserModel::Ins().challengeShopRecord()[4] = 1;
    OpenFromEntry();
    EXPECT_EQ(Listed().back(), 4);
    ChallengeShopItem* chick = Cell(4);
    ASSERT_NE(chick, nullptr);
    EXPECT_TRUE(chick->imgBg->IsGray());
    EXPECT_TRUE(chick->btnSoldOut->activeSelf());
    EXPECT_FALSE(chick->btnBuy->activeSelf());
    EXPECT_FALSE(chick->btnVideo->activeSelf());
    EXPECT_EQ(Text(chick->txtLimitNum), "限购\n0/1");
}

TEST_F(ChallengeShopTest, WithoutASaleTheTimerIsHiddenAndSixRowsDoNotScroll) {
    // Seven rows go in, but the sale of row 5 ended on 2026/12/02, so six are listed. None of
    // those has a last day to count down to, which keeps the timer hidden.
    Table("shop", R"({"shop": {
        "1": {"id": 1, "name": "a", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []},
        "2": {"id": 2, "name": "b", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []},
        "3": {"id": 3, "name": "c", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []},
        "4": {"id": 4, "name": "d", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []},
        "5": {"id": 5, "name": "e", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": ["2026/12/01", "2026/12/02"]},
        "6": {"id": 6, "name": "f", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []},
        "7": {"id": 7, "name": "g", "param": 6, "price": [2, 1], "limitNum": 999, "limitTime": []}}})");
    OpenFromEntry();
    EXPECT_EQ(Listed().size(), 6u);
    EXPECT_FALSE(ShownAt(Shop(), "bg/timer"));
    auto* list = Find(Shop(), "bg/scroll")->GetComponent<engine::ui::RecycleList>();
    EXPECT_FALSE(list->vertical());
    EXPECT_EQ(list->totalCount(), 6);
}

TEST_F(ChallengeShopTest, TheCountdownTicksOnGameTimeAndHidesAtZero) {
    // 23:59:57 UTC on the sale's last day.
    engine::WallClock::Set(std::make_shared<engine::FixedClock>((int64_t{1798329600} - 3) * 1000));
    Table("shop", R"({"shop": {"1": {"id": 1, "name": "a", "param": 6, "price": [2, 1], "limitNum": 999,
                                     "limitTime": ["2026/12/01", "2026/12/26"]}}})");
    OpenFromEntry();
    ASSERT_TRUE(ShownAt(Shop(), "bg/timer"));
    EXPECT_EQ(Shop()->GetComponent<ChallengeShopDialog>()->curSeconds, 1);
    // The text counts whole minutes, so the final second already reads as 0.
    EXPECT_EQ(TextAt(Shop(), "bg/timer/txtTimer"), "限定兑换时间：0分");
    Frames(62);
    EXPECT_FALSE(ShownAt(Shop(), "bg/timer"));
    EXPECT_EQ(Listed().size(), 1u);  // the row stays until the shop opens again
}

}  // namespace
