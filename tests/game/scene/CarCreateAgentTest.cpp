/*
 * Checks a component that takes its children as control points and draws a curve through a line
 * renderer, 20 points per child. Most cases build a track, run a frame and read positions back
 * from the line, while the last one calls the static curve functions directly. Expected positions
 * are world positions worked out by hand from the Bezier formula.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "game/foundation/scene/CarCreateAgent.h"

using engine::Vec3;
using game::CarCreateAgent;

namespace {

// Allows an error of 0.0001 per axis, since curve points are sums of rounded products.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class CarCreateAgentTest : public WorldTest {
protected:
    CarCreateAgent* Make(const std::vector<Vec3>& points) {
        auto* root = engine::GameObject::Create("track");
        // The root stands away from the origin on purpose: a mix-up of local and world positions
        // would shift the results by 100 along x.
        root->transform().setPosition(Vec3(100, 0, 0));
        for (const auto& p : points) {
            auto* c = engine::GameObject::Create("p", root);
            // Set after parenting and in world space, so the given points are not affected by the
            // root's offset.
            c->transform().setPosition(p);
        }
        return root->AddComponent<CarCreateAgent>();
    }
};

}  // namespace

TEST_F(CarCreateAgentTest, TwoChildrenDrawAStraightSegmentOfFortyPoints) {
    auto* agent = Make({Vec3(0, 0, 0), Vec3(40, 0, 0)});
    Frame();
    auto* line = agent->lineRenderer();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 40);
    // Point i is taken at t = (i + 1) / 40, so the line starts one step in and not on the first
    // child: index 0 gives x = 1, index 19 gives 20 and index 39 ends on the last child at 40.
    ExpectNear(line->GetPosition(0), Vec3(1, 0, 0));
    ExpectNear(line->GetPosition(19), Vec3(20, 0, 0));
    ExpectNear(line->GetPosition(39), Vec3(40, 0, 0));
    EXPECT_EQ(agent->pointCount, 2);
}

TEST_F(CarCreateAgentTest, CurveFollowsItsChildrenEveryFrame) {
    auto* agent = Make({Vec3(0, 0, 0), Vec3(10, 10, 0), Vec3(20, 0, 0)});
    Frame();
    auto* line = agent->lineRenderer();
    ASSERT_EQ(line->positionCount(), 60);
    // Index 29 of 60 is t = 30/60. The weights are 1/4, 1/2 and 1/4, so x = 0.5 * 10 + 0.25 * 20 =
    // 10 and y = 0.5 * 10 = 5.
    ExpectNear(line->GetPosition(29), Vec3(10, 5, 0));  // t = 1/2 of a quadratic curve
    ExpectNear(line->GetPosition(59), Vec3(20, 0, 0));
    // Moves the last control point, which the curve's final point coincides with at t = 1.
    agent->transform().GetChild(2)->gameObject()->transform().setPosition(Vec3(20, 0, 20));
    Frame();
    ExpectNear(line->GetPosition(59), Vec3(20, 0, 20));
}

TEST_F(CarCreateAgentTest, NoChildrenDrawsNothingAndAnExistingLineIsUsed) {
    auto* root = engine::GameObject::Create("track");
    auto* own = root->AddComponent<engine::LineRenderer>();
    auto* agent = root->AddComponent<CarCreateAgent>();
    Frame();
    // The renderer was added before the agent, which must pick it up and not add a second one.
    EXPECT_EQ(agent->lineRenderer(), own);
    EXPECT_EQ(own->positionCount(), 0);
}

TEST_F(CarCreateAgentTest, DrawLineAddsALocallyAlignedRenderer) {
    auto* root = engine::GameObject::Create("track");
    engine::GameObject::Create("a", root);
    // With the root inactive and no frame run, the renderer and its points can come only from the
    // direct DrawLine call.
    root->SetActive(false);
    auto* agent = root->AddComponent<CarCreateAgent>();
    agent->DrawLine();
    ASSERT_NE(agent->lineRenderer(), nullptr);
    EXPECT_EQ(agent->lineRenderer()->alignment(), engine::LineAlignment::TransformZ);
    EXPECT_EQ(agent->lineRenderer()->positionCount(), 20);
}

TEST_F(CarCreateAgentTest, CurveArithmetic) {
    const struct {
        // k outside 0..n gives 0. 33 over 16 still fits in 32 bits, while 40 over 20 is about
        // 137.8 billion and is held at INT32_MAX, as is the far larger 1000 over 500.
        int n, k, c;
    } cases[] = {{0, 0, 1}, {4, 0, 1}, {4, 2, 6}, {5, 5, 1}, {10, 3, 120}, {3, 4, 0}, {3, -1, 0},
                 {33, 16, 1166803110}, {40, 20, INT32_MAX}, {1000, 500, INT32_MAX}};
    for (const auto& c : cases) EXPECT_EQ(CarCreateAgent::Combination(c.n, c.k), c.c) << c.n << " " << c.k;

    // The powers of t and 1 - t add up to 3, so the result is 0.5^3 = 0.125 with no binomial
    // factor.
    EXPECT_FLOAT_EQ(CarCreateAgent::Progress(0.5f, 3, 1), 0.125f);
    // At t = 0 the zeroth power must count as 1, or the curve would lose its first point's weight.
    EXPECT_FLOAT_EQ(CarCreateAgent::Progress(0.f, 2, 0), 1.f);

    engine::LogCapture log;
    ExpectNear(CarCreateAgent::PathAlgorithmFunction(0.5f, nullptr), Vec3(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "path sample is null!"));
    const std::vector<Vec3> one{Vec3(3, 4, 5)};
    // A single point is returned unchanged whatever t is.
    ExpectNear(CarCreateAgent::PathAlgorithmFunction(0.7f, &one), Vec3(3, 4, 5));
    const std::vector<Vec3> two{Vec3(0), Vec3(8, 0, 0)};
    // The second of two points has weight t, so 0.25 * 8 = 2. An index past the end contributes
    // zero, as the next line checks.
    ExpectNear(CarCreateAgent::ItemPosition(0.25f, two, 1), Vec3(2, 0, 0));
    ExpectNear(CarCreateAgent::ItemPosition(0.25f, two, 5), Vec3(0));
}
