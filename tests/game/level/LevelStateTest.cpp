/*
 * Plays short level sequences and checks the state they leave: restart, coins, combo, props,
 * progress, winning, stuck detection, the idle hint and look-ups. Each test calls Start() to set
 * up a level, and most then place pieces with Goose(row, column, yaw) and remove or tap them.
 * Timed rules are stepped by Frame() followed by Level().GameUpdate(). Results are read from
 * Level() and UserModel, or from the vectors and counters that the fixture fills from hooks and
 * events.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/level/cover/ATBase.h"
#include "game/player/model/UserModel.h"

using game::GameDataMng;
using game::MovableType;
using game::PlayMode;
using game::PropType;
using leveltest::TestGoose;

namespace {

class LevelStateTest : public leveltest::BoardTest {};

TEST_F(LevelStateTest, StartGameResetsEverythingButModeAndCounters) {
    Start();
    auto& level = Level();
    // Each of these steps moves a value away from its starting state, so that the second Start()
    // has something to reset.
    level.setCoin(7);
    level.addPlayReport("stuck_count", 2);
    Goose(10, 10, 0.f);
    level.setCurPropType(PropType::TurnOut);
    level.setTurnOurProbCount(1);
    level.setIsPause(true);
    level.setGameState(2);
    Frame(1.f);
    level.GameUpdate();

    // The false switches off the level's operate tip, which HasOperateTip() reports below.
    Start({{100, 2}, {200, 1}}, false);
    EXPECT_TRUE(level.MovableList().empty());
    EXPECT_EQ(level.MovableCount(), 0);
    EXPECT_EQ(level.CurPropType(), PropType::None);
    EXPECT_EQ(level.TurnOurProbCount(), 0);
    EXPECT_FALSE(level.IsPause());
    EXPECT_FALSE(pauses.back());
    EXPECT_EQ(level.GameState(), 0);
    EXPECT_EQ(level.Coin(), 0);
    EXPECT_FALSE(level.HasOperateTip());
    // Both starts were main-level starts, so the attempt count is 2, and the added stuck_count
    // survives the restart too.
    EXPECT_EQ(level.getPlayReport("count"), 2);
    EXPECT_EQ(level.getPlayReport("stuck_count"), 2);
    EXPECT_EQ(level.OpsTipTime(), 0.f);
    ASSERT_EQ(level.CloudList().size(), 2u);
    EXPECT_EQ(level.CloudList()[0].index, 100);
    EXPECT_EQ(level.playMode(), PlayMode::Normal);
}

TEST_F(LevelStateTest, ChallengeStartKeepsTheCoinsAndStartTime) {
    Frame(1.f);  // a start time of 0 reads as "no level started"
    Start();
    Frame(2.f);
    Level().setCoin(5);
    const float played = Level().gameTime();
    EXPECT_GT(played, 1.9f);
    Start({}, true, PlayMode::Challenge);
    // A challenge start leaves the coins, the attempt count and the start time as they were; a
    // main start would have set the coins to 0.
    EXPECT_EQ(Level().Coin(), 5);
    EXPECT_EQ(Level().getPlayReport("count"), 1);
    EXPECT_GT(Level().gameTime(), 1.9f);
}

TEST_F(LevelStateTest, MainStartCountsAttemptsAndReportsThem) {
    std::vector<std::pair<std::string, int32_t>> reports;
    game::LevelHooks::reportEvent = [&](const std::string& n, const std::map<std::string, int32_t>& p) {
        // at() throws when the key is missing, so this also requires that each report carries a
        // count.
        reports.push_back({n, p.at("count")});
    };
    Start();
    Start();
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int32_t>>{{"level_start", 1}, {"level_start", 2}}));
    EXPECT_EQ(Level().gameTime(), 0.f);  // started at time 0
    Level().clearPlayReport();
    EXPECT_EQ(Level().getPlayReport("count"), 0);
}

TEST_F(LevelStateTest, CloudsCountDownWithEveryGooseAndTheLayoutKeepsItsOwn) {
    // Each goose that leaves takes one off every cloud in the list. The first removal brings cloud
    // 200 from 1 to 0, which drops it, and cloud 100 from 2 to 1.
    Start({{100, 2}, {200, 1}});
    auto* a = Goose(5, 5, 0.f);
    auto* b = Goose(5, 7, 0.f);
    Goose(5, 9, 0.f);
    Level().RemoveMovable(a);
    // From the last cloud to the first.
    EXPECT_EQ(cloudCounts, (std::vector<std::pair<int32_t, int32_t>>{{200, 0}, {100, 1}}));
    ASSERT_EQ(Level().CloudList().size(), 1u);
    Level().RemoveMovable(b);
    EXPECT_TRUE(Level().CloudList().empty());
    // The countdown works on the level's own list. The layout must keep its counts, or a replay
    // would start with empty clouds.
    EXPECT_EQ(levelData->clouds[0].count, 2);
    EXPECT_EQ(levelData->clouds[1].count, 1);
}

TEST_F(LevelStateTest, ComboGrowsAndLapses) {
    Start();
    std::vector<TestGoose*> geese;
    // Ten geese keep the level from being won while two are removed.
    for (int i = 0; i < 10; ++i) geese.push_back(Goose(3, i * 2, 0.f));
    Level().RemoveMovable(geese[0]);
    Frame(1.f);
    Level().GameUpdate();
    Level().RemoveMovable(geese[1]);
    EXPECT_EQ(Level().ComboCount(), 2);
    // A removal sets the combo's clock back to 0, so the lapse is measured from the latest goose
    // and not from the first.
    EXPECT_EQ(Level().ComboTime(), 0.f);
    EXPECT_EQ(combos, 2);
    // Two seconds after the last removal the combo still stands; the third second ends it. The
    // lapse raises the combo event as well, which makes it the third.
    Frame(2.f);
    Level().GameUpdate();
    EXPECT_EQ(Level().ComboCount(), 2);
    Frame(1.f);
    Level().GameUpdate();
    EXPECT_EQ(Level().ComboCount(), 0);
    EXPECT_EQ(combos, 3);
}

TEST_F(LevelStateTest, RemovePropCountsWrapAtItsTotalAndLeaveTheCombo) {
    Start();
    auto* a = Goose(3, 3, 0.f);
    auto* b = Goose(3, 5, 0.f);
    // This goose stays on the board so that removing the other two does not win the level.
    Goose(3, 7, 0.f);
    Level().setCurPropType(PropType::Remove);
    // Choosing a prop signals at once, before any goose is touched, and also sends a dead tip of
    // false.
    EXPECT_EQ(propSelects, (std::vector<bool>{false}));
    EXPECT_EQ(deadTips, (std::vector<bool>{false}));
    Level().RemoveMovable(a);
    // The prop's total is 2: the first removal counts 1, the second reaches the total and stores
    // 0. Removals made with the prop do not feed the combo.
    EXPECT_EQ(Level().RemovePropCount(), 1);
    Level().RemoveMovable(b);
    EXPECT_EQ(Level().RemovePropCount(), 0);
    EXPECT_EQ(Level().ComboCount(), 0);
}

TEST_F(LevelStateTest, TurnCountStoresZeroAtItsTotal) {
    Start();
    Level().setTurnOurProbCount(2);
    EXPECT_EQ(Level().TurnOurProbCount(), 2);
    // 3 is the total, so it is stored as 0, while 2 above is kept as it is.
    Level().setTurnOurProbCount(3);
    EXPECT_EQ(Level().TurnOurProbCount(), 0);
}

TEST_F(LevelStateTest, ProgressIsTheShareOfGeeseGone) {
    Start();
    // With no geese placed the total is 0, and progress must give 0 without dividing by it.
    EXPECT_EQ(Level().progress(), 0);
    std::vector<TestGoose*> geese;
    for (int i = 0; i < 20; ++i) geese.push_back(Goose(i, 1, 0.f));
    for (int i = 0; i < 15; ++i) Level().RemoveMovable(geese[static_cast<size_t>(i)]);
    EXPECT_EQ(Level().progress(), 75);
    Level().RemoveMovable(geese[15]);
    Level().RemoveMovable(geese[16]);
    EXPECT_EQ(Level().progress(), 85);  // 17 of 20; exact in whole numbers
}

TEST_F(LevelStateTest, LastGooseWinsTheMainLevelOnce) {
    Start();
    // The user model is shared and outlives the level, so the level number is compared with the
    // one read before play.
    const int32_t before = game::UserModel::Ins().level();
    auto* a = Goose(3, 3, 0.f);
    auto* b = Goose(3, 5, 0.f);
    Level().setCoin(2);
    Level().RemoveMovable(a);
    EXPECT_EQ(Level().GameState(), 0);
    Level().RemoveMovable(b);
    EXPECT_EQ(Level().GameState(), 1);
    EXPECT_TRUE(Level().IsPause());
    EXPECT_EQ(Count(sounds, "winNew"), 1);
    EXPECT_EQ(game::UserModel::Ins().level(), before + 1);
    EXPECT_EQ(game::UserModel::Ins().coin(), 2);
    // Winning clears the play report, so the next level's attempts count from zero.
    EXPECT_EQ(Level().getPlayReport("count"), 0);
    // The win credited the first plain goose; the last one is counted after it.
    EXPECT_EQ(Level().moveOutCount(), 1);
    EXPECT_TRUE(views.empty());
    // The dialog opens with a delay: it is not there after 0.3 s but is by 0.6 s.
    Frame(0.3f);
    EXPECT_TRUE(views.empty());
    Frame(0.3f);
    EXPECT_EQ(views, (std::vector<std::string>{"WinRankDialog"}));

    // A second win on a finished level must do nothing. Forty frames of 0.05 s are 2 s, well past
    // the dialog's delay, so a repeated dialog would show up.
    Level().GameWin();
    Frames(40, 0.05f);
    EXPECT_EQ(Count(sounds, "winNew"), 1);
    EXPECT_EQ(views.size(), 1u);

    // The goose counted after the win is still pending. LevelInterrupt() moves it into the career
    // data and sets the count back to 0.
    const auto moved = game::UserModel::Ins().careerData();
    Level().LevelInterrupt();
    EXPECT_EQ(Level().moveOutCount(), 0);
    EXPECT_NE(game::UserModel::Ins().careerData(), moved);
}

TEST_F(LevelStateTest, ChallengeLevelWonWithLevelsLeftBuildsTheNextInPlace) {
    int passed = 0;
    game::LevelHooks::passChallengeLevel = [&] { ++passed; };
    game::LevelHooks::challengeLevelsLeft = [] { return true; };
    int counted = 0;
    game::LevelHooks::updateChallengeCount = [&] { ++counted; };
    int next = 0;
    // The listener captures a local by reference, so the event must not be raised after this test
    // body has ended.
    game::EventMng::addEventListener(game::EventCode::ChallengeNextLv,
                                     game::EventListenerDelegate(this, "next", [&](const game::EventStruct&) { ++next; }));
    Start({}, true, PlayMode::Challenge);
    // The only goose on the board leaves, which completes the level.
    Level().RemoveMovable(Goose(3, 3, 0.f));
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(counted, 1);
    // With levels left, the state stays 0 and play is not paused; the next-level event takes the
    // place of the win dialog.
    EXPECT_EQ(Level().GameState(), 0);
    EXPECT_FALSE(Level().IsPause());
    Frames(20, 0.05f);
    EXPECT_TRUE(views.empty());

    // The last level of the run: the day is won.
    game::LevelHooks::challengeLevelsLeft = [] { return false; };
    Start({}, true, PlayMode::Challenge);
    Level().RemoveMovable(Goose(3, 3, 0.f));
    EXPECT_EQ(Level().GameState(), 1);
    EXPECT_TRUE(Level().IsPause());
    Frames(20, 0.05f);
    EXPECT_EQ(views, (std::vector<std::string>{"ChallengeSucDialog"}));
}

TEST_F(LevelStateTest, StuckTestNeedsTwoBlockedGeese) {
    Start();
    // One goose with a piece right in front of it (not listed, like the farmer): not stuck.
    auto* a = Goose(10, 10, 0.f);
    Goose(11, 10, 0.f, 0, 0, "animal_2001", nullptr, false);
    Level().CheckDeadTip();
    EXPECT_EQ(deadTips, (std::vector<bool>{false}));
    EXPECT_FALSE(Level().isDead());

    // Two geese facing each other: stuck.
    Start();
    // Yaw 0 faces rising rows and yaw 180 falling ones, so these two stand nose to nose and
    // neither can leave.
    Goose(10, 10, 0.f);
    Goose(11, 10, 180.f);
    Level().CheckDeadTip();
    EXPECT_EQ(deadTips.back(), true);
    EXPECT_EQ(game::UserModel::Ins().deadType(), 3);
    (void)a;
}

TEST_F(LevelStateTest, FinishedGooseIsNoObstacle) {
    Start();
    Goose(10, 10, 0.f);            // blocked by b
    auto* b = Goose(11, 10, 90.f); // free to the right, but blocked by c for now
    Goose(11, 11, 0.f, 0, 0, "animal_2001", nullptr, false);
    // These two face each other in columns 20 and 21 and stay blocked throughout, so the outcome
    // turns on the first two geese.
    Goose(20, 20, 90.f);
    Goose(20, 21, 270.f);
    EXPECT_TRUE(Level().isDead());
    // With its way cleared, b is tapped and leaves finished: a sees nothing unfinished ahead.
    engine::DestroyImmediate(board->transform().GetChild(2)->gameObject());
    b->StartMoving();
    ASSERT_TRUE(b->IsFinish());
    EXPECT_FALSE(Level().isDead());
}

TEST_F(LevelStateTest, StuckTestRunsOnlyWithTheLevelsTip) {
    // The same facing pair would count as stuck, but with the tip off CheckDeadTip() sends nothing
    // at all, not even false.
    Start({}, false);
    Goose(10, 10, 0.f);
    Goose(11, 10, 180.f);
    Level().CheckDeadTip();
    EXPECT_TRUE(deadTips.empty());
}

TEST_F(LevelStateTest, IdleHintGoesToTheFirstGooseThatCanMove) {
    std::vector<bool> hints;
    game::EventMng::addEventListener(game::EventCode::OpsMovableTip,
                                     game::EventListenerDelegate(this, "tip", [&](const game::EventStruct& e) {
                                         // An event with a target shows the hint, and one without
                                         // a target takes it away.
                                         hints.push_back(e.HasTarget());
                                     }));
    // Level 1 has its own hint target, the guide goose, so another level is needed to test the
    // general choice.
    game::UserModel::Ins().setLevel(3);
    Start();
    Goose(10, 10, 0.f);       // blocked by the next one
    auto* free = Goose(11, 10, 90.f);
    // Four seconds of idling are not enough; the hint comes with the fifth. The first goose in the
    // list is blocked, so the second is chosen.
    for (int i = 0; i < 4; ++i) {
        Frame(1.f);
        Level().GameUpdate();
    }
    EXPECT_TRUE(hints.empty());
    Frame(1.f);
    Level().GameUpdate();
    ASSERT_EQ(hints, (std::vector<bool>{true}));
    EXPECT_EQ(Level().OpsTipMovable(), free);
    Frame(0.1f);  // the outline pulse runs
    EXPECT_TRUE(free->OutlineOn());

    // A press starts the wait again.
    Frame(4.f);
    Level().GameUpdate();
    // The pointer goes down after 4 s of waiting, and the update that sees it sets the wait back
    // to 0.
    engine::Input::SetPointer({1.f, 1.f}, true);
    Frame(0.5f);
    Level().GameUpdate();
    EXPECT_EQ(Level().OpsTipTime(), 0.f);
    engine::Input::SetPointer({1.f, 1.f}, false);

    // A tap on a goose ends the hint: the outline goes out and an event without a target follows.
    Level().ClickMovable();
    EXPECT_FALSE(free->OutlineOn());
    EXPECT_FALSE(hints.back());
}

TEST_F(LevelStateTest, FirstLevelHintsTheGuideGooseEvenWhenItCannotMove) {
    game::UserModel::Ins().setLevel(1);
    Start();
    Goose(13, 14, 90.f);                 // free
    auto* guide = Goose(13, 15, 0.f);    // cell 405, blocked by the next one
    Goose(14, 15, 180.f);
    EXPECT_FALSE(guide->CanOperation());
    EXPECT_EQ(Level().GetGuideMovable(), guide->gameObject());
    // One long frame is enough, since the wait adds up elapsed time and does not count updates.
    Frame(5.f);
    Level().GameUpdate();
    Frame(0.1f);
    EXPECT_TRUE(guide->OutlineOn());
    // The guide goose is outlined without being stored as the hinted goose, so this stays null.
    EXPECT_EQ(Level().OpsTipMovable(), nullptr);
}

TEST_F(LevelStateTest, LookUpsByNodeKindAndPlace) {
    Start();
    auto* a = Goose(2, 3, 0.f);
    auto* bomb = Goose(4, 3, 0.f, 0, 0, "animal_Bomb", Kind(MovableType::Bomb));
    EXPECT_EQ(Level().GetMovableByNode(a->gameObject()), a);
    // Only the goose's own object matches; a child of it finds nothing.
    EXPECT_EQ(Level().GetMovableByNode(a->transform().GetChild(0)->gameObject()), nullptr);
    EXPECT_EQ(Level().GetMovableByType(MovableType::Bomb), bomb);
    EXPECT_EQ(Level().GetMovableByType(MovableType::Elephant), nullptr);
    // The key is a cell index as text: 63 is 2 * 30 + 3, where a goose stands. The look-up reads
    // the layout and not the pieces on the board, so it gives null.
    EXPECT_EQ(Level().GetMovelePlaceInfo("63"), nullptr);  // the layout carries no geese here
}

TEST_F(LevelStateTest, LineBehindFollowsTheCellsTheGeeseStandOnNow) {
    Start();
    auto* front = Goose(10, 5, 0.f);
    auto* mid = Goose(8, 5, 0.f);
    auto* back = Goose(3, 5, 0.f);
    Goose(9, 6, 0.f);    // another column
    Goose(7, 5, 180.f);  // facing the other way
    // Members of the line share the column and the facing and stand behind the given goose,
    // nearest first: row 8, then row 3.
    EXPECT_EQ(Level().GetMoveFaceMovables(front), (std::vector<game::MovableBase*>{mid, back}));
    // mid is moved into another column: it is no longer in the line, whatever its layout cell says.
    const glm::vec2 c = game::GridData::Ins().GetWorldPosition(8, 12);
    mid->transform().setLocalPosition({c.x, 0.f, c.y});
    EXPECT_EQ(Level().GetMoveFaceMovables(front), (std::vector<game::MovableBase*>{back}));
    // Facing down, left and right.
    Start();
    // Facing down, behind means higher rows. Row 7 comes before row 9 although it was created
    // later, so the order is by distance and not by list place.
    auto* d0 = Goose(5, 5, 180.f);
    auto* d1 = Goose(9, 5, 180.f);
    auto* d2 = Goose(7, 5, 180.f);
    EXPECT_EQ(Level().GetMoveFaceMovables(d0), (std::vector<game::MovableBase*>{d2, d1}));
    // Facing left, the goose behind has the higher column; facing right, it has the lower one.
    auto* l0 = Goose(20, 3, 270.f);
    auto* l1 = Goose(20, 6, 270.f);
    EXPECT_EQ(Level().GetMoveFaceMovables(l0), (std::vector<game::MovableBase*>{l1}));
    auto* r0 = Goose(25, 9, 90.f);
    auto* r1 = Goose(25, 2, 90.f);
    EXPECT_EQ(Level().GetMoveFaceMovables(r0), (std::vector<game::MovableBase*>{r1}));
    // The rearmost goose has none behind it, and the goose itself is not part of its line.
    EXPECT_TRUE(Level().GetMoveFaceMovables(r1).empty());
}

}  // namespace
