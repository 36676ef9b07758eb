/*
 * Checks rotation conversions, world and local placement through parents, and the order and
 * activity of children. Angles are in degrees, and a child's world position comes from its
 * parent's scale, rotation and position. The expected numbers are small enough to work out by
 * hand.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
class TransformTest : public WorldTest {};
}  // namespace

TEST_F(TransformTest, EulerRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {30, 45, 60}, {350, 10, 200}, {90, 30, 0}};
    for (const Vec3& e : cases) {
        Vec3 back = EulerFromQuat(QuatFromEuler(e));
        Quat q1 = QuatFromEuler(e), q2 = QuatFromEuler(back);
        // Compares rotations instead of angles, because one rotation can have several angle
        // triples, notably at x = 90. The absolute value is needed since q and -q are the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // Angles come back as 0 to 360, so -90 reads as 270.
    ExpectNear(EulerFromQuat(QuatFromEuler({0, -90, 0})), {0, 270, 0});
}

TEST_F(TransformTest, YawTurnsForwardToTheRight) {
    auto* o = GameObject::Create("o");
    o->transform().setEulerAngles({0, 90, 0});
    ExpectNear(o->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, WorldPlacementThroughParents) {
    auto* p = GameObject::Create("p");
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 90, 0});
    p->transform().setLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p);
    c->transform().setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) by the yaw and moved by 10,
    // giving x = 12. Setting the position goes the other way: 5 up becomes 5 / 2 = 2.5.
    ExpectNear(c->transform().position(), {12, 0, 0});
    c->transform().setPosition({10, 5, 0});
    ExpectNear(c->transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
    auto* p = GameObject::Create("p");
    p->transform().setPosition({5, 0, 0});
    auto* a = GameObject::Create("a");
    a->transform().setPosition({1, 2, 3});
    // Keeping the world position changes the local one to 1 - 5 = -4. With false the local values
    // stay, and the world x becomes 1 + 5 = 6.
    a->transform().SetParent(&p->transform(), true);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition(), {-4, 2, 3});
    auto* b = GameObject::Create("b");
    b->transform().setPosition({1, 2, 3});
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().position(), {6, 2, 3});
}

TEST_F(TransformTest, SiblingOrder) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    // The order is now b, c, a. Moving c to the front makes it c, b, a, so a stays at index 2.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), b);
    EXPECT_EQ(p->transform().GetChild(2)->gameObject(), a);
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), c);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* o = GameObject::Create("o");
    o->transform().SetParent(&off->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    // The parent's state does not overwrite the object's own flag.
    EXPECT_TRUE(o->activeSelf());
}
