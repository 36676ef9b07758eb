/*
 * Checks the ranking dialog shown after a win, from the rows it computes to the rank it stores and
 * where its buttons lead. BuildRows is tested directly as a plain function of rank, level and
 * names, while the other tests open the dialog and step frames until rankingDone. In the Game
 * scene opening the dialog applies the rise held by RankUpTipUI, saves the new rank and clears the
 * rise; in the Home scene it only displays the stored rank. The scene name, level, rank and coins
 * must therefore be in place before the dialog opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "LevelUiFixture.h"
#include "game/levelui/topbar/RankUpTipUI.h"
#include "game/levelui/win/WinRankDialog.h"
#include "game/levelui/win/WinRankItem.h"

namespace {

using game::RankUpTipUI;
using game::UserModel;
using game::WinRankDialog;

class WinRankTest : public leveluitest::LevelUiTest {
  protected:
    // A main level just won: the record's level is already the next one.
    WinRankDialog* Win(int32_t nextLevel, int32_t coins = 30) {
        UserModel::Ins().setLevel(nextLevel);
        game::GameDataMng::Ins().setCoin(coins);
        engine::World::Get().SetActiveSceneName("Game");
        auto* dialog = OpenView<WinRankDialog>("WinRankDialog");
        for (int i = 0; i < 200 && dialog && !dialog->rankingDone(); ++i) Frame();
        return dialog;
    }
    std::vector<std::string> names = std::vector<std::string>(20, "x");
};

TEST_F(WinRankTest, RowsRunAroundThePlayersNewRankWithThePlayerThird) {
    // Level 2 is the lowest case, with one level passed and no room below it; 3 is the first with
    // room below, and 40 is an ordinary one.
    for (int32_t level : {2, 3, 40}) {
        SCOPED_TRACE(level);
        auto rows = WinRankDialog::BuildRows(500, level, names);
        ASSERT_EQ(rows.size(), 20u);
        // The levels the player has passed, which is one less than the record's level and never
        // below 1.
        const int32_t base = std::max(level - 1, 1);
        std::set<int32_t> heads;
        for (int j = 1; j <= 20; ++j) {
            const auto& r = rows[j - 1];
            EXPECT_EQ(r.idx, j);
            // The player sits in row 3, so a row's rank is offset by j - 3: for rank 500 row 1
            // holds 498, row 3 holds 500 and row 20 holds 517.
            EXPECT_EQ(r.rank, 500 + j - 3);
            EXPECT_GE(r.level, std::max(base - 1, 1));
            EXPECT_LE(r.level, base + 1);
            if (j > 1) {
                EXPECT_LE(r.level, rows[j - 2].level) << "levels fall down the list";
            }
            // The player's row is left out because its head is the fixed 1000; the other 19 must
            // all differ.
            if (j != 3) heads.insert(r.head);
        }
        EXPECT_EQ(heads.size(), 19u) << "every other row a different head";
        EXPECT_EQ(rows[2].name, "我");
        EXPECT_EQ(rows[2].head, 1000);
        EXPECT_EQ(rows[2].level, base);
    }
    // At level 2 (one level passed) every row shows 1 or 2 levels and the player 1.
    for (const auto& r : WinRankDialog::BuildRows(10, 2, names)) EXPECT_LE(r.level, 2);
    // A names list shorter than the ranking is reused rather than read past its end.
    auto few = WinRankDialog::BuildRows(10, 5, {"甲", "乙"});
    EXPECT_FALSE(few[19].name.empty());
    // Values at the edge of the record's range stay in range.
    auto edge = WinRankDialog::BuildRows(std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::max(), names);
    // Row 20 would lie 17 places past the largest int32_t; the rank must stop at the limit instead
    // of wrapping to a negative number.
    EXPECT_EQ(edge[19].rank, std::numeric_limits<int32_t>::max());
    EXPECT_GE(edge[0].level, std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(edge[2].level, std::numeric_limits<int32_t>::max() - 1);
}

TEST_F(WinRankTest, AFirstWinStartsFrom10000AndStoresTheRisenRank) {
    // -1 means that no rank is stored yet. The climb then starts from 10000, and a rise of 200 to
    // 500 puts the player between 9500 and 9800.
    ASSERT_EQ(UserModel::Ins().rank(), -1);
    WinRankDialog* dialog = Win(2, 30);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->rankingDone());
    engine::GameObject* root = dialog->gameObject();
    EXPECT_EQ(TextAt(root, "bg/gold/goldLab"), "+30");

    const int32_t rank = UserModel::Ins().rank();
    EXPECT_GE(10000 - rank, 200);
    EXPECT_LE(10000 - rank, 500);
    // Read from DataManager rather than UserModel, so a rank changed only in memory would come
    // back as the default 0 and fail.
    EXPECT_EQ(game::DataManager::Instance().GetData<int>("user_rank", 0), rank) << "saved at once";

    ASSERT_TRUE(dialog->myItem);
    engine::GameObject* mine = dialog->myItem->gameObject();
    EXPECT_EQ(TextAt(mine, "nameLab"), "我");
    EXPECT_EQ(TextAt(mine, "rankLab"), std::to_string(rank)) << "ranks above 100 show their number";
    EXPECT_EQ(TextAt(mine, "levelLab"), "1关");
    EXPECT_TRUE(dialog->myItem->isMe);

    engine::Transform& content = dialog->scroll->content()->transform();
    ASSERT_EQ(content.childCount(), 20);
    EXPECT_FALSE(content.GetChild(2)->gameObject()->activeSelf()) << "the player's own row stands apart";
    EXPECT_EQ(TextAt(content.GetChild(0)->gameObject(), "rankLab"), std::to_string(rank - 2));
    EXPECT_EQ(TextAt(content.GetChild(19)->gameObject(), "rankLab"), std::to_string(rank + 17));
    // The player's row lines up with row 3 once the list has slid back to its top.
    EXPECT_EQ(mine->transform().localPosition(), dialog->getItemPos(2));
    // Gives the slide and the row's scaling time to finish, so the checks below see the resting
    // state.
    Frames(120);
    EXPECT_LT(glm::length(content.gameObject()->transform().localPosition()), 0.01f);
    EXPECT_FLOAT_EQ(mine->transform().localScale().x, 1.f);
}

// While the ranking is being built, no row is shown before its data: never the template's blank row with
// its stand-in rank, head and tier.
TEST_F(WinRankTest, NoRowShowsBeforeItsData) {
    UserModel::Ins().setLevel(4);
    game::GameDataMng::Ins().setCoin(10);
    engine::World::Get().SetActiveSceneName("Game");
    // Opened here rather than through Win, which would run all the building frames before
    // returning and hide the very states this test looks at.
    auto* dialog = OpenView<WinRankDialog>("WinRankDialog");
    ASSERT_NE(dialog, nullptr);
    int frames = 0;
    for (; frames < 200 && !dialog->rankingDone(); ++frames) {
        SCOPED_TRACE(frames);
        // Walks the visible tree only: an inactive object is skipped together with its children. A
        // visible row with an empty level label is one shown before its data was filled in.
        std::function<void(engine::Transform&)> check = [&](engine::Transform& t) {
            for (auto* child : t.children()) {
                engine::GameObject* o = child->gameObject();
                if (!o->activeInHierarchy()) continue;
                if (o->GetComponent<game::WinRankItem>())
                    EXPECT_NE(TextAt(o, "levelLab"), "")
                        << child->parent()->gameObject()->name() << " row " << child->GetSiblingIndex();
                check(*child);
            }
        };
        check(dialog->scroll->transform());
        Frame();
    }
    EXPECT_TRUE(dialog->rankingDone());
    // If the ranking were done at once, the loop would have inspected nothing and the test would
    // pass without proving anything.
    EXPECT_GT(frames, 1) << "the rows come over several frames";
}

// The home screen's ranking button opens the same dialog: the ranking around the stored rank, no coins, no
// climb, and nothing stored, however often it opens; a win afterwards still climbs once.
TEST_F(WinRankTest, OpenedFromHomeItShowsTheStoredRankAndStoresNothing) {
    UserModel::Ins().setLevel(8);
    UserModel::Ins().setRank(9782);
    // Coins left over from a level, set so that the missing gold line is due to the home scene and
    // not to a count of zero.
    game::GameDataMng::Ins().setCoin(30);
    engine::World::Get().SetActiveSceneName("Home");
    // Opened three times because a rise wrongly applied on opening would move the rank off 9782 by
    // the next pass.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        auto* dialog = OpenView<WinRankDialog>("WinRankDialog");
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 200 && !dialog->rankingDone(); ++i) Frame();
        ASSERT_TRUE(dialog->rankingDone());
        EXPECT_FALSE(ShownAt(dialog->gameObject(), "bg/gold")) << "no coins were won";
        EXPECT_EQ(TextAt(dialog->myItem->gameObject(), "rankLab"), "9782");
        EXPECT_EQ(TextAt(dialog->scroll->content()->transform().GetChild(0)->gameObject(), "rankLab"),
                  "9780");
        EXPECT_LT(glm::length(dialog->scroll->content()->transform().localPosition()), 0.01f)
            << "no climb drawn";
        dialog->hide();
        Frames(30);
    }
    EXPECT_EQ(UserModel::Ins().rank(), 9782);
    EXPECT_EQ(game::DataManager::Instance().GetData<int>("user_rank", 0), 9782);

    // Drawn before the win so that the expected rank can be computed; the dialog must apply this
    // held value and not draw its own.
    const int32_t promised = RankUpTipUI::upRank();
    Win(9);
    EXPECT_EQ(UserModel::Ins().rank(), 9782 - promised);
}

TEST_F(WinRankTest, TheRiseTheBarShowedIsTheRiseAppliedAndTheNextLevelDrawsAnew) {
    UserModel::Ins().setRank(1000);
    const int32_t promised = RankUpTipUI::upRank();
    ASSERT_GE(promised, 20);
    Win(5);
    EXPECT_EQ(UserModel::Ins().rank(), 1000 - promised);
    // Cleared: the next level draws again (from the new rank).
    EXPECT_GE(RankUpTipUI::upRank(), 1);
    // The upper bound follows the new rank. A rise of 50 leaves rank 950, so the next one is at
    // most 950 / 20 = 47.
    EXPECT_LE(RankUpTipUI::upRank(), (1000 - promised) / 20);
}

TEST_F(WinRankTest, TopRanksShowMedalsAndRowsAboveTheTopShowNoPlace) {
    // From rank 2 the only possible rise is 1, so the player ends in first place.
    UserModel::Ins().setRank(2);
    WinRankDialog* dialog = Win(5);
    ASSERT_EQ(UserModel::Ins().rank(), 1);
    engine::Transform& content = dialog->scroll->content()->transform();
    // Row 1 works out at rank 1 - 2 = -1, which is no real place, so it shows a dash and no medal.
    // Index 3 is the row just below the player, at rank 2.
    engine::GameObject* above = content.GetChild(0)->gameObject();
    EXPECT_EQ(TextAt(above, "rankLab"), "-");
    EXPECT_FALSE(ShownAt(above, "rankIcon"));
    engine::GameObject* second = content.GetChild(3)->gameObject();  // rank 2
    EXPECT_EQ(TextAt(second, "rankIcon/lbl"), "2");
}

TEST_F(WinRankTest, TheTierTipCountsTheLevelsToTheNextTier) {
    Table(
        "rank",
        R"({"rank": {"1": {"ID": 1, "name": "青铜", "level": 1}, "2": {"ID": 2, "name": "白银", "level": 20}}})");
    // The next tier begins at level 20 and the record already stands at 12, which leaves the 8
    // levels named in the tip.
    WinRankDialog* dialog = Win(12);
    EXPECT_EQ(TextAt(dialog->gameObject(), "bg/tip/tipLab"),
              "<color=#FFFFFF>再过<color=#FFC322>8</color>关,段位升级为白银</color>");
    dialog->hide();
    Frame();
    dialog = Win(25);
    EXPECT_FALSE(ShownAt(dialog->gameObject(), "bg/tip")) << "past the last tier";
}

TEST_F(WinRankTest, NextStartsTheNextLevelUnlessThisWinOpenedTheChallengeGuide) {
    WinRankDialog* dialog = Win(4);
    EXPECT_TRUE(ShownAt(dialog->gameObject(), "bg/btnBack"));
    EXPECT_TRUE(ShownAt(dialog->gameObject(), "bg/btnNext/imgNextLv"));
    Click(dialog->gameObject(), "bg/btnNext");
    Frame();
    EXPECT_EQ(loads.back(), "Game");

    // The shipped tuning opens the challenge at level 10, with its guide.
    dialog = Win(11);
    EXPECT_NE(UserModel::Ins().challengeData(), nullptr);
    EXPECT_FALSE(ShownAt(dialog->gameObject(), "bg/btnBack"));
    EXPECT_TRUE(ShownAt(dialog->gameObject(), "bg/btnNext/imgBackHome"));
    Click(dialog->gameObject(), "bg/btnNext");
    Frame();
    EXPECT_EQ(loads.back(), "Home");
}

}  // namespace
