/*
 * Checks the camera's projection maths, its frustum planes, the choice of main camera and ray hits
 * on planes. Parameterised tests run the same checks over several poses, mostly by sending a
 * screen point with a depth into the world and back. The other tests use hand-worked numbers for
 * one pose. Expected pixels rest on the 750 by 1334 screen set by the fixture, so a test that
 * resizes the screen changes the aspect for the lines after it.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/camera/Frustum.h"
#include "engine/camera/Plane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

using namespace engine;

namespace {

class CameraTest : public WorldTest {
protected:
    // The base SetUp runs first, then the screen gets a fixed size. Its centre, (375, 667), is the
    // number the centring checks below expect, so changing the size here breaks them.
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(750, 1334);
    }
    // The new object has no parent, so the local position and angles given here are also its world
    // pose.
    Camera* MakeCamera(Vec3 pos, Vec3 euler, const std::string& name = "cam") {
        GameObject* go = GameObject::Create(name);
        go->transform().setLocalPosition(pos);
        go->transform().setLocalEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct PoseCase {
    const char* name;
    Vec3 position;
    Vec3 euler;
    bool orthographic;
};

// Joins the fixture with the parameter interface, so a TEST_P body runs once for each pose in the
// list further down and reads its pose through GetParam().
class CameraPoseTest : public CameraTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CameraPoseTest, ScreenToWorldAndBackRoundTrips) {
    Camera* cam = MakeCamera(GetParam().position, GetParam().euler);
    cam->orthographic = GetParam().orthographic;
    // The third component is a depth, not a pixel. The last point lies outside the 750 by 1334
    // screen on purpose: the conversion must extrapolate there, since clamping to the edges would
    // spoil the round trip.
    for (Vec3 s : {Vec3(0, 0, 5), Vec3(375, 667, 50), Vec3(700, 100, 115), Vec3(-50, 1500, 2)}) {
        Vec3 w = cam->ScreenToWorldPoint(s);
        ExpectNear(cam->WorldToScreenPoint(w), s, 0.01f);
    }
}

TEST_P(CameraPoseTest, PointToTheCameraRightHasLargerScreenX) {
    Camera* cam = MakeCamera(GetParam().position, GetParam().euler);
    cam->orthographic = GetParam().orthographic;
    // Built from the camera's own forward axis, so the point must land in the middle of the screen
    // whatever the pose.
    Vec3 ahead = cam->transform().position() + cam->transform().forward() * 10.f;
    Vec3 centre = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 375.f, 1e-2f);
    EXPECT_NEAR(centre.y, 667.f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.f, 1e-3f) << "z is the depth along forward";
    EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().right()).x, centre.x);
    EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().up()).y, centre.y);
}

TEST_P(CameraPoseTest, RayThroughProjectedPointPassesThroughIt) {
    Camera* cam = MakeCamera(GetParam().position, GetParam().euler);
    cam->orthographic = GetParam().orthographic;
    Vec3 p = cam->ScreenToWorldPoint({600, 300, 40});
    // Vec2 drops the depth, so the ray knows just the pixel. The point has to be found again
    // somewhere along the ray.
    Ray ray = cam->ScreenPointToRay(Vec2(cam->WorldToScreenPoint(p)));
    Vec3 toP = p - ray.origin;
    // The dot product gives the distance along the ray to the spot nearest p. It is measured from
    // the near plane, not from the camera, so it is not the depth of 40 used above.
    float along = glm::dot(toP, ray.direction);
    ExpectNear(ray.GetPoint(along), p, 1e-2f);
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-3f) << "rays start on the near plane";
}

TEST_P(CameraPoseTest, MatricesAgreeWithWorldToScreen) {
    Camera* cam = MakeCamera(GetParam().position, GetParam().euler);
    cam->orthographic = GetParam().orthographic;
    Vec3 p = cam->ScreenToWorldPoint({200, 900, 30});
    Vec4 clip = cam->viewProjectionMatrix() * Vec4(p, 1.f);
    Vec3 ndc = Vec3(clip) / clip.w;
    // Maps the -1 to 1 range back to pixels by hand. Pixel 200 of 750 is -0.467 there, and (-0.467
    // + 1) * 0.5 * 750 gives 200 again.
    EXPECT_NEAR((ndc.x + 1.f) * 0.5f * 750.f, 200.f, 0.05f);
    EXPECT_NEAR((ndc.y + 1.f) * 0.5f * 1334.f, 900.f, 0.05f);
    ExpectNear(Vec3(cam->worldToCameraMatrix() * Vec4(p, 1.f)), cam->WorldToCameraPoint(p));
    // Depth in front of the camera is positive in camera space, so a z of 30 comes back as 30 and
    // not as -30.
    EXPECT_NEAR(cam->WorldToCameraPoint(p).z, 30.f, 1e-3f);
}

// The lambda turns the name field into the test name suffix. GoogleTest wants these unique and
// without spaces, hence the underscores.
INSTANTIATE_TEST_SUITE_P(Poses, CameraPoseTest,
                         ::testing::Values(PoseCase{"identity", {0, 0, 0}, {0, 0, 0}, false},
                                           PoseCase{"straight_down", {0, 115, 0}, {90, 0, 0}, false},
                                           PoseCase{"challenge", {-2.7f, 120, -20.77f}, {80, 8, 0}, false},
                                           PoseCase{"rolled", {3, 4, 5}, {10, 200, 30}, false},
                                           PoseCase{"ortho_down", {0, 50, 0}, {90, 0, 0}, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CameraTest, StraightDownViewPutsWorldXRightAndZUp) {
    Camera* cam = MakeCamera({0, 115, 0}, {90, 0, 0});
    // The camera hangs 115 above the world origin and looks at it, so the origin is in the centre
    // column at depth 115.
    Vec3 origin = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 375.f, 1e-2f);
    EXPECT_NEAR(origin.z, 115.f, 1e-3f);
    EXPECT_GT(cam->WorldToScreenPoint({5, 0, 0}).x, origin.x);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 5}).y, origin.y);
}

TEST_F(CameraTest, FieldOfViewAndAspectScaleTheImage) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90.f;
    // At depth 10 a 90-degree view is 20 units tall: the top edge is y = 10.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10, 10}).y, 1334.f, 1e-2f);
    // Half the width at depth 10 is the half height times the aspect, 10 * 750 / 1334 = 5.62,
    // which is the right edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({10.f * 750.f / 1334.f, 0, 10}).x, 750.f, 1e-2f);
    // Resized after the camera was made: the aspect must follow the current screen instead of a
    // value kept from creation. With a square screen the right edge at depth 10 moves out to x =
    // 10.
    Screen::SetSize(1000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
    EXPECT_NEAR(cam->WorldToScreenPoint({10, 0, 10}).x, 1000.f, 1e-2f);
    cam->orthographic = true;
    cam->orthographicSize = 4.f;
    // The depth of 77 is arbitrary, because distance does not scale an orthographic image.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 4, 77}).y, 1000.f, 1e-2f) << "orthographic size is half the height";
}

TEST_F(CameraTest, DegenerateSettingsStayFinite) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Zero angle, zero near distance and an empty screen each put a zero where a projection would
    // divide. The results need not be meaningful, but no infinity or NaN may come out.
    cam->fieldOfView = 0.f;
    cam->nearClipPlane = 0.f;
    Screen::SetSize(0, 0);
    Vec3 s = cam->WorldToScreenPoint({1, 1, 0});  // in the camera's own plane
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Ray ray = cam->ScreenPointToRay(Vec2(10, 10));
    EXPECT_TRUE(std::isfinite(ray.origin.x) && std::isfinite(ray.direction.z));
    Mat4 proj = cam->projectionMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(proj[c][r]));
}

TEST_F(CameraTest, FrustumPlanesTestBoxes) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Set before the planes are taken, so that the boxes around z = 100 and z = 150 meet a known
    // far plane.
    cam->farClipPlane = 100.f;
    auto planes = cam->CalculateFrustumPlanes();
    struct Case {
        const char* name;
        Bounds box;
        bool visible;
    };
    // The second Bounds argument is the full size, not the half size. The box at x = -5 with size
    // 2 ends at -4, outside the edge at -3.25, while the one at -3.5 reaches -2.5 and crosses it.
    const Case cases[] = {
        {"ahead", Bounds({0, 0, 10}, Vec3(1)), true},
        {"behind", Bounds({0, 0, -10}, Vec3(1)), false},
        {"far left", Bounds({-50, 0, 10}, Vec3(1)), false},
        {"above", Bounds({0, 50, 10}, Vec3(1)), false},
        {"beyond far", Bounds({0, 0, 150}, Vec3(1)), false},
        {"crossing far", Bounds({0, 0, 100}, Vec3(4)), true},
        {"crossing left edge", Bounds({-3.5f, 0, 10}, Vec3(2)), true},  // edge at x = -10 tan30 aspect = -3.25
        {"just left of it", Bounds({-5.f, 0, 10}, Vec3(2)), false},
        {"around camera", Bounds({0, 0, 0}, Vec3(10)), true},
        {"in front of near", Bounds({0, 0, 0.1f}, Vec3(0.1f)), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Frustum::TestPlanesAABB(planes, c.box), c.visible) << c.name;

    // A point on screen between near and far is inside every plane.
    Vec3 p = cam->ScreenToWorldPoint({10, 1300, 50});
    // A positive distance means inside, so the plane normals point into the frustum.
    for (const Plane& pl : planes) EXPECT_GT(pl.GetDistanceToPoint(p), 0.f);
}

TEST_F(CameraTest, FrustumFollowsTurnedCamera) {
    Camera* cam = MakeCamera({0, 115, 0}, {90, 0, 0});
    auto planes = cam->CalculateFrustumPlanes();
    EXPECT_TRUE(Frustum::TestPlanesAABB(planes, Bounds({0, 0, 0}, Vec3(1))));
    // This box is above the camera, hence behind it. The next one is beside the view: half the
    // width at depth 115 is about 37, and the box starts at 99.5.
    EXPECT_FALSE(Frustum::TestPlanesAABB(planes, Bounds({0, 200, 0}, Vec3(1))));
    EXPECT_FALSE(Frustum::TestPlanesAABB(planes, Bounds({100, 0, 0}, Vec3(1))));
}

TEST_F(CameraTest, MainPrefersTaggedThenFirstActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {}, "first");
    Camera* tagged = MakeCamera({}, {}, "tagged");
    Camera* second = MakeCamera({}, {}, "second");
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->setTag("MainCamera");
    // The tag outranks creation order, but a disabled camera loses that claim, as the next step
    // shows.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    tagged->setEnabled(true);
    // With first inactive, just tagged and second are listed. The negative depth moves second to
    // the front although it was created later.
    second->depth = -1.f;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], second) << "by depth";
    DestroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, PlaneRaycast) {
    // The arguments are a normal and a point on the plane. The normal is given with length 2 to
    // show that it gets scaled to 1.
    Plane ground(Vec3(0, 2, 0), Vec3(0, 1, 0));  // y = 1, normal normalised
    EXPECT_FLOAT_EQ(glm::length(ground.normal), 1.f);
    float enter = -1.f;
    EXPECT_TRUE(ground.Raycast(Ray({3, 11, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 10.f);
    EXPECT_TRUE(ground.Raycast(Ray({0, -4, 0}, {0, 1, 0}), enter)) << "from either side";
    EXPECT_FLOAT_EQ(enter, 5.f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    // Raycast writes the distance even when it returns false: from y = 5 going up, the plane at y
    // = 1 lies 4 behind.
    EXPECT_FLOAT_EQ(enter, -4.f) << "behind: negative distance";
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 0.f) << "parallel";
    // This form takes a normal and an offset, and both must be divided by the length 2. If the
    // normal alone were scaled, the plane would sit at y = 2 and the distance from y = 3 would be
    // 1.
    Plane scaled(Vec3(0, 2, 0), -2.f);  // 2y - 2 = 0: still y = 1
    EXPECT_FLOAT_EQ(scaled.GetDistanceToPoint({0, 3, 0}), 2.f);
    ExpectNear(scaled.ClosestPointOnPlane({4, 9, 4}), {4, 1, 4});
}

}  // namespace
