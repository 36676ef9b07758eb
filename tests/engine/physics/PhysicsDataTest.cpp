/*
 * Checks how physics components and layer masks are filled from JSON. Components are made by name
 * through the registry or added to an object, then read their fields through a FieldReader;
 * missing or malformed values leave what was there. Layer names live in a global table that the
 * tests fill and clear.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class PhysicsDataTest : public WorldTest {
protected:
    // Layer names outlive the world, so the two names set here are blanked for later tests.
    void TearDown() override {
        LayerMask::SetLayerName(8, "");
        LayerMask::SetLayerName(9, "");
        WorldTest::TearDown();
    }
};

// The lookup of objects by name yields null, which is enough because no field read here refers to
// an object.
FieldReader Reader(const Json& j) {
    return FieldReader(j, [](const std::string&) -> GameObject* { return nullptr; });
}

TEST_F(PhysicsDataTest, CollidersAreMadeByNameAndReadTheirFields) {
    Json boxFields = {{"center", {0, 0.5, 0}}, {"size", {2, 1, 3}}};
    auto made = ComponentRegistry::Make("BoxCollider");
    // made keeps ownership; box is only a typed view of it, and the component belongs to no
    // GameObject.
    auto* box = dynamic_cast<BoxCollider*>(made.get());
    ASSERT_NE(box, nullptr);
    box->ReadFields(Reader(boxFields));
    EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size, Vec3(2, 1, 3));

    Json sphereFields = {{"radius", 1.5}};
    auto sphereMade = ComponentRegistry::Make("SphereCollider");
    auto* sphere = dynamic_cast<SphereCollider*>(sphereMade.get());
    ASSERT_NE(sphere, nullptr);
    sphere->ReadFields(Reader(sphereFields));
    EXPECT_EQ(sphere->radius, 1.5f);
    EXPECT_EQ(sphere->center, Vec3(0.f)) << "a missing field keeps its default";

    // Holds a wrong type for a field of either collider, plus a key the other one owns. Neither
    // may change a value read earlier.
    Json bad = {{"size", "big"}, {"radius", "wide"}};
    box->ReadFields(Reader(bad));
    sphere->ReadFields(Reader(bad));
    EXPECT_EQ(box->size, Vec3(2, 1, 3)) << "a malformed field keeps the value";
    EXPECT_EQ(sphere->radius, 1.5f);
}

TEST_F(PhysicsDataTest, BodiesKeepPlainFields) {
    auto* go = GameObject::Create("body");
    auto* rb = go->AddComponent<Rigidbody>();
    // The temporary Json lives until the end of this statement, so the reader can use it
    // throughout the call.
    rb->ReadFields(Reader(Json{{"velocity", {1, 2, 3}}, {"isKinematic", true}}));
    EXPECT_EQ(rb->velocity, Vec3(1, 2, 3));
    EXPECT_TRUE(rb->isKinematic);
    auto* rb2 = go->AddComponent<Rigidbody2D>();
    rb2->ReadFields(Reader(Json{{"velocity", {4, 5}}, {"angularVelocity", 2.5}}));
    EXPECT_EQ(rb2->velocity, Vec2(4, 5));
    EXPECT_EQ(rb2->angularVelocity, 2.5f);
    EXPECT_TRUE(ComponentRegistry::Has("Rigidbody"));
    EXPECT_TRUE(ComponentRegistry::Has("Rigidbody2D"));
}

TEST_F(PhysicsDataTest, LayerMasksFromNamesNumbersAndData) {
    EXPECT_EQ(LayerMask::Bit(0), 1);
    // Bit 31 is the sign bit, so the mask is a negative int32_t. Layers outside 0 to 31 give 0, an
    // empty mask.
    EXPECT_EQ(LayerMask::Bit(31), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(LayerMask::Bit(32), 0);
    EXPECT_EQ(LayerMask::Bit(-1), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    LayerMask::SetLayerName(8, "Tap");
    LayerMask::SetLayerName(9, "Edge");
    EXPECT_EQ(LayerMask::NameToLayer("Edge"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Tap");
    // The unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"Tap", "Edge", "Nope"}), (1 << 8) | (1 << 9));

    // A bare number is taken as a finished mask: 768 is 256 + 512, layers 8 and 9. Inside an
    // array, as below, the number 9 is a layer index instead.
    EXPECT_EQ(LayerMask::FromJson(Json(768), 0), 768);
    EXPECT_EQ(LayerMask::FromJson(Json(-1), 0), LayerMask::All);
    EXPECT_EQ(LayerMask::FromJson(Json("Tap"), 0), 1 << 8);
    EXPECT_EQ(LayerMask::FromJson(Json::array({"Tap", 9}), 0), (1 << 8) | (1 << 9));
    // An unknown name or an unsupported type returns the fallback, 5 here.
    EXPECT_EQ(LayerMask::FromJson(Json("Nope"), 5), 5);
    EXPECT_EQ(LayerMask::FromJson(Json(true), 5), 5);
}

}  // namespace
