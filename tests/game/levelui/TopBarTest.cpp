/*
 * Builds the normal and challenge top bars on a canvas and checks the labels, coin counter, tips
 * and kind icons they show. A bar takes its content from the config tables and the player's
 * record, so tests set these before calling Bar, and later changes reach the coin counter or the
 * icon row through an event. The rank tip also relies on RankUpTipUI holding a random rise between
 * reads, which makes the drawn label and a later upRank() agree. That held value is shared, so a
 * test that changes the rank must clear it first.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "engine/ui/layout/Canvas.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/levelui/topbar/ChallengeModeUI.h"
#include "game/levelui/topbar/NormalModeUI.h"
#include "game/levelui/topbar/RankUpTipUI.h"

namespace {

using game::RankUpTipUI;
using game::UserModel;

class TopBarTest : public leveluitest::LevelUiTest {
protected:
    // Runs three frames so that the bar can set itself up before it is read. A further call adds
    // another bar under the same canvas and replaces the stored pointer, so tests destroy the old
    // bar first.
    engine::GameObject* Bar(const std::string& name = "NormalModeUI") {
        bar = Make(name, Canvas());
        Frames(3);
        return bar;
    }
    // Created on first use and then reused, so that successive bars of one test share a single
    // canvas.
    engine::GameObject* Canvas() {
        if (!canvas_) {
            canvas_ = engine::GameObject::Create("HudCanvas");
            canvas_->AddComponent<engine::ui::Canvas>();
        }
        return canvas_;
    }
    engine::GameObject* bar = nullptr;

private:
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(TopBarTest, TheLevelLabelAndTheCoinCounter) {
    struct Case {
        int32_t level;
        const char* text;
    };
    // Level 1 shows the tutorial label; later levels show their number less one, so level 2 reads
    // 1 and level 12 reads 11.
    for (const auto& c : {Case{1, "新手引导"}, Case{2, "关卡：1"}, Case{12, "关卡：11"}}) {
        SCOPED_TRACE(c.level);
        UserModel::Ins().setLevel(c.level);
        engine::GameObject* b = Bar();
        EXPECT_EQ(TextAt(b, "level/txtLevel"), c.text);
        engine::Destroy(b);
        Frame();
    }
    // The counter shows the record's coins plus the level's: 120 + 7 = 127. After the level's
    // coins change to 9, the event brings it to 129.
    UserModel::Ins().setCoin(120);
    game::GameDataMng::Ins().setCoin(7);
    engine::GameObject* b = Bar();
    EXPECT_EQ(TextAt(b, "coin/txtCoin"), "127");
    EXPECT_EQ(game::EffectMng::CoinFlyTarget.get(), Find(b, "coin/txtCoin")) << "the level's coins fly here";
    game::GameDataMng::Ins().setCoin(9);
    game::EventMng::dispatchEvent("UpdateCoinUI");
    EXPECT_EQ(TextAt(b, "coin/txtCoin"), "129");

    // Failed: the level's coins are not in the record yet, and a revive plays on with them.
    game::GameDataMng::Ins().setGameState(2);
    game::EventMng::dispatchEvent("UpdateCoinUI");
    EXPECT_EQ(TextAt(b, "coin/txtCoin"), "129");
    game::GameDataMng::Ins().setGameState(0);

    // Won: the record holds the level's coins now, and the counter shows them once.
    UserModel::Ins().setCoin(129);
    // The level's 9 coins are still set here. A counter that went on adding them after the win
    // would show 129 + 9 = 138.
    game::GameDataMng::Ins().setGameState(1);
    game::EventMng::dispatchEvent("UpdateCoinUI");
    EXPECT_EQ(TextAt(b, "coin/txtCoin"), "129");
}

TEST_F(TopBarTest, TheRiseIsDrawnFromTheStoredRank) {
    struct Case {
        int32_t rank;
        int32_t lo, hi;
    };
    // The bounds match a rise between a fiftieth and a twentieth of the rank, but at least 1: rank
    // 1000 gives 20 to 50, rank 30 gives 1. Ranks 0 and -1 are treated like 10000, hence 200 to
    // 500, and rank 1 has nowhere to rise.
    const Case cases[] = {{1, 0, 0}, {2, 1, 1}, {30, 1, 1}, {1000, 20, 50}, {0, 200, 500}, {-1, 200, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // The draw is random, so it is repeated to give a value outside the bounds a chance to
        // show.
        for (int i = 0; i < 50; ++i) {
            const int32_t r = RankUpTipUI::Draw(c.rank);
            EXPECT_GE(r, c.lo);
            EXPECT_LE(r, c.hi);
        }
    }
    // Held once drawn, until cleared.
    UserModel::Ins().setRank(1000);
    const int32_t first = RankUpTipUI::upRank();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RankUpTipUI::upRank(), first);
    // -1 clears the held rise. Without it the next read would return the value drawn for rank 1000
    // instead of 0.
    RankUpTipUI::setUpRank(-1);
    UserModel::Ins().setRank(1);
    EXPECT_EQ(RankUpTipUI::upRank(), 0);
}

// Rank rows ID 1 at level 1 and ID 2 at level 10: winning level 9 reaches tier 2; at level 10 the rise shows.
TEST_F(TopBarTest, TheRankTipShowsTheTierReachedElseThePromisedRise) {
    Table("rank", R"({"rank": {"1": {"ID": 1, "name": "青铜", "level": 1}, "2": {"ID": 2, "name": "白银", "level": 10}}})");
    Table("level", R"({"level": {"9": {"level": 9, "lvTarget": 1}, "10": {"level": 10, "lvTarget": 1}}})");
    UserModel::Ins().setLevel(9);
    engine::GameObject* b = Bar();
    EXPECT_TRUE(ShownAt(b, "rankUp/duanCon"));
    EXPECT_FALSE(ShownAt(b, "rankUp/rankCon"));
    EXPECT_FALSE(ShownAt(b, "lvlAward"));
    EXPECT_EQ(TextAt(b, "rankUp/duanCon/duanIcon/lbl"), "白银");
    engine::Destroy(b);
    Frame();

    // No tier begins at level 11, so winning level 10 reaches none and the bar falls back to the
    // promised rise.
    UserModel::Ins().setLevel(10);
    UserModel::Ins().setRank(1000);
    b = Bar();
    EXPECT_TRUE(ShownAt(b, "rankUp/rankCon"));
    EXPECT_FALSE(ShownAt(b, "rankUp/duanCon"));
    // Reading the rise after the bar has drawn it gives the same number only because it is held
    // until cleared.
    EXPECT_EQ(TextAt(b, "rankUp/rankCon/rankLab"), std::to_string(RankUpTipUI::upRank()));

    // First in the ranking: nothing to rise, no tip.
    engine::Destroy(b);
    Frame();
    // The rise drawn for rank 1000 is still held and has to be dropped, or the bar could go on
    // promising it to a player in first place.
    RankUpTipUI::setUpRank(-1);
    UserModel::Ins().setRank(1);
    b = Bar();
    EXPECT_FALSE(ShownAt(b, "rankUp"));
}

TEST_F(TopBarTest, TheLevelAwardTipNamesTheNextAwardAndHowFarItIs) {
    // Award 1 is gold, award 6 the turn prop (type 6) in the shipped award table.
    struct Case {
        const char* levels;
        int32_t level;
        const char* desc;
        const char* name;
        bool shown;
    };
    // The distance includes the current level: an award on level 1 is one level away, and one on
    // level 3 seen from level 1 is three. With no award ahead, or with award id 9999, the tip
    // stays hidden. As a name, "x" stands for the gold amount and null for award 6's own name.
    const Case cases[] = {
        {R"({"level": {"1": {"level": 1, "lvTarget": 2, "lvAward": 1}, "2": {"level": 2}}})", 1, "再过1关获得", "x",
         true},
        {R"({"level": {"1": {"level": 1, "lvTarget": 2}, "2": {"level": 2}, "3": {"level": 3, "lvAward": 6}}})", 1,
         "再过3关获得", nullptr, true},
        {R"({"level": {"1": {"level": 1, "lvTarget": 2}, "2": {"level": 2}}})", 1, "", "", false},
        {R"({"level": {"1": {"level": 1, "lvTarget": 2, "lvAward": 9999}}})", 1, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        Table("level", c.levels);
        UserModel::Ins().setLevel(c.level);
        engine::GameObject* b = Bar();
        EXPECT_EQ(ShownAt(b, "lvlAward"), c.shown);
        EXPECT_FALSE(ShownAt(b, "rankUp"));
        if (c.shown) {
            EXPECT_EQ(TextAt(b, "lvlAward/descLab"), c.desc);
            const std::string name = TextAt(b, "lvlAward/nameLab");
            // The null check has to come first, since a std::string cannot be built from a null
            // pointer.
            if (c.name && std::string(c.name) == "x") {
                const auto gold = game::ConfigManager::Ins().getAwardById(1);
                EXPECT_EQ(name, "x" + std::to_string(gold->num));
                EXPECT_EQ(TextAt(b, "lvlAward/awardItem/numLab"), "x" + std::to_string(gold->num));
            } else {
                EXPECT_EQ(name, game::ConfigManager::Ins().getAwardById(6)->name);
                EXPECT_EQ(Find(b, "lvlAward/typeImg")->GetComponent<engine::ui::Image>()->sprite(),
                          "Assets/Res/award/nametype6.png");
            }
        }
        engine::Destroy(b);
        Frame();
    }
}

// A hard level whose layout names a bomb goose, an eggshell cover and the bomb again lists each kind once, in
// the order the layout first names it; tapping an icon shows that kind's hint.
TEST_F(TopBarTest, TheChallengeBarListsTheLevelsKindsInOrder) {
    // The level's invokeId 77 picks the layout row of the same id in the table below.
    Table("hardlevel", R"({"hardlevel": {"1": {"level": 1, "invokeId": 77, "levelgroup": 1}}})");
    Table("hardLevelMap", R"({"hardLevelMap": {"77": {"name": "t", "movables": [
        {"index": "1", "typeID": 11}, {"index": "2", "typeID": 0, "aType": 1}, {"index": "3", "typeID": 1},
        {"index": "4", "typeID": 99}, {"index": "5", "typeID": 0}]}}})");
    game::GameDataMng::Ins().setPlayMode(game::PlayMode::Challenge);
    engine::GameObject* b = Bar("ChallengeModeUI");
    engine::GameObject* row = Find(b, "mechanics");
    // Five pieces shrink to two icons: types 11 and 1 both count as the bomb, aType 1 gives the
    // eggshell, and type 99 and the plain piece add nothing.
    ASSERT_EQ(row->transform().childCount(), 3) << "the hidden icon template and two kinds";
    EXPECT_FALSE(row->transform().GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(row->transform().GetChild(1)->gameObject(), "name"), "爆炸鹅");
    EXPECT_EQ(TextAt(row->transform().GetChild(2)->gameObject(), "name"), "蛋壳鹅");

    std::vector<int32_t> kinds;
    game::EventMng::addEventListener("ShowMechanismTip", game::EventListenerDelegate(this, "kinds", [&](const game::EventStruct& e) {
        kinds.push_back(e.TargetOr<int32_t>(0));
    }));
    Frame();
    // The empty path clicks the icon itself rather than a child. Child 2 is the eggshell, whose
    // kind arrives in the event as 8.
    Click(row->transform().GetChild(2)->gameObject(), "");
    EXPECT_EQ(kinds, std::vector<int32_t>{8});

    // The next level of the run rebuilds the row.
    game::EventMng::dispatchEvent("ChallengeNextLv");
    // Still three children: the old icons were replaced. Had the new ones been appended, there
    // would be five.
    EXPECT_EQ(row->transform().childCount(), 3);
}

}  // namespace
