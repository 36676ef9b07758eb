/*
 * Places boxes and spheres in a fresh world and casts rays at them, with expected distances,
 * points and normals worked out by hand. The tests cover which collider wins, what can be hit at
 * all (state, layer, length, starting inside), and how parent and child transforms shape a
 * collider. Most casts follow a change directly with no frame in between, so queries must see the
 * current transforms and state.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class RaycastTest : public WorldTest {
protected:
    // pos is local to parent, and so is world space when there is none. A default box is one unit
    // wide, so its near face lies 0.5 before its centre. The returned collider belongs to its
    // object and dies with it.
    BoxCollider* Box(const std::string& name, Vec3 pos, Vec3 size = Vec3(1.f), GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().setLocalPosition(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Turns a miss into "none", so a failed check prints names and a miss needs no separate test.
    static std::string HitName(const std::optional<RaycastHit>& h) { return h ? h->gameObject->name() : "none"; }
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
    Box("far", {0, 0, 10});
    auto* nearBox = Box("near", {0, 0, 5});
    // The direction has length 2 on purpose. The near face is at 5 - 0.5 = 4.5; a distance counted
    // in direction lengths would come out as 2.25.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearBox);
    EXPECT_EQ(hit->gameObject, nearBox->gameObject());
    EXPECT_EQ(hit->transform(), &nearBox->transform());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f) << "distance is in world units whatever the direction's length";
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
}

TEST_F(RaycastTest, RayFromInsideMissesThatBoxButHitsTheOneBehind) {
    Box("around", {0, 0, 0}, Vec3(4.f));
    Box("behind", {0, 0, 10});
    // The box covers -2 to 2 on each axis, so the ray starts inside it. Leaving through the face
    // at z = 2 does not count as a hit, in Raycast or in RaycastAll.
    auto hit = Physics::Raycast({0.5f, 0, 0}, {0, 0, 1});
    EXPECT_EQ(HitName(hit), "behind");
    auto all = Physics::RaycastAll({0.5f, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 1u);
    // From outside the same box is hit.
    EXPECT_EQ(HitName(Physics::Raycast({0.5f, 0, -5}, {0, 0, 1})), "around");
}

TEST_F(RaycastTest, RayFromInsideSphereMissesIt) {
    GameObject* s = GameObject::Create("sphere");
    s->AddComponent<SphereCollider>()->radius = 2.f;
    Box("behind", {0, 0, 10});
    // z = 1 lies inside the radius of 2, so the way out at z = 2 is not reported either.
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 1}, {0, 0, 1})), "behind");
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, -5}, {0, 0, 1})), "sphere");
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    GameObject* parent = GameObject::Create("parent");
    // Three boxes in a row at z = 5, 7 and 9: switching off the front one each time must reveal
    // the next.
    auto* child = Box("child", {0, 0, 5}, Vec3(1.f), parent);
    auto* own = Box("own", {0, 0, 7});
    Box("back", {0, 0, 9});

    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "child");
    child->setEnabled(false);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "own");
    own->gameObject()->SetActive(false);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "back");
    // Enabled again before its parent is switched off, so the miss that follows can only come from
    // the parent.
    child->setEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "back") << "an inactive parent hides its child";
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
    parent->SetActive(true);
    own->gameObject()->SetActive(true);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 3u);
}

TEST_F(RaycastTest, CollidersCreatedOnInactiveObjectsJoinWhenActivated) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // Moved and given its collider while inactive; activation must pick up both.
    hidden->transform().setLocalPosition({0, 0, 3});
    hidden->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    hidden->SetActive(true);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "hidden");
}

TEST_F(RaycastTest, DestroyedCollidersAreNotHit) {
    auto* a = Box("a", {0, 0, 3});
    Box("b", {0, 0, 6});
    // Takes effect at once, so the next cast already misses a.
    DestroyImmediate(a);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "b");
    GameObject* b = GameObject::Find("b");
    Destroy(b);
    // Destroy is checked only after a frame has run, unlike DestroyImmediate above.
    Frame();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// No frame runs in this test: each cast must see the move, the parent's move or the new size made
// just before it.
TEST_F(RaycastTest, MovedObjectIsHitAtItsNewPlaceAtOnce) {
    GameObject* root = GameObject::Create("root");
    auto* box = Box("box", {0, 0, 5}, Vec3(1.f), root);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->transform().setLocalPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(HitName(Physics::Raycast({3, 0, 0}, {0, 0, 1})), "box");
    root->transform().setLocalPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {0, 0, 1})) << "a moved parent moves the collider";
    EXPECT_EQ(HitName(Physics::Raycast({3, 10, 0}, {0, 0, 1})), "box");
    // The box is centred at z = 5 and now 4 deep, so its near face is at 5 - 2 = 3.
    box->size = Vec3(1, 1, 4);
    EXPECT_NEAR(Physics::Raycast({3, 10, 0}, {0, 0, 1})->distance, 3.f, 1e-5f) << "a resized box too";
}

// A board node rotated and scaled like a level: the box is placed by its full world transform.
struct PlacedCase {
    const char* name;
    // Parent and child values are local transforms, while the ray and the expected hit further
    // down are in world space.
    Vec3 parentEuler;
    Vec3 parentScale;
    Vec3 childPos;
    Vec3 childScale;
    Vec3 origin;
    Vec3 dir;
    float distance;
    Vec3 point;
    Vec3 normal;
};

// Inherits the Box helper and runs the one test body below once per PlacedCase.
class PlacedBoxTest : public RaycastTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedBoxTest, HitsTheTransformedBox) {
    const PlacedCase& c = GetParam();
    GameObject* level = GameObject::Create("level");
    level->transform().setLocalEulerAngles(c.parentEuler);
    level->transform().setLocalScale(c.parentScale);
    auto* box = Box("piece", c.childPos, Vec3(1.f), level);
    // The scale is set on the child itself, after placing it. Its local position is not affected,
    // as only the parent's scale stretches that.
    box->transform().setLocalScale(c.childScale);
    auto hit = Physics::Raycast(c.origin, c.dir);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    ExpectNear(hit->point, c.point);
    ExpectNear(hit->normal, c.normal);
}

// Half the diagonal of a unit square, about 0.7071. It serves both as the reach of a box turned by
// 45 degrees and as the components of its face normals.
const float kHalfDiag = std::sqrt(2.f) / 2.f;

// In the first case the face is met at z = 0.2 - 0.7071 = -0.5071, so from z = -5 the distance is
// 4.4929. In the third the top lies at y = 1, 9 below the origin at y = 10. In the last the
// parent's y scale of 3 lifts the top to 1.5, so the ray at 1.4 only just hits, at 5 - 0.25 =
// 4.75.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacedBoxTest,
    ::testing::Values(
        // Turned 45 degrees about y: a diamond whose face x - z = sqrt(1/2) meets the ray at x = 0.2.
        PlacedCase{"turned", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0.2f, 0, -5}, {0, 0, 1},
                   5.f - (kHalfDiag - 0.2f), {0.2f, 0, 0.2f - kHalfDiag}, {kHalfDiag, 0, -kHalfDiag}},
        // Scaled by 2 with the child at local x 1: centre at world x 2, faces at x 1 and 3.
        PlacedCase{"scaled", {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, {1, 1, 1}, {-5, 0, 0}, {1, 0, 0}, 6.f,
                   {1, 0, 0}, {-1, 0, 0}},
        // Turned -45 about y and scaled 2: local x 1 lands on the world diagonal (sqrt2, 0, sqrt2).
        PlacedCase{"turned and scaled", {0, -45, 0}, {2, 2, 2}, {1, 0, 0}, {1, 1, 1},
                   {std::sqrt(2.f), 10, std::sqrt(2.f)}, {0, -1, 0}, 9.f, {std::sqrt(2.f), 1, std::sqrt(2.f)},
                   {0, 1, 0}},
        // A child squashed on x inside a stretched parent: a thin slab 0.5 thick at world x.
        PlacedCase{"non-uniform", {0, 0, 0}, {1, 3, 1}, {0, 0, 0}, {0.5f, 1, 1}, {-5, 1.4f, 0}, {1, 0, 0}, 4.75f,
                   {-0.25f, 1.4f, 0}, {-1, 0, 0}}),
    [](const auto& p) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "non-uniform"
        // becomes "non_uniform". The results must also differ from each other.
        std::string n = p.param.name;
        for (auto& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

TEST_F(RaycastTest, TurnedBoxIsMissedWhereOnlyItsUnturnedShapeWouldBe) {
    GameObject* level = GameObject::Create("level");
    level->transform().setLocalEulerAngles({0, 45, 0});
    Box("piece", {0, 0, 0}, Vec3(1.f), level);
    // x = 0.6 is inside an axis-aligned unit box's footprint, outside the turned one at z = -0.45.
    EXPECT_FALSE(Physics::Raycast({0.6f, 0, -0.45f}, {0, 1, 0}));
    // At z = 0 the turned box reaches x = 0.7071 while an unturned one would end at 0.5, so a hit
    // at x = 0.6 proves the turn is applied. The ray starts below the box because one starting
    // inside would miss.
    EXPECT_TRUE(Physics::Raycast({0.6f, -5, 0}, {0, 1, 0}));
}

TEST_F(RaycastTest, SphereRadiusFollowsLargestScaleAndCenterFollowsRotation) {
    GameObject* s = GameObject::Create("s");
    s->transform().setLocalScale({1, 3, 1});
    s->transform().setLocalEulerAngles({0, 90, 0});
    auto* sphere = s->AddComponent<SphereCollider>();
    sphere->center = {0, 0, 1};  // turned to world x = 1
    sphere->radius = 0.5f;
    auto hit = Physics::Raycast({1, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The largest scale, 3 on y, makes the radius 0.5 * 3 = 1.5 in all directions, so the ray from
    // z = -10 travels 10 - 1.5 = 8.5.
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
    ExpectNear(hit->normal, {0, 0, -1});
}

TEST_F(RaycastTest, LayerMaskFilters) {
    auto* a = Box("a", {0, 0, 3});
    auto* b = Box("b", {0, 0, 6});
    a->gameObject()->setLayer(8);
    b->gameObject()->setLayer(9);
    // The box a stands in front, so reaching b shows that the mask filters before the nearest hit
    // is chosen.
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::Bit(9))), "b");
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::Bit(8))), "a");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::Bit(0)));
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::Bit(8) | LayerMask::Bit(9))
                  .size(),
              2u);
    // The cast starts at z = 4, past a, which ends at 3.5, so b is the only box ahead. Even the
    // default mask must not find it.
    b->gameObject()->setLayer(40);
    EXPECT_FALSE(Physics::Raycast({0, 0, 4}, {0, 0, 1})) << "a layer outside 0..31 is in no mask";
}

TEST_F(RaycastTest, RaycastAllIsSortedByDistance) {
    // Created out of order, so a sorted result cannot come from creation order.
    Box("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    Box("d", {0, 0, 12});
    Box("b", {0, 0, 6});
    Box("off", {5, 0, 6});
    // With length 11 the box c counts, its face being at 8.5, but d starts at 11.5. The box off
    // covers x from 4.5 to 5.5 and is passed by.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 11.f);
    ASSERT_EQ(all.size(), 3u) << "d starts beyond the length";
    EXPECT_EQ(all[0].gameObject->name(), "a");
    EXPECT_EQ(all[1].gameObject->name(), "b");
    EXPECT_EQ(all[2].gameObject->name(), "c");
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(RaycastTest, LengthLimitAndDegenerateRays) {
    Box("a", {0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.5f)) << "a hit exactly at the length counts";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1})) << "behind the origin";
    // A zero direction, a negative length and a NaN length are all plain misses. NaN compares
    // false with everything, so a check such as length < 0 alone would let it through.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::nanf("")));
}

TEST_F(RaycastTest, ZeroScaleBoxIsNotHit) {
    auto* a = Box("a", {0, 0, 5});
    Box("b", {0, 0, 8});
    a->transform().setLocalScale({0, 0, 0});
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "b");
    // Flat on y only: the ray at y = 0 runs exactly in the plane of the squashed box and must
    // still miss it.
    a->transform().setLocalScale({1, 0, 1});
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1})), "b");
}

TEST_F(RaycastTest, WorldBoundsOfTurnedBox) {
    GameObject* go = GameObject::Create("go");
    go->transform().setLocalPosition({1, 2, 3});
    go->transform().setLocalEulerAngles({0, 45, 0});
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3});
    // Extents are half sizes along the world axes. A half size of 1 turned by 45 degrees reaches
    // cos 45 + sin 45 = sqrt(2) on x and z, while y stays 1.
    ExpectNear(b.extents, {std::sqrt(2.f), 1, std::sqrt(2.f)});
}

}  // namespace
