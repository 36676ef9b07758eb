/*
 * Checks the seven-day sign-in: one box is opened for the first award, and the remaining awards
 * are claimed together afterwards. The receive state goes from 0 to 1 to 2 within a day, and the
 * day number moves on at a start-up on a later UTC date, provided a box was opened. Tests change
 * dates by setting the clock and restarting, since the roll-over happens during loading.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/RedDotType.h"

using engine::Json;

namespace {

class SignInTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        game::PlayerHooks::showAwardDialog = [this](const std::vector<int32_t>& ids) { shown.push_back(ids); };
    }
    // The next start-up, `days` UTC days after the fixed clock's day.
    void StartOnDay(int days) {
        // Counts from the fixed day and not from the current clock, so earlier advances do not add
        // up.
        clock->SetNowMs((kNow + days * kDay) * 1000);
        Restart();
    }
    std::vector<std::vector<int32_t>> shown;
};

TEST_F(SignInTest, SevenDaysOfOneBoxAndTheRestByVideo) {
    Start();
    int32_t coins = 0;
    int32_t props = 0;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(um().signData().day, day);
        EXPECT_TRUE(um().CheckOpenSign());
        EXPECT_TRUE(um().HasSignRed());

        // The first id is what the opened box grants, whatever its position: the target index is 1
        // here, yet id 1 is paid and 5 and 9 are left.
        um().receiveSign(day, 1, {1, 5, 9});  // 50 coins; then a turn prop x2 and 100 coins
        coins += 50;
        EXPECT_EQ(um().coin(), coins);
        EXPECT_EQ(um().signData().receive, 1);
        EXPECT_EQ(um().signData().targetIdx, 1);
        EXPECT_FALSE(um().CheckOpenSign());

        um().receiveSignAll();
        coins += 100;
        props += 2;
        EXPECT_EQ(um().coin(), coins);
        EXPECT_EQ(um().getItem(2), props);
        EXPECT_EQ(um().signData().receive, 2);
        EXPECT_EQ(shown.back(), (std::vector<int32_t>{5, 9}));

        // Later the same day nothing moves on.
        clock->Advance(3600 * 1000);
        Restart();
        EXPECT_EQ(um().signData().day, day);
        EXPECT_EQ(um().signData().receive, 2);
        // After the seventh pass this starts day 8, for which the sign-in no longer opens.
        StartOnDay(day);
    }
    EXPECT_EQ(um().signData().day, 8);
    EXPECT_FALSE(um().CheckOpenSign());
    EXPECT_EQ(um().coin(), 7 * 150);
}

TEST_F(SignInTest, ADayWithoutASignInDoesNotAdvance) {
    Start();
    StartOnDay(1);
    EXPECT_EQ(um().signData().day, 1);
    um().receiveSign(1, 0, {1, 5, 9});
    StartOnDay(3);  // two days later
    // Two dates have passed, but the day rises by one step only.
    EXPECT_EQ(um().signData().day, 2);
    EXPECT_EQ(um().signData().receive, 0);
}

TEST_F(SignInTest, EachGrantHappensOnce) {
    Start();
    auto& dots = Listen(game::EventCode::UpdateRedDot);
    um().receiveSignAll();  // no box opened yet
    EXPECT_EQ(um().coin(), 0);
    EXPECT_EQ(dots.count(), 0);

    const int before = prefs->saveCount();
    um().receiveSign(1, 2, {1, 5, 9});
    EXPECT_EQ(prefs->saveCount() - before, 1);  // the sign-in and its award in one write
    um().receiveSign(1, 2, {1, 5, 9});
    EXPECT_EQ(um().coin(), 50);
    um().receiveSignAll();
    um().receiveSignAll();
    EXPECT_EQ(um().coin(), 150);
    EXPECT_EQ(um().getItem(2), 2);
    // Four claiming calls follow the first refused one, yet only two sends arrive, as the repeats
    // change nothing.
    ASSERT_EQ(dots.count(), 2);
    EXPECT_EQ(std::any_cast<game::RedDotType>(dots.payloads[0]), game::RedDotType::sign);
    Restart();
    EXPECT_EQ(um().signData().receive, 2);
    EXPECT_EQ(um().signData().awardIds, (std::vector<int32_t>{1, 5, 9}));
}

}  // namespace
