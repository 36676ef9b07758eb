/*
 * Plays geese on a test board and checks their whole way: the tap, the run in fixed steps, the
 * bump or the handover to the track, and the recycling at its end. StartMoving decides at the tap
 * whether the way is free, marks the goose finished and pays its coin; frames then move it until
 * it stops, gets a Runner or leaves the play circle. Leaving geese step covers and clouds and
 * finally win the level, so many tests add a bystander to keep it going. Sounds, toasts and other
 * side effects are read from the fixture's records or through LevelHooks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "game/foundation/common/util/Constant.h"
#include "game/level/cover/ATBase.h"
#include "game/level/cover/Cloud.h"
#include "game/level/input/InputController.h"
#include "game/level/movable/MovableRules.h"
#include "game/player/model/UserModel.h"

using engine::Vec3;
using game::MovableBase;
using game::MovableType;
using game::MoveableFaceType;
using game::MovableRules;
using leveltest::TestGoose;

namespace {

// Yaw in degrees. On the unturned board kUp runs toward +z and rising rows, kRight toward +x and
// rising columns. A cell's centre is its index minus 14.5, so (15, 15) lies at x 0.5, z 0.5.
constexpr float kUp = 0.f, kRight = 90.f, kDown = 180.f, kLeft = 270.f;

class GooseTest : public leveltest::BoardTest {
protected:
    // Gives each test a started level. A test that needs clouds or another play mode calls Start
    // again with its own arguments before it places geese.
    void SetUp() override {
        BoardTest::SetUp();
        Start();
    }
    // The board cell a goose stands on.
    static game::GridData::RowCol Cell(const MovableBase* g) { return g->CurrentCell(); }
    // Takes the Ref rather than a pointer, because it has to give an answer after the object is
    // destroyed.
    static bool Gone(const engine::Ref<engine::GameObject>& r) { return !r; }
    // Lets the cover loads finish.
    void LoadCovers() {
        Level().EnterAnimFinish();
        Frames(2);
    }
    std::string Clip(const MovableBase* g) const { return g->GetCurrentAnimationName(); }
};

TEST(GooseRules, FacingFromYaw) {
    struct Case {
        float yaw;
        MoveableFaceType face;
    };
    // Yaws close to a quarter turn snap to it and the others fall back to up: 181 is 1 degree off
    // and still down, while 88.5 is 1.5 degrees off right and becomes up, as does 45.
    for (const Case& c : {Case{0.5f, MoveableFaceType::up}, Case{179.2f, MoveableFaceType::down},
                          Case{270.4f, MoveableFaceType::left}, Case{90.9f, MoveableFaceType::right},
                          Case{45.f, MoveableFaceType::up}, Case{359.5f, MoveableFaceType::up},
                          Case{181.f, MoveableFaceType::down}, Case{88.5f, MoveableFaceType::up}})
        EXPECT_EQ(MovableRules::GetMoveableFaceType(c.yaw), c.face) << c.yaw;
}

TEST(GooseRules, PassThroughKinds) {
    for (int t = 0; t <= 9; ++t) {
        const bool expected = t == 0 || t == 1 || t == 2 || t == 7;
        EXPECT_EQ(MovableRules::IsNoCollisionMoveale(static_cast<MovableType>(t)), expected) << t;
    }
}

TEST_F(GooseTest, MovesInFixedStepsAndCarriesTheRest) {
    auto* g = Goose(15, 15, kRight);
    Goose(25, 25, kUp);  // keeps the level from being won
    g->StartMoving();
    Frame(0.05f);
    // A 0.05 s frame holds three steps of 0.016 s, 0.048 s in all. At speed 10 that is 0.48 units,
    // and 0.002 s are carried over.
    EXPECT_NEAR(BoardPos(g).x, 0.5f + 3 * 10.f * 0.016f, 1e-4f);
    EXPECT_NEAR(g->AccumulatedTime(), 0.002f, 1e-5f);
    // 0.002 + 0.01 = 0.012 s is less than one step, so the goose stays where it is and the time is
    // kept.
    Frame(0.01f);
    EXPECT_NEAR(BoardPos(g).x, 0.5f + 3 * 10.f * 0.016f, 1e-4f);
    EXPECT_NEAR(g->AccumulatedTime(), 0.012f, 1e-5f);
}

TEST_F(GooseTest, FreeGooseReachesTheTrackGoesTheShorterWayAndIsRemoved) {
    auto* g = Goose(15, 15, kRight);
    auto* other = Goose(5, 6, kUp);  // stays, so the level goes on
    engine::Ref<engine::GameObject> ref(g->gameObject());
    g->StartMoving();
    // The free way is judged at the tap: the finish mark, the coin and the sound are there before
    // a single frame has run.
    EXPECT_TRUE(g->IsFinish());
    EXPECT_EQ(g->CoinCount(), 1);
    EXPECT_EQ(Level().Coin(), 1);
    EXPECT_EQ(Count(sounds, "goNew"), 1);
    EXPECT_EQ(Clip(g), "Run");
    // Getting a Runner marks the handover from board to track. From then on the goose no longer
    // counts as moving and is off the movable list, though its object lives until the track's end.
    RunUntil([&] { return g->Runner() != nullptr; });
    ASSERT_NE(g->Runner(), nullptr);
    EXPECT_FALSE(g->IsMoving());
    EXPECT_EQ(Level().MovableList(), (std::vector<MovableBase*>{other}));
    // Hit on the right edge at z 0.5: down the right side to the exit, then out.
    const auto& path = g->Runner()->WayPoints();
    ASSERT_EQ(path.size(), 6u);
    EXPECT_NEAR(path[0].x, 10.5f, 1e-4f);
    EXPECT_NEAR(path[0].z, 0.5f, 1e-4f);
    EXPECT_EQ(path[1], Vec3(10.5f, 0.5f, 0.f));
    EXPECT_EQ(path[2], Vec3(10.5f, 0.5f, -10.5f));
    EXPECT_EQ(path[3], Vec3(0.f, 0.5f, -10.5f));
    EXPECT_EQ(path[5], Vec3(0.f, 0.5f, -40.f));
    EXPECT_EQ(g->Runner()->MoveSpeed(), 15.f);
    RunUntil([&] { return Gone(ref); });
    EXPECT_TRUE(Gone(ref));
    // The bystander is still on the board, so the level is not won.
    EXPECT_EQ(Level().GameState(), 0);
}

TEST_F(GooseTest, LeftGoingGooseTakesTheOtherWayRound) {
    auto* g = Goose(15, 15, kLeft);
    Goose(5, 6, kUp);
    g->StartMoving();
    RunUntil([&] { return g->Runner() != nullptr; });
    ASSERT_NE(g->Runner(), nullptr);
    const auto& path = g->Runner()->WayPoints();
    // The start mirrors the right-going case: the left edge at x -10.5 down to its corner, then to
    // the same exit point at x 0.
    EXPECT_EQ(path[1], Vec3(-10.5f, 0.5f, 0.f));
    EXPECT_EQ(path[2], Vec3(-10.5f, 0.5f, -10.5f));
    EXPECT_EQ(path[3], Vec3(0.f, 0.5f, -10.5f));
}

TEST_F(GooseTest, BlockedGooseStopsShortSnapsAndStrikesTheOther) {
    auto* a = Goose(15, 10, kUp);
    auto* b = Goose(20, 10, kLeft);  // five cells ahead, facing away from the line
    Goose(5, 20, kUp);
    // A blocked goose still runs; it merely gets no finish mark and no coin.
    a->StartMoving();
    EXPECT_FALSE(a->IsFinish());
    EXPECT_EQ(a->CoinCount(), 0);
    EXPECT_TRUE(a->IsMoving());
    RunUntil([&] { return !a->IsMoving(); });
    EXPECT_FALSE(a->IsMoving());
    // Two cells short of b, on the centre of a free cell: the probe meets b's collider 1.5 cells out.
    EXPECT_EQ(Cell(a), (game::GridData::RowCol{18, 10}));
    EXPECT_NEAR(BoardPos(a).z, 3.5f, 1e-5f);
    EXPECT_NEAR(BoardPos(a).x, -4.5f, 1e-5f);
    EXPECT_EQ(Clip(a), "Strike");
    EXPECT_EQ(vertigo, (std::vector<float>{1.f}));
    EXPECT_EQ(a->specialCollisions, 1);
    EXPECT_EQ(b->struck, 1);
    EXPECT_EQ(Clip(b), "BeHit");
    // Asserted before the element is read, since indexing an empty vector is undefined. Just the
    // prefix of the sound's name is compared.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].rfind("gooseNew", 0), 0u);
    EXPECT_EQ(Cell(b), (game::GridData::RowCol{20, 10}));
    EXPECT_EQ(ripples, 1);  // the struck goose's ripple, main mode only
    // Back to standing once the one-shot clips end.
    Frames(40);
    EXPECT_EQ(Clip(a), "Stand");
    EXPECT_EQ(Clip(b), "Stand");
}


class GooseGapTest : public GooseTest, public ::testing::WithParamInterface<int> {};

// Whatever the distance, the bumped goose ends two cells short of the obstacle and never inside it.
TEST_P(GooseGapTest, EndsOneFreeCellShort) {
    const int gap = GetParam();
    auto* a = Goose(6, 10, kUp);
    Goose(6 + gap + 1, 10, kRight, 0, 0, "animal_2001", nullptr, false);
    a->StartMoving();
    RunUntil([&] { return !a->IsMoving(); });
    // gap is the number of free cells between the two. With gap 3 the obstacle stands on row 10
    // and the goose ends on row 8; with gap 0 the formula gives 5, and max keeps the goose on its
    // own row 6.
    EXPECT_EQ(Cell(a).row, std::max(6, 6 + gap - 1)) << "gap " << gap;
}

INSTANTIATE_TEST_SUITE_P(Gaps, GooseGapTest, ::testing::Values(0, 1, 2, 3, 7, 12));

TEST_F(GooseTest, TapOnARunningGooseDoesNothing) {
    auto* g = Goose(15, 15, kRight);
    Goose(5, 6, kUp);
    g->StartMoving();
    // The second call comes while the goose is already running and must neither repeat the sound
    // nor pay again.
    g->StartMoving();
    EXPECT_EQ(Count(sounds, "goNew"), 1);
    EXPECT_EQ(Level().Coin(), 1);
}

TEST_F(GooseTest, RunningPassThroughKindsRunThroughEachOther) {
    auto* a = Goose(12, 10, kUp);
    auto* bomb = Goose(17, 10, kDown, 0, 0, "animal_Bomb", Kind(MovableType::Bomb));
    Goose(5, 20, kUp);
    a->StartMoving();
    bomb->StartMoving();
    EXPECT_FALSE(a->IsFinish());  // each saw the other standing
    // Neither goose has the finish mark, yet both reach the track: whether they pass each other is
    // settled during the run, when both are moving, and not at the tap.
    RunUntil([&] { return a->Runner() && bomb->Runner(); });
    EXPECT_NE(a->Runner(), nullptr);
    EXPECT_NE(bomb->Runner(), nullptr);
    EXPECT_EQ(a->struck + bomb->struck, 0);
}

TEST_F(GooseTest, RunningElephantIsNoPassThroughKind) {
    auto* a = Goose(12, 10, kUp);
    auto* el = Goose(18, 10, kDown, 0, 0, "animal_Elephant", Kind(MovableType::Elephant));
    Goose(5, 20, kUp);
    a->StartMoving();
    el->StartMoving();
    RunUntil([&] { return !a->IsMoving() && !el->IsMoving(); });
    EXPECT_EQ(a->Runner(), nullptr);
    EXPECT_EQ(el->Runner(), nullptr);
    // Which of the two probes meets the other first is left open, so the sum is checked rather
    // than one goose.
    EXPECT_GE(a->struck + el->struck, 1);
}

TEST_F(GooseTest, ElephantStopsAtAPieceBesideItsLine) {
    auto* el = Goose(15, 10, kUp, 0, 0, "animal_Elephant", Kind(MovableType::Elephant));
    auto* p = Goose(23, 11, kLeft);  // beyond the body's six rows
    Goose(5, 20, kUp);
    el->StartMoving();
    RunUntil([&] { return !el->IsMoving(); });
    // The piece stands one column beside the elephant's own and still stops it, after a single
    // row. An ordinary goose on column 10 is stopped by pieces in its line.
    EXPECT_EQ(Cell(el), (game::GridData::RowCol{16, 10}));
    EXPECT_EQ(p->struck, 1);
}

TEST_F(GooseTest, FreePathCoinOncePerGoose) {
    auto* g = Goose(15, 15, kRight);
    Goose(5, 6, kUp);
    g->StartMoving();
    Frame();
    // A strike without a striker is accepted. It stops the goose and takes back the finish mark
    // but leaves CoinCount at 1, and that is why the second run is finished again without paying.
    g->BeHit(nullptr);  // stopped on its way
    EXPECT_FALSE(g->IsMoving());
    EXPECT_FALSE(g->IsFinish());
    g->StartMoving();
    EXPECT_TRUE(g->IsFinish());
    EXPECT_EQ(g->CoinCount(), 1);
    EXPECT_EQ(Level().Coin(), 1);
    EXPECT_EQ(coinFlies, 1);
}

TEST_F(GooseTest, NoCoinInTheDailyChallenge) {
    Start({}, true, game::PlayMode::Challenge);
    auto* g = Goose(15, 15, kRight);
    Goose(5, 6, kUp);
    g->StartMoving();
    EXPECT_TRUE(g->IsFinish());
    // The way is free and the goose is marked finished, but this mode pays nothing and plays
    // "caodigo" at the tap.
    EXPECT_EQ(g->CoinCount(), 0);
    EXPECT_EQ(Count(sounds, "caodigo"), 1);
}

TEST_F(GooseTest, FarObstacleMeansNoCoinAndABumpLater) {
    auto* g = Goose(6, 10, kUp);
    auto* far = Goose(22, 10, kLeft);
    g->StartMoving();
    // The obstacle is 16 rows ahead, far beyond the 1.5 cells of the running probe, so the look at
    // the tap has to reach across the board.
    EXPECT_FALSE(g->IsFinish());
    EXPECT_EQ(Level().Coin(), 0);
    RunUntil([&] { return !g->IsMoving(); });
    EXPECT_EQ(Cell(g).row, 20);
    EXPECT_EQ(far->struck, 1);
}

TEST_F(GooseTest, GooseOnTheTrackIgnoresAStrike) {
    auto* g = Goose(15, 15, kRight);
    auto* other = Goose(5, 6, kUp);
    g->StartMoving();
    RunUntil([&] { return g->Runner() != nullptr; });
    // Drops the sounds of the run, so that a strike sound would be the sole entry.
    sounds.clear();
    g->BeHit(other);
    EXPECT_NE(g->Runner(), nullptr);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(GooseTest, PausedLevelHoldsRunningGeeseAndTheTrack) {
    auto* a = Goose(15, 15, kRight);
    auto* b = Goose(15, 5, kDown);
    Goose(25, 25, kUp);
    a->StartMoving();
    // One goose is on the track and the other still on the board when the pause begins, which
    // covers both kinds of movement.
    RunUntil([&] { return a->Runner() != nullptr; });
    b->StartMoving();
    Frame();
    Level().setIsPause(true);
    const Vec3 pa = a->transform().position(), pb = b->transform().position();
    Frames(30);
    EXPECT_EQ(a->transform().position(), pa);
    EXPECT_EQ(b->transform().position(), pb);
    Level().setIsPause(false);
    Frame();
    EXPECT_NE(a->transform().position(), pa);
    EXPECT_NE(b->transform().position(), pb);
}

TEST_F(GooseTest, PlayCircleEdge) {
    auto* g = Goose(15, 15, kUp);
    // The circle's radius is 12. At 8.5, 8.5 the distance from the centre is about 12.02, just
    // outside; at 8.4, 8.4 it is about 11.88, just inside.
    g->transform().setPosition({8.5f, 0.f, 8.5f});
    EXPECT_FALSE(g->IsVisibleOnScreen());
    g->transform().setPosition({8.4f, 0.f, 8.4f});
    EXPECT_TRUE(g->IsVisibleOnScreen());
}

TEST_F(GooseTest, GoosePastThePlayCircleIsCountedOutOnceAndStillTakenByTheTrack) {
    Start({{1, 5}});
    // At x 9.5 a circle of radius 12 ends at z of about 7.3.
    auto* g = Goose(15, 24, kUp);  // x = 9.5: out of the circle before the probe meets the top edge
    auto* sw = Goose(5, 6, kUp, 2, 0);
    Goose(5, 8, kUp);
    LoadCovers();
    // Remembered before the run because the last check compares against it: one step flips the
    // switch, while a second would flip it back and go unnoticed as equal.
    const bool switchOpen = sw->Addition()->CanClick();
    engine::Ref<engine::GameObject> ref(g->gameObject());
    engine::LogCapture log;
    g->StartMoving();
    RunUntil([&] { return g->IsOut(); });
    EXPECT_TRUE(g->IsOut());
    EXPECT_TRUE(log.Contains("Object moved out of screen == " + g->Index()));
    EXPECT_EQ(Level().MovableList().size(), 2u);
    // The frame limit matters here: the track has to take the goose soon after it has left the
    // circle.
    RunUntil([&] { return g->Runner() != nullptr; }, 30);
    ASSERT_NE(g->Runner(), nullptr) << "the track did not take the goose past the circle";
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                            [](const auto& l) { return l.text.rfind("startPoint == ", 0) == 0; }));
    Frames(40);  // past the half second after it left: the track carries it, nobody recycles it there
    ASSERT_FALSE(Gone(ref));
    EXPECT_NE(g->Runner(), nullptr);
    RunUntil([&] { return Gone(ref); });
    EXPECT_TRUE(Gone(ref)) << "recycled at the track's end";
    // Counted out once: one cloud step and one combo; the cover steps as for any goose the track takes.
    EXPECT_EQ(cloudCounts, (std::vector<std::pair<int32_t, int32_t>>{{1, 4}}));
    EXPECT_EQ(Level().ComboCount(), 1);
    EXPECT_EQ(Level().MovableList().size(), 2u);
    EXPECT_NE(sw->Addition()->CanClick(), switchOpen);
}

// A turned board's geese run at the track's corners. Sized for the turned board, the track lies inside the
// play circle, so the track takes a goose heading for its corner before the circle does; at full size the
// goose leaves through the circle first.
class TurnedBoardTrackTest : public GooseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TurnedBoardTrackTest, TrackTakesTheGooseHeadingForItsCornerOnlyWhenSizedForTheBoard) {
    const bool fitted = GetParam();
    const float fullCorner = race->FarthestCorner();
    // Without this the full-size case proves nothing, since the corners must lie outside the
    // circle of radius 12. Corners at 10.5, 10.5 are about 14.8 away.
    ASSERT_GT(fullCorner, 12.f);
    board->transform().setLocalEulerAngles({0.f, 45.f, 0.f});
    board->transform().setLocalScale({0.9f, 1.f, 0.9f});
    // Comes after the board has been turned and scaled, since the fit is worked out from the board
    // as it stands.
    race->FitToBoard(fitted);
    if (fitted) {
        EXPECT_LT(race->FarthestCorner(), 12.f);
        for (const auto& p : race->racePoints) {
            const Vec3 at = p->transform().position();
            if (p->IsLoopPoint()) EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), 12.f);
        }
    } else {
        EXPECT_FLOAT_EQ(race->FarthestCorner(), fullCorner);
    }
    // Facing board +z, half a cell off the board's diagonal: on the turned board it runs at the corner of
    // world +x and +z.
    auto* g = Goose(17, 15, kUp);
    Goose(13, 13, kDown);  // keeps the level going
    g->StartMoving();
    RunUntil([&] { return g->Runner() != nullptr || g->IsOut(); });
    // The two outcomes exclude each other: with the fitted track the goose gets its Runner while
    // still inside the circle, and with the full-size one it is out while it has none.
    EXPECT_EQ(g->Runner() != nullptr, fitted);
    EXPECT_EQ(g->IsOut(), !fitted);

    // The size is taken from the track's own each time: fitting again does not shrink it further, and back
    // on an unturned board it is whole again.
    const float corner = race->FarthestCorner();
    race->FitToBoard(fitted);
    EXPECT_FLOAT_EQ(race->FarthestCorner(), corner);
    race->FitToBoard(false);
    EXPECT_FLOAT_EQ(race->FarthestCorner(), fullCorner);
    EXPECT_FLOAT_EQ(race->GroundFit(), 1.f);
}

// The name generator labels the two cases in the test output, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(TrackSize, TurnedBoardTrackTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SizedForTheBoard" : "FullSize"; });

TEST_F(GooseTest, CoverRefusesTheTapWithItsToast) {
    // The last two arguments choose the cover and its count: 1 is an eggshell, here with 2 leaves
    // to go, and 2 is a switch, here closed at 1.
    auto* egg = Goose(10, 10, kUp, 1, 2);
    auto* sw = Goose(10, 14, kUp, 2, 1);
    Goose(5, 20, kUp);
    LoadCovers();
    ASSERT_NE(egg->Addition(), nullptr);
    ASSERT_NE(sw->Addition(), nullptr);
    // The eggshell hides the goose inside it; the switch leaves its goose in view.
    EXPECT_FALSE(egg->skinMr->activeSelf());
    EXPECT_TRUE(sw->skinMr->activeSelf());
    EXPECT_FALSE(egg->CanOperation());
    egg->StartMoving();
    sw->StartMoving();
    EXPECT_EQ(toasts, (std::vector<std::string>{game::Constant::ATEggshellTip, game::Constant::ATSwitchTip}));
    EXPECT_FALSE(egg->IsMoving());
    EXPECT_FALSE(sw->IsMoving());
    EXPECT_EQ(egg->Addition()->gameObject()->name(), "Addition");
}

TEST_F(GooseTest, EggshellOpensAfterItsCountAndSwitchFlipsWithEachGoose) {
    auto* egg = Goose(10, 10, kUp, 1, 2);
    auto* sw = Goose(10, 14, kUp, 2, 1);
    auto* a = Goose(15, 15, kRight);
    auto* b = Goose(16, 15, kRight);
    LoadCovers();
    a->StartMoving();
    RunUntil([&] { return a->Runner() != nullptr; });
    // The first goose to reach the track steps both covers once: the eggshell goes from 2 to 1 and
    // the switch from closed to open. The second one breaks the shell and closes the switch again.
    EXPECT_EQ(egg->Addition()->val(), 1);
    EXPECT_TRUE(sw->Addition()->CanClick());
    EXPECT_EQ(Count(sounds, "yezi"), 1);
    b->StartMoving();
    RunUntil([&] { return b->Runner() != nullptr; });
    EXPECT_FALSE(sw->Addition()->CanClick());
    EXPECT_TRUE(egg->Addition()->CanClick());
    EXPECT_EQ(Count(sounds, "danke"), 1);
    Frames(15);  // the goose shows 0.2 s later
    EXPECT_TRUE(egg->skinMr->activeSelf());
    Frames(40);  // the shell is gone when "Crack4" ends
    EXPECT_TRUE(egg->skinMr->activeSelf());
    EXPECT_EQ(egg->Addition(), nullptr);
    egg->StartMoving();
    EXPECT_TRUE(egg->IsMoving());
}

TEST_F(GooseTest, CloudBlocksTapsUntilItsCountReachesZero) {
    Start({{game::GridData::Ins().GetIndex(10, 10), 2}});
    auto* under = Goose(10, 10, kUp);
    auto* a = Goose(15, 15, kRight);
    auto* b = Goose(16, 15, kRight);
    // Parented to the board and hung 3 units above the goose, so under the overhead camera the
    // cloud lies between the pointer and the goose.
    engine::GameObject* cloudObj = engine::Instantiate(LoadTemplate("Assets/3dEffect/Cloud.json"), board, true);
    cloudObj->transform().setPosition(under->transform().position() + Vec3(0.f, 3.f, 0.f));
    auto* cloud = cloudObj->GetComponent<game::Cloud>();
    cloud->UpdateCount(2);
    // Passes the level's count on to this cloud. It has to be in place before the first goose
    // leaves, or that step is lost; the index is ignored because there is one cloud.
    game::LevelHooks::updateCloudCount = [cloud](int32_t, int32_t c) { cloud->UpdateCount(c); };
    auto* cam = OverheadCamera();
    auto* input = cam->gameObject()->AddComponent<game::InputController>();
    auto tapUnder = [&] {
        // Aims at the goose itself and goes through the real input path, as calling StartMoving
        // directly would get round the cloud.
        PointAt(cam, under->transform().position() + Vec3(0.f, 1.f, 0.f));
        input->TouchUpdate();
    };
    tapUnder();
    EXPECT_FALSE(under->IsMoving());
    a->StartMoving();
    RunUntil([&] { return a->Runner() != nullptr; });
    EXPECT_EQ(cloud->count(), 1);
    tapUnder();
    EXPECT_FALSE(under->IsMoving());
    b->StartMoving();
    RunUntil([&] { return b->Runner() != nullptr; });
    EXPECT_EQ(cloud->count(), 0);
    Frames(2 * 60);  // dissolved
    tapUnder();
    EXPECT_TRUE(under->IsMoving());
}

TEST_F(GooseTest, LastGooseGoneWinsTheLevel) {
    // No bystander here: these two are the whole board, so the second one to leave ends the level.
    auto* a = Goose(15, 15, kRight);
    auto* b = Goose(16, 15, kRight);
    a->StartMoving();
    b->StartMoving();
    RunUntil([&] { return Level().GameState() == 1; });
    EXPECT_EQ(Level().GameState(), 1);
    EXPECT_TRUE(Level().IsPause());
    EXPECT_EQ(Count(sounds, "winNew"), 1);
    EXPECT_EQ(Level().Coin(), 2);
}


TEST_F(GooseTest, FollowMoveTakesTheLineBehind) {
    SetPublic({{"followSwitch", 1}});
    auto* front = Goose(15, 10, kUp);
    auto* mid = Goose(13, 10, kUp);
    auto* back = Goose(11, 10, kUp);
    Goose(5, 20, kUp);
    // One tap on the front goose starts the line behind it, at rows 13 and 11 of the same column
    // and facing the same way. All three count as free and pay, although each of the rear two had
    // a goose standing before it.
    front->StartMoving();
    EXPECT_TRUE(mid->IsMoving());
    EXPECT_TRUE(back->IsMoving());
    EXPECT_TRUE(mid->IsFinish());
    EXPECT_TRUE(back->IsFinish());
    EXPECT_EQ(front->FollowMoveFace(), static_cast<int32_t>(MoveableFaceType::up));
    EXPECT_EQ(Level().Coin(), 3);
    RunUntil([&] { return back->Runner() != nullptr; });
    EXPECT_NE(front->Runner(), nullptr);
    EXPECT_NE(mid->Runner(), nullptr);
    EXPECT_NE(back->Runner(), nullptr);
}

TEST_F(GooseTest, WithoutTheFollowSwitchOnlyTheFrontGooseLeaves) {
    auto* front = Goose(15, 10, kUp);
    auto* mid = Goose(13, 10, kUp);
    Goose(5, 20, kUp);
    front->StartMoving();
    EXPECT_FALSE(mid->IsMoving());
    EXPECT_EQ(Level().Coin(), 1);
}

TEST_F(GooseTest, MiddleGooseTakesTheRestOnlyWithAFreeWay) {
    SetPublic({{"followSwitch", 1}});
    auto* front = Goose(15, 10, kUp);
    auto* mid = Goose(13, 10, kUp);
    auto* back = Goose(11, 10, kUp);
    Goose(5, 20, kUp);
    mid->StartMoving();
    EXPECT_FALSE(back->IsMoving());
    RunUntil([&] { return !mid->IsMoving(); });
    // The front goose stands on row 15, and a bumped goose ends two rows short, which is row 13
    // where it began. A blocked leader takes nobody along, so the goose behind is never started.
    EXPECT_EQ(Cell(mid).row, 13);
    EXPECT_EQ(front->struck, 1);
    EXPECT_EQ(Level().Coin(), 0);
}

TEST_F(GooseTest, CoveredGooseInTheLineStopsTheGeeseBehindIt) {
    SetPublic({{"followSwitch", 1}});
    auto* front = Goose(15, 10, kUp);
    auto* covered = Goose(13, 10, kUp, 2, 1);
    auto* back = Goose(11, 10, kUp);
    Goose(5, 20, kUp);
    LoadCovers();
    front->StartMoving();
    EXPECT_EQ(toasts, (std::vector<std::string>{game::Constant::ATSwitchTip}));
    EXPECT_FALSE(covered->IsMoving());
    // The covered goose answers the follow move as it would a tap, with its toast, and does not
    // join the line. The goose behind it is still started, but without the finish mark, and bumps
    // into it.
    EXPECT_EQ(covered->FollowMoveFace(), 0);
    EXPECT_TRUE(back->IsMoving());
    EXPECT_FALSE(back->IsFinish());
    RunUntil([&] { return !back->IsMoving(); });
    EXPECT_EQ(back->Runner(), nullptr);
    EXPECT_EQ(Cell(back).row, 11);
    EXPECT_EQ(covered->struck, 1);
    EXPECT_EQ(Level().Coin(), 1);
}

TEST_F(GooseTest, FollowMoveUsesTheCellsTheGeeseStandOnNow) {
    SetPublic({{"followSwitch", 1}});
    auto* front = Goose(15, 10, kUp);
    auto* moved = Goose(13, 12, kUp);  // its layout cell is in another column
    Goose(5, 20, kUp);
    // The vec2 holds x and z, so its y goes into the z component. The goose now stands in column
    // 10, directly behind the front one, although it was laid out in column 12.
    const glm::vec2 c = game::GridData::Ins().GetWorldPosition(13, 10);
    moved->transform().setLocalPosition({c.x, 0.f, c.y});
    front->StartMoving();
    EXPECT_TRUE(moved->IsMoving());
    EXPECT_TRUE(moved->IsFinish());
}

TEST_F(GooseTest, RemovePropCarriesTheGooseAwayAndItComesBackVisible) {
    auto* egg = Goose(10, 10, kUp, 1, 3);
    Goose(5, 20, kUp);
    LoadCovers();
    EXPECT_FALSE(egg->skinMr->activeSelf());
    // Taken now because the object outlives the removal: the hook below stands in for the pool and
    // destroys nothing.
    engine::GameObject* skin = egg->skinMr.get();
    int returned = 0;
    game::LevelHooks::returnObject = [&](const std::string& tag, engine::GameObject* o) {
        EXPECT_EQ(tag, "animal_2001");
        EXPECT_EQ(o, egg->gameObject());
        ++returned;
    };
    Level().setCurPropType(game::PropType::Remove);
    egg->StartMoving();
    // The tap is used up by the prop: the goose is selected and outlined instead of running, and
    // its closed eggshell does not prevent this.
    EXPECT_EQ(propSelects.back(), true);
    EXPECT_FALSE(egg->IsMoving());
    EXPECT_FLOAT_EQ(egg->OutlineWidth(), 2.f);
    Frames(2);
    EXPECT_EQ(returned, 1);
    // The skin was hidden by the eggshell. It has to be switched on again before the goose goes
    // back, or its next use would begin invisible.
    EXPECT_TRUE(skin->activeSelf());
    EXPECT_EQ(egg->Addition(), nullptr);
    EXPECT_EQ(Level().Coin(), 1);
}

TEST_F(GooseTest, HintNudgeCutShortPutsTheGooseBack) {
    auto* g = Goose(15, 15, kUp);
    const Vec3 home = BoardPos(g);
    g->PlayOpsTip();
    Frames(6);
    EXPECT_GT(BoardPos(g).z, home.z + 0.05f);
    g->RemoveOpsTip();
    // Compared exactly, without a tolerance: cutting the nudge short puts the stored position back
    // at once instead of easing toward it.
    EXPECT_EQ(BoardPos(g), home);
    EXPECT_FALSE(g->OutlineOn());
    // A full hint ends where it began.
    g->PlayOpsTip();
    Frames(60);
    EXPECT_NEAR(BoardPos(g).z, home.z, 1e-4f);
}

TEST_F(GooseTest, HalfTurnOnTheSpot) {
    auto* g = Goose(15, 15, kUp);
    g->TurnOut(false);
    // With false the new facing is there at once. With true, as below, the cell changes at once
    // and the facing is checked after some frames.
    EXPECT_EQ(g->Facing(), MoveableFaceType::down);
    EXPECT_EQ(Cell(g), (game::GridData::RowCol{15, 15}));
    // A long goose moves by its length so that it covers the same cells.
    auto* longGoose = Goose(10, 10, kUp, 0, 0, "animal_LongGoose", Kind(MovableType::LongGoose));
    longGoose->TurnOut(true);
    // Facing up from row 10 it covers rows 10 and 11. Turned round it starts from row 11 and
    // covers the same two.
    EXPECT_EQ(Cell(longGoose), (game::GridData::RowCol{11, 10}));
    Frames(20);
    EXPECT_EQ(longGoose->Facing(), MoveableFaceType::down);
}

TEST_F(GooseTest, LongGooseStrikesWithTheWiderDizziness) {
    auto* lg = Goose(10, 10, kUp, 0, 0, "animal_LongGoose", Kind(MovableType::LongGoose));
    Goose(16, 10, kLeft);
    Goose(5, 20, kUp);
    lg->StartMoving();
    RunUntil([&] { return !lg->IsMoving(); });
    EXPECT_EQ(vertigo, (std::vector<float>{2.f}));
    // It probes from its tail cell: the tail ends two cells short, the head right before the obstacle.
    EXPECT_EQ(Cell(lg).row, 14);
}

TEST_F(GooseTest, RecycleResetsTheGoose) {
    auto* g = Goose(15, 15, kRight);
    Goose(5, 6, kUp);
    g->StartMoving();
    Frame();
    // Cut off in the middle of a run, so that the moving flag, the finish mark, the coin count and
    // the stepped time have something to be reset from. A CoinCount left at 1 would carry this
    // run's coin into the next use.
    g->Recycle();
    EXPECT_FALSE(g->IsMoving());
    EXPECT_FALSE(g->IsFinish());
    EXPECT_EQ(g->CoinCount(), 0);
    EXPECT_EQ(g->FollowMoveFace(), 0);
    EXPECT_EQ(g->AccumulatedTime(), 0.f);
    EXPECT_EQ(g->Runner(), nullptr);
}

}  // namespace

namespace {

TEST_F(GooseTest, DebugRayShowsTheProbe) {
    auto* g = Goose(15, 15, kRight);
    g->showDebugRays = true;
    Frame();
    engine::Transform* ray = g->transform().Find("DebugRay");
    ASSERT_NE(ray, nullptr);
    const auto& pts = ray->gameObject()->GetComponent<engine::LineRenderer>()->positions();
    ASSERT_EQ(pts.size(), 2u);
    // The drawn line runs along +x for 1.5 units, the reach at which a running goose meets an
    // obstacle.
    EXPECT_NEAR(pts[1].x - pts[0].x, 1.5f, 1e-5f);
    g->showDebugRays = false;
    Frame();
    // Switching the flag off hides the child and does not destroy it, so the pointer found earlier
    // can still be read.
    EXPECT_FALSE(ray->gameObject()->activeSelf());
}

}  // namespace
