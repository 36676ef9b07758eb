#include <gtest/gtest.h>

#include "HomeDialogFixture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/RecycleList.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/home/rank/ChallengeRankDialog.h"
#include "game/home/rank/ChallengeRankItem.h"
#include "game/home/rank/ChallengeRankScroll.h"
#include "game/home/rank/RankDialog.h"
#include "game/player/rank/RankingManager.h"

namespace homedialogs {
namespace {

using game::ChallengeRankDialog;
using Board = std::vector<tavik::PersonRankData>;

Board MakeBoard(int n, int firstUid = 100) {
    Board b;
    for (int i = 0; i < n; ++i)
        b.push_back({"", "p" + std::to_string(i), 500 - i, "", std::to_string(firstUid + i)});
    return b;
}

class RankTest : public HomeDialogTest {
  protected:
    void SetUp() override {
        HomeDialogTest::SetUp();
        game::RankingManager::getPersonRankData = [this](const tavik::GetPersonRankDataParam& p) {
            asked.push_back(p);
        };
    }
    void TearDown() override {
        game::RankingManager::getPersonRankData = nullptr;
        HomeDialogTest::TearDown();
    }
    ChallengeRankDialog* OpenRank() { return OpenView<ChallengeRankDialog>("ChallengeRankDialog"); }
    void Answer(size_t i, const Board& b) {
        asked.at(i).success(b);
        Frames(2);
    }
    static engine::GameObject* Root(ChallengeRankDialog* d) { return d->gameObject(); }
    static int ListRows(ChallengeRankDialog* d) {
        return d->rankScroll->gameObject()->GetComponent<engine::ui::RecycleList>()->totalCount();
    }
    std::vector<tavik::GetPersonRankDataParam> asked;
};

TEST_F(RankTest, RowsShowMedalsNumbersAndPlainNames) {
    auto* d = OpenRank();
    ASSERT_NE(d, nullptr);
    game::ChallengeRankItem* row = d->selfRankItem.get();
    struct Case {
        int rank;
        bool medal;
        const char* text;
    };
    for (const Case& c : {Case{1, true, "1"}, Case{3, true, "3"}, Case{4, false, "4"},
                          Case{100, false, "100"}, Case{101, false, "100+"}, Case{10000, false, "100+"}}) {
        SCOPED_TRACE(c.rank);
        row->setRank(c.rank);
        Frames(2);
        EXPECT_EQ(row->rankIcon->gameObject()->activeSelf(), c.medal);
        EXPECT_EQ(row->rankLab->gameObject()->activeSelf(), !c.medal);
        EXPECT_EQ(row->rankLab->text(), c.text);
        if (c.medal) EXPECT_EQ(row->rankIcon->sprite(), "Assets/Res/rankNum/" + std::string(c.text) + ".png");
    }

    row->itemType = 2;
    row->setData({"", "<color=#FF0000><size=90>大号</size></color>", 7, "", "55"}, 5);
    EXPECT_FALSE(row->nameLab->supportRichText());
    EXPECT_EQ(row->nameLab->text(), "<color=#FF0000><size=90>大号</size></color>");
    EXPECT_EQ(row->levelLab->text(), "7次");
    row->itemType = 0;
    row->setData({"", "", 7, "", "55"}, 5);
    EXPECT_EQ(row->nameLab->text(), "玩家55");
    EXPECT_EQ(row->levelLab->text(), "7关");
    Frames(2);
    EXPECT_EQ(row->headIcon->sprite(), "Assets/Res/head/1000.png");
}

TEST_F(RankTest, TheOwnRowIsThePlayersPlaceOrAMadeUpRowAtRank10000) {
    Player({{"level", 12}});
    Board board = MakeBoard(80);
    board[56].uid = game::UserModel::Ins().userId;
    auto own = ChallengeRankDialog::OwnRowOf(board, 0);
    EXPECT_EQ(own.rank, 57);
    EXPECT_EQ(own.entry.nickname, "p56");

    own = ChallengeRankDialog::OwnRowOf(MakeBoard(5), 0);
    EXPECT_EQ(own.rank, 10000);
    EXPECT_EQ(own.entry.num, 11);                                            // levels passed
    EXPECT_EQ(ChallengeRankDialog::OwnRowOf(MakeBoard(5), 2).entry.num, 0);  // no challenge record yet
    um().ChallengeUnlock();
    um().challengeData()->successNum = 6;
    EXPECT_EQ(ChallengeRankDialog::OwnRowOf(MakeBoard(5), 2).entry.num, 6);
}

TEST(RankLayout, PagesByTabAndCanvasHeight) {
    struct Case {
        int tab;
        float off;
        bool sub, friends, countdown, top, list;
        std::optional<float> height;
    };
    const Case cases[] = {{0, 0, false, false, false, true, true, 620.f},
                          {2, 0, true, false, true, true, true, 550.f},
                          {0, 100, false, false, false, true, true, 647.5f},
                          {2, 100, true, false, true, true, true, 577.5f},
                          {1, 100, false, true, false, false, false, std::nullopt}};
    for (const auto& c : cases) {
        const auto l = ChallengeRankDialog::LayoutOf(c.tab, c.off);
        EXPECT_EQ(l.subTabs, c.sub);
        EXPECT_EQ(l.friends, c.friends);
        EXPECT_EQ(l.countdown, c.countdown);
        EXPECT_EQ(l.topThree, c.top);
        EXPECT_EQ(l.list, c.list);
        EXPECT_EQ(l.listHeight, c.height);
    }
}

TEST_F(RankTest, WithoutTheSdkThePagesStayEmptyAndTheOwnRowShows) {
    game::RankingManager::getPersonRankData = nullptr;  // the facade itself: not started
    Player({{"level", 9}});
    auto* d = OpenRank();
    ASSERT_NE(d, nullptr);
    Frames(2);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "排行榜数据获取失败: errCode=-1, errMsg=sdk not initialized"));
    EXPECT_FALSE(d->worldLists.has_value());
    for (const char* place : {"bg/topThree/first", "bg/topThree/second", "bg/topThree/third"})
        EXPECT_FALSE(ShownAt(Root(d), place));
    EXPECT_EQ(ListRows(d), 0);
    EXPECT_TRUE(ShownAt(Root(d), "bg/selfRankItem"));
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/rankLab"), "100+");
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/nameLab"), "玩家");
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/levelLab"), "8关");
    EXPECT_TRUE(ShownAt(Root(d), "bg/listBox"));
    EXPECT_TRUE(ShownAt(Root(d), "bg/titleTrans/title0"));
}

TEST_F(RankTest, ABoardFillsTheTopThreeTheListFromRankFourAndTheOwnRow) {
    Player({{"level", 9}});
    auto* d = OpenRank();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, "world");
    Board board = MakeBoard(57);
    board[56].uid = um().userId;
    Answer(0, board);
    EXPECT_EQ(TextAt(Root(d), "bg/topThree/first/nameLab"), "p0");
    EXPECT_EQ(TextAt(Root(d), "bg/topThree/third/levelLab"), "498关");
    EXPECT_EQ(ListRows(d), 54);
    auto* list = d->rankScroll->gameObject()->GetComponent<engine::ui::RecycleList>();
    auto* first = list->CellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextAt(first, "rankLab"), "4");
    EXPECT_EQ(TextAt(first, "nameLab"), "p3");
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/rankLab"), "57");
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/nameLab"), "p56");

    // Two entries only: the third place is hidden and the list is empty.
    d->hide();
    Frames(2);
    d = OpenRank();
    Answer(1, MakeBoard(2));
    EXPECT_TRUE(ShownAt(Root(d), "bg/topThree/second"));
    EXPECT_FALSE(ShownAt(Root(d), "bg/topThree/third"));
    EXPECT_EQ(ListRows(d), 0);
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/rankLab"), "100+");
    EXPECT_EQ(TextAt(Root(d), "bg/selfRankItem/nameLab"), "玩家");
}

TEST_F(RankTest, ALateReplyOfAnEarlierTabDoesNotFillThePageShownNow) {
    Player({{"level", 9}});
    auto* d = OpenRank();
    Click(Root(d), "bg/bottomTabs/tabChallenge");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].type, "challengeWeek");
    Answer(0, MakeBoard(10));  // the world board, late
    EXPECT_TRUE(d->worldLists.has_value());
    EXPECT_FALSE(ShownAt(Root(d), "bg/topThree/first"));
    EXPECT_EQ(ListRows(d), 0);
    Click(Root(d), "bg/challengeRank/tabMonth");
    ASSERT_EQ(asked.size(), 3u);
    Answer(1, MakeBoard(20, 300));  // the week board, late: the month sub-tab is shown
    EXPECT_EQ(ListRows(d), 0);
    Answer(2, MakeBoard(6, 700));
    EXPECT_EQ(TextAt(Root(d), "bg/topThree/first/nameLab"), "p0");
    EXPECT_EQ(TextAt(Root(d), "bg/topThree/first/levelLab"), "500次");
    EXPECT_EQ(ListRows(d), 3);
    // Back to the week board: answered from what was kept, no new request.
    Click(Root(d), "bg/challengeRank/tabWeek");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(ListRows(d), 17);
}

TEST_F(RankTest, TheChallengeTabCountsDownToMondayAndTheFirst) {
    // 2026-12-26 is a Saturday, 10:00 UTC.
    Player({{"level", 9}});
    auto* d = OpenRank();
    Click(Root(d), "bg/bottomTabs/tabChallenge");
    EXPECT_TRUE(d->challengeRank->activeSelf());
    EXPECT_EQ(d->challengeIndex, 0);
    EXPECT_EQ(TextAt(Root(d), "bg/timeBox/txtTime"), "1天14时0分");
    EXPECT_TRUE(d->countingDown());
    Click(Root(d), "bg/challengeRank/tabMonth");
    EXPECT_EQ(TextAt(Root(d), "bg/timeBox/txtTime"), "5天14时0分");
    Click(Root(d), "bg/bottomTabs/tabWorld");
    EXPECT_FALSE(d->countingDown());
    EXPECT_FALSE(ShownAt(Root(d), "bg/timeBox"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "check_rank"), 2);
}

TEST_F(RankTest, TheFriendsTabShowsOnlyItsHeaderAndTheChallengeTabNeedsTheSwitch) {
    Player({{"level", 9}});
    auto* d = OpenRank();
    Click(Root(d), "bg/bottomTabs/tabFriend");
    EXPECT_TRUE(ShownAt(Root(d), "bg/friendTop"));
    EXPECT_FALSE(ShownAt(Root(d), "bg/friendView"));
    EXPECT_FALSE(ShownAt(Root(d), "bg/permission"));
    EXPECT_FALSE(ShownAt(Root(d), "bg/topThree"));
    EXPECT_EQ(d->friendState, -1);
    EXPECT_TRUE(ShownAt(Root(d), "bg/bottomTabs/tabChallenge"));
    d->hide();
    Frames(2);

    Table("public", R"({"public": {"challengeSwitch": 0}})");
    d = OpenRank();
    EXPECT_FALSE(ShownAt(Root(d), "bg/bottomTabs/tabChallenge"));
}

TEST_F(RankTest, TheOlderBoardPlacesItsFixedRowsAndKeepsOnlyThoseInView) {
    Player({{"level", 30}});
    auto* d = OpenView<game::RankDialog>("RankDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->ContentHeight(0), 0.f);
    EXPECT_FLOAT_EQ(d->ContentHeight(30), 116.f * 30 - 6 + 5);
    EXPECT_FLOAT_EQ(d->RowY(0), -60.f);
    EXPECT_FLOAT_EQ(d->RowY(3), -348.f - 60.f);
    ASSERT_EQ(asked.size(), 1u);
    Board board = MakeBoard(30);
    Answer(0, board);
    EXPECT_EQ(d->visibleItemCount, 9);  // ceil(800 / 116) + 2
    EXPECT_EQ(d->activeItems.size(), 9u);
    EXPECT_EQ(TextAt(d->gameObject(), "bg/myItem/rankLab"), "100+");
    EXPECT_EQ(TextAt(d->gameObject(), "bg/myItem/levelLab"), "29关");
    EXPECT_EQ(d->StartIndexFor(116.f * 5 + 10, 30), 5);
    EXPECT_EQ(d->StartIndexFor(116.f * 40, 30), 21);
    EXPECT_EQ(d->StartIndexFor(-50.f, 30), 0);
    d->startIndex = 5;
    d->RefreshRange();
    EXPECT_EQ(d->activeItems.begin()->first, 5);
    EXPECT_EQ(d->activeItems.size(), 9u);
    EXPECT_EQ(d->activeItems.at(7)->rankLab->text(), "8");
}

}  // namespace
}  // namespace homedialogs
