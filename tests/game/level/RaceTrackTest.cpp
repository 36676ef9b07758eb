/*
 * Checks how a piece that hits a board edge is routed round the race track and then stepped along
 * its points. BuildPath() starts on the edge line, follows the loop the shorter way to the exit
 * and appends the leave points; StartRacing() hands that path to a TargetPathRunner. The runner
 * tests set the step time with Frame() and make each step by calling UpdateMove() themselves.
 * WayMove is a component that moves its own object, so its test only runs frames and records the
 * callbacks.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/race/RaceContainer.h"
#include "game/level/race/TargetPathRunner.h"
#include "game/level/race/WayMove.h"

using engine::GameObject;
using engine::Vec3;
using game::RaceContainer;
using game::RacePoint;
using game::RacePointType;
using game::TargetPathRunner;

namespace {

// Eight loop points round a square of half-size 10, starting at the bottom middle and going clockwise
// seen from above: 0 (0,-10), 1 (-10,-10), 2 (-10,0), 3 (-10,10), 4 (0,10), 5 (10,10), 6 (10,0), 7 (10,-10).
const std::vector<Vec3> kLoop = {{0, 0.5f, -10}, {-10, 0.5f, -10}, {-10, 0.5f, 0}, {-10, 0.5f, 10},
                                 {0, 0.5f, 10},  {10, 0.5f, 10},   {10, 0.5f, 0}, {10, 0.5f, -10}};

class RaceTrackTest : public WorldTest {
protected:
    // Builds the track in code; the edges stand at z = 10 (1), x = 10 (2), z = -10 (3), x = -10 (4).
    RaceContainer* Track(int exitIndex, std::vector<Vec3> leave = {{0, 0.5f, -14}, {0, 0.5f, -30}}) {
        auto* root = GameObject::Create("RaceTrack");
        auto* con = GameObject::Create("path", root);
        for (size_t i = 0; i < kLoop.size(); ++i) {
            // The points become children in loop order, which is the order the path follows, so
            // the creation order matters.
            auto* p = GameObject::Create("p" + std::to_string(i), con);
            p->transform().setPosition(kLoop[i]);
            // An exitIndex that matches no point, such as -1, builds a loop without an exit.
            p->AddComponent<RacePoint>()->pointType =
                static_cast<int>(i) == exitIndex ? RacePointType::exit : RacePointType::edge1;
        }
        for (size_t i = 0; i < leave.size(); ++i) {
            auto* p = GameObject::Create("leave" + std::to_string(i), con);
            p->transform().setPosition(leave[i]);
            p->AddComponent<RacePoint>()->pointType = RacePointType::leave;
        }
        edges.clear();
        const Vec3 pos[4] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            auto* e = GameObject::Create("edge" + std::to_string(i + 1), root);
            e->transform().setPosition(pos[i]);
            edges.push_back(e);
        }
        auto* race = root->AddComponent<RaceContainer>();
        race->EdgeObj1 = edges[0];
        race->EdgeObj2 = edges[1];
        race->EdgeObj3 = edges[2];
        race->EdgeObj4 = edges[3];
        race->pathCon = con;
        // Collecting comes last, since it reads the children of pathCon and so needs that field
        // set and the points in place.
        race->CollectPoints();
        return race;
    }
    engine::RaycastHit Hit(int edge, const Vec3& point) {
        engine::RaycastHit h;
        // Edges are numbered from 1 here as in the container's fields, hence the minus one.
        h.gameObject = edges[static_cast<size_t>(edge - 1)];
        h.point = point;
        return h;
    }
    static std::vector<Vec3> Points(std::initializer_list<int> idx) {
        std::vector<Vec3> out;
        for (int i : idx) out.push_back(kLoop[static_cast<size_t>(i)]);
        return out;
    }
    static std::vector<Vec3> Concat(std::vector<Vec3> a, const std::vector<Vec3>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::vector<GameObject*> edges;
};

void ExpectPath(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
    // This ends only the helper when the sizes differ; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << "point " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-4f) << "point " << i;
    }
}

TEST_F(RaceTrackTest, StartPointSitsOnTheEdgeLineAcrossFromTheHit) {
    auto* race = Track(0);
    // The edge is moved off the loop's line so the sources can be told apart: x = 12 comes from
    // the edge, not from the hit's 11.6, z = 3.7 comes from the hit, and the height 0.5 is that of
    // the track points.
    edges[1]->transform().setPosition({12, 0, 0});
    auto path = race->BuildPath(Hit(2, {11.6f, 0.2f, 3.7f}));
    ExpectPath({path.front()}, {{12, 0.5f, 3.7f}});
    // Edge 1 runs across the other axis, so here x comes from the hit and z from the edge.
    path = race->BuildPath(Hit(1, {-3.f, 0.3f, 9.6f}));
    ExpectPath({path.front()}, {{-3.f, 0.5f, 10.f}});
}

TEST_F(RaceTrackTest, ShorterWayRoundToTheExitThenTheLeavePoints) {
    auto* race = Track(0);
    // On the segment 6 -> 7: forward is S, 7, 0 (17 long); backward S, 6 .. 0 (83 long).
    engine::LogCapture log;
    // Point 7 is 7 away from (10, -3) and the exit 10 further, 17 in all. The loop is 80 round, so
    // the other way is the longer one.
    const auto path = race->BuildPath(Hit(2, {9.6f, 0, -3}));
    ExpectPath(path, Concat(Concat({{10, 0.5f, -3}}, Points({7, 0})), {{0, 0.5f, -14}, {0, 0.5f, -30}}));
    EXPECT_TRUE(log.Contains("startPoint == (10.00, 0.50, -3.00) foundIdx1 == 6 foundIdx2 == 7"));
}

TEST_F(RaceTrackTest, BackwardWayWhenItIsShorter) {
    // Exit as the last loop point, hit on the segment 0 -> 1: backward is S, 0, 7.
    auto* race = Track(7, {});
    ExpectPath(race->BuildPath(Hit(3, {-4, 0, -9.6f})), Concat({{-4, 0.5f, -10}}, Points({0, 7})));
}

TEST_F(RaceTrackTest, EqualLengthsTakeTheBackwardWay) {
    // The start coincides with point 4, and from there the exit is four steps of 10 away in either
    // direction. The tie must go to the backward way.
    auto* race = Track(0, {});
    // Top middle lies on segment 3 -> 4 (ends included); both ways are 50 long.
    ExpectPath(race->BuildPath(Hit(1, {0, 0, 9.6f})), Concat({{0, 0.5f, 10}}, Points({3, 2, 1, 0})));
}

TEST_F(RaceTrackTest, ExitNextToTheHitGivesStartAndExitOnly) {
    // An empty leave list makes the path end at the exit, so only the loop part is compared.
    auto* race = Track(7, {});
    // Segment 6 -> 7 with the exit at 7: forward is S and the exit.
    ExpectPath(race->BuildPath(Hit(2, {9.6f, 0, -3})), Concat({{10, 0.5f, -3}}, Points({7})));
}

TEST_F(RaceTrackTest, NoQualifyingSegmentFallsBackToTheFirst) {
    auto* race = Track(0, {});
    engine::LogCapture log;
    // x = 50 lies beyond every loop segment, so the search ends without a match and the first
    // pair, 0 and 1, is used.
    const auto path = race->BuildPath(Hit(1, {50, 0, 9.6f}));
    EXPECT_TRUE(log.Contains("startPoint == (50.00, 0.50, 10.00) foundIdx1 == 0 foundIdx2 == 1"));
    // b = 0 is the exit itself: backward is S, 0 (the way round forward is longer).
    ExpectPath(path, Concat({{50, 0.5f, 10}}, Points({0})));
}

TEST_F(RaceTrackTest, TrackWithoutExitStillEnds) {
    // No point is marked as exit, so the walk round the loop must stop by itself. The path then
    // skips the loop, going from the start to the leave point, and one error is logged.
    auto* race = Track(-1, {{0, 0.5f, -30}});
    engine::LogCapture log;
    const auto path = race->BuildPath(Hit(1, {2, 0, 9.6f}));
    ExpectPath(path, {{2, 0.5f, 10}, {0, 0.5f, -30}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(RaceTrackTest, OnlyActivePointsAreCollected) {
    auto* race = Track(0);
    race->pathCon->transform().GetChild(3)->gameObject()->SetActive(false);
    // Collecting again must replace the old list: 8 + 2 - 1 = 9 points. Appending would give 19.
    race->CollectPoints();
    EXPECT_EQ(race->racePoints.size(), kLoop.size() + 2 - 1);
}

TEST_F(RaceTrackTest, StartRacingPutsThePieceOnTheStartPoint) {
    auto* race = Track(0);
    auto* goose = GameObject::Create("goose");
    goose->transform().setPosition({3, 0, 8});
    auto runner = race->StartRacing(goose, Hit(1, {3, 0, 9.6f}));
    ASSERT_TRUE(runner);
    // The piece is moved at once, from z = 8 and height 0 onto the path's first point, so the next
    // point to head for is index 1.
    EXPECT_EQ(goose->transform().position(), Vec3(3, 0.5f, 10));
    EXPECT_EQ(runner->CurrentWayPointIndex(), 1);
    // The length is the sum of the straight pieces: 5 for the 3-4-5 triangle, then 4.
    EXPECT_FLOAT_EQ(RaceContainer::GetPathLen({{0, 0, 0}, {3, 0, 4}, {3, 0, 0}}), 9.f);
}

class PathRunnerTest : public WorldTest {};

TEST_F(PathRunnerTest, StepsAtSpeedAndNeverPassesItsPoint) {
    auto* goose = GameObject::Create("goose");
    TargetPathRunner runner(goose, {{0, 0, 0}, {0, 0, 10}, {1, 0, 10}});
    // At 15 per second a step of 0.1 s covers 1.5. Frame() fixes the step time, and later
    // UpdateMove() calls reuse it until the next frame.
    runner.SetMoveSpeed(15);
    Frame(0.1f);
    runner.UpdateMove();
    EXPECT_NEAR(goose->transform().position().z, 1.5f, 1e-5f);
    // It faces where it goes.
    EXPECT_NEAR(goose->transform().forward().z, 1.f, 1e-5f);
    // Five more steps make six in all, 6 * 1.5 = 9, which leaves 1 to go.
    for (int i = 0; i < 5; ++i) runner.UpdateMove();
    EXPECT_NEAR(goose->transform().position().z, 9.f, 1e-4f);
    runner.UpdateMove();  // 1 left, less than a step: lands on the point
    EXPECT_EQ(goose->transform().position(), Vec3(0, 0, 10));
    runner.UpdateMove();  // reached: heads for the next point
    EXPECT_EQ(runner.CurrentWayPointIndex(), 2);
    EXPECT_EQ(goose->transform().position(), Vec3(1, 0, 10));
    EXPECT_FALSE(runner.IsReachedEnd());
    // Landing on the last point does not end the run. The following call finds the point reached
    // and only then sets the end flag and stops.
    runner.UpdateMove();
    EXPECT_TRUE(runner.IsReachedEnd());
    EXPECT_FALSE(runner.IsMoving());
}

TEST_F(PathRunnerTest, NegativeSpeedTurnsWithoutMoving) {
    auto* goose = GameObject::Create("goose");
    TargetPathRunner runner(goose, {{0, 0, 0}, {5, 0, 0}});
    // A negative speed is held at 0, so the runner cannot go backwards, yet it still turns the
    // piece towards its next point.
    runner.SetMoveSpeed(-3);
    EXPECT_EQ(runner.MoveSpeed(), 0.f);
    Frame(0.1f);
    runner.UpdateMove();
    EXPECT_EQ(goose->transform().position(), Vec3(0, 0, 0));
    EXPECT_NEAR(goose->transform().forward().x, 1.f, 1e-5f);
}

TEST_F(PathRunnerTest, BadPointsWarnAndStopWithoutReachingTheEnd) {
    auto* goose = GameObject::Create("goose");
    engine::LogCapture log;
    // The runner heads for index 1 even when there is only one point. It warns and stops, and
    // IsReachedEnd() stays false so that a broken path is not taken for a finished one.
    TargetPathRunner single(goose, {{1, 0, 1}});
    Frame(0.1f);
    single.UpdateMove();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WayMove: 路径点 1 无效！"));
    EXPECT_FALSE(single.IsMoving());
    EXPECT_FALSE(single.IsReachedEnd());

    // An empty list has its own warning and stops the runner in the same way.
    TargetPathRunner none(goose, {});
    none.UpdateMove();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WayMove: 没有设置路径点！"));
    EXPECT_FALSE(none.IsMoving());
}

TEST_F(PathRunnerTest, LoopStartsOverAndResetGoesBackToTheStart) {
    auto* goose = GameObject::Create("goose");
    TargetPathRunner runner(goose, {{0, 0, 0}, {0, 0, 0.05f}});
    // The last point is only 0.05 away, which counts as reached, so looping shows after a single
    // update.
    runner.SetLoop(true);
    Frame(0.1f);
    runner.UpdateMove();  // point 1 is within reach: past the last, back to index 0 in the same step
    EXPECT_EQ(runner.CurrentWayPointIndex(), 0);
    EXPECT_EQ(goose->transform().position(), Vec3(0, 0, 0));
    EXPECT_FALSE(runner.IsReachedEnd());
    // Reset aims at index 1 again and not at 0, because the piece starts on point 0.
    runner.ResetToStart();
    EXPECT_EQ(runner.CurrentWayPointIndex(), 1);
    runner.SetWayPoints({});
    EXPECT_TRUE(runner.WayPoints().empty());
}

TEST_F(PathRunnerTest, GoneTargetIsLeftAlone) {
    auto* goose = GameObject::Create("goose");
    TargetPathRunner runner(goose, {{0, 0, 0}, {0, 0, 5}});
    // The runner outlives its target here. UpdateMove() must notice that and return without
    // touching it, leaving the moving flag as it was.
    engine::DestroyImmediate(goose);
    Frame(0.1f);
    runner.UpdateMove();
    EXPECT_TRUE(runner.IsMoving());
}

// Overrides both callbacks to keep a record, because the frames drive the movement and the test
// has no step of its own to check after.
class RecordingWayMove : public game::WayMove {
public:
    std::vector<int> reached;
    int ends = 0;
    void OnReachedWayPoint(int32_t i) override { reached.push_back(i); }
    void OnReachedEnd() override { ++ends; }
};

TEST_F(PathRunnerTest, WayMoveRunsThroughItsPointsAndReportsThem) {
    auto* obj = GameObject::Create("mover");
    auto* way = obj->AddComponent<RecordingWayMove>();
    way->wayPoints = {{0, 0, 0}, {0, 0, 1}};
    way->loop = false;
    way->moveSpeed = 10.f;
    Frame(0.05f);  // starts: already on point 0, heads for 1
    EXPECT_TRUE(way->isMoving);
    EXPECT_EQ(way->currentWayPointIndex, 1);
    // At speed 10 a frame of 0.05 s covers 0.5, so the distance of 1 needs two full steps, and
    // three frames are enough to get there.
    Frames(3, 0.05f);
    EXPECT_GT(obj->transform().position().z, 0.9f);
    // The extra frames let the end be noticed, and they would also expose an end reported more
    // than once.
    Frames(3, 0.05f);
    EXPECT_TRUE(way->isReachedEnd);
    EXPECT_EQ(way->ends, 1);
}

}  // namespace
