/*
 * Checks the pool's take and return paths: a first take that loads a template, reuse of idle
 * objects in order, the reset on reuse, and the ways a take or return can come to nothing.
 * Asynchronous takes go through CheckPool and need frames to finish, while GetObject answers at
 * once from the idle list or a definition. Tests compare raw pointers to tell a reused object from
 * a new copy. Failures are expected to show up as an empty result and log lines, not as a failed
 * task.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PoolTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Compares component by component with a tolerance of 0.0001, because placements that pass through
// parent transforms pick up rounding errors.
bool Near(const Vec3& a, const Vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(PoolTest, AFirstTakeLoadsTheTemplateAndNamesTheCopyWithTheTag) {
    GameObject* goose = TakeGoose();
    ASSERT_NE(goose, nullptr);
    EXPECT_EQ(goose->name(), "animal_2001");
    EXPECT_EQ(goose->parentObject(), level.get());
    EXPECT_TRUE(goose->activeSelf());
    // A new copy keeps its local values under the parent. With Level at (10, 0, 5) the goose
    // therefore stands at (10, 0.5, 5) in the world, unlike a reused object, which keeps its world
    // placement instead.
    EXPECT_TRUE(
        Near(goose->transform().localPosition(), Vec3(0.f, 0.5f, 0.f)));  // the template's local placement
    EXPECT_EQ(pool->IdleCount("animal_2001"), 0u);
}

TEST_F(PoolTest, ObjectsGivenBackComeOutOldestFirst) {
    GameObject* a = TakeGoose();
    GameObject* b = TakeGoose();
    ASSERT_NE(a, b);
    pool->ReturnObject(a->name(), a);
    pool->ReturnObject(b->name(), b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parentObject(), pool->gameObject());
    EXPECT_EQ(pool->IdleCount("animal_2001"), 2u);

    // Two takes in one frame never share an object.
    auto first = pool->CheckPool(&level->transform(), "animal_2001", "3dModel/animal_2001.json");
    auto second = pool->CheckPool(&level->transform(), "animal_2001", "3dModel/animal_2001.json");
    Frame();
    EXPECT_EQ(first.value().get(), a);
    EXPECT_EQ(second.value().get(), b);
}

TEST_F(PoolTest, ATakenObjectIsResetUnderThePoolThenMovedKeepingItsWorldPlacement) {
    GameObject* goose = TakeGoose();
    goose->transform().setLocalPosition(Vec3(3.f, 1.f, 2.f));
    goose->transform().setLocalEulerAngles(Vec3(0.f, 90.f, 0.f));
    goose->transform().setLocalScale(Vec3(2.f));
    // The component pointers are kept across the return because the same object is expected back,
    // and they are read again after the second take.
    auto* body = goose->GetComponent<engine::Rigidbody>();
    body->velocity = Vec3(1.f);
    body->angularVelocity = Vec3(2.f);
    auto* animator = goose->GetComponent<engine::Animator>();
    animator->Play("Run");
    pool->ReturnObject(goose->name(), goose);

    // Moving the pool away from the origin makes the reset visible: a local position of zero under
    // the pool is (-4, 0, 0) in the world.
    pool->transform().setPosition(Vec3(-4.f, 0.f, 0.f));
    GameObject* other = GameObject::Create("Other");
    other->transform().setPosition(Vec3(1.f, 2.f, 3.f));
    // The move to Other keeps the world position, so the object ends up at local (-5, -2, -3)
    // under a parent at (1, 2, 3). If local values were kept, it would stand at (1, 2, 3) instead.
    GameObject* again = Take("animal_2001", "3dModel/animal_2001.json", other);
    ASSERT_EQ(again, goose);
    EXPECT_EQ(again->parentObject(), other);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_TRUE(Near(again->transform().position(), Vec3(-4.f, 0.f, 0.f)));  // where the pool stands
    EXPECT_TRUE(Near(again->transform().localScale(), Vec3(1.f)));
    EXPECT_TRUE(Near(again->transform().eulerAngles(), Vec3(0.f)));
    EXPECT_EQ(body->velocity, Vec3(0.f));
    EXPECT_EQ(body->angularVelocity, Vec3(0.f));
    EXPECT_TRUE(body->isKinematic);
    // Run was playing when the object went back. Idle is the first state listed in the fixture's
    // template.
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(PoolTest, ResetStillsFlatBodiesAndClearsTheStarsAnimationTracks) {
    for (const char* tag : {"xingxing", "other"}) {
        // These objects are built by hand, which shows that a return accepts an object the pool
        // did not make and starts a list for a new tag.
        GameObject* obj = GameObject::Create(tag);
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        body->velocity = engine::Vec2(3.f);
        body->angularVelocity = 2.f;
        auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->AddAnimation("animation", 1.f);
        skeleton->SetAnimation(0, "animation", true);
        pool->ReturnObject(tag, obj);
        ASSERT_EQ(pool->GetObject(tag), obj);
        EXPECT_EQ(body->velocity, engine::Vec2(0.f));
        EXPECT_EQ(body->angularVelocity, 0.f);
        EXPECT_TRUE(body->isKinematic);
        // Only the star effect's tracks are cleared.
        EXPECT_EQ(skeleton->GetCurrent(0) == nullptr, std::string(tag) == "xingxing") << tag;
    }
}

TEST_F(PoolTest, ASecondReturnOfAnIdleObjectIsIgnored) {
    GameObject* goose = TakeGoose();
    pool->ReturnObject("animal_2001", goose);
    engine::LogCapture log;
    pool->ReturnObject("animal_2001", goose);
    // The object is already idle under animal_2001, so a return under another tag is refused too.
    // Otherwise two lists would hold the same object.
    pool->ReturnObject("other_tag", goose);
    EXPECT_EQ(pool->IdleCount("animal_2001"), 1u);
    EXPECT_EQ(pool->IdleCount("other_tag"), 0u);
    // Capture began after the first, valid return, so the two warnings belong to the two refused
    // ones.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

    GameObject* a = TakeGoose();
    GameObject* b = TakeGoose();
    EXPECT_EQ(a, goose);
    EXPECT_NE(b, goose);  // a fresh copy, not the same object handed out twice
}

TEST_F(PoolTest, AReturnOfAnObjectThatIsGoneIsIgnored) {
    GameObject* goose = TakeGoose();
    engine::Destroy(goose);
    // The pointer is still valid here because no frame has run since Destroy; only the pending
    // request tells the pool to refuse it.
    pool->ReturnObject("animal_2001", goose);  // destroy asked for: it goes at the end of the frame
    pool->ReturnObject("animal_2001", nullptr);
    Frame();
    EXPECT_EQ(pool->IdleCount("animal_2001"), 0u);
}

TEST_F(PoolTest, AFailedCreationLogsAndAnswersNoneWithoutFailingTheCaller) {
    engine::LogCapture log;
    auto task = pool->CheckPool(&level->transform(), "ghost", "3dModel/ghost.json");
    Frames(5);
    // The task itself succeeds and its value is empty, so a caller has to test the value and can't
    // rely on the task's state.
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(task.value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载资源失败: 3dModel/ghost.json, 状态: Failed"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "对象池 'ghost' 创建对象失败, 模板未加载: 3dModel/ghost.json"));
    EXPECT_EQ(level->transform().childCount(), 0);
}

TEST_F(PoolTest, ATakeForAParentDestroyedWhileLoadingMakesNothing) {
    GameObject* doomed = GameObject::Create("Doomed");
    auto task = pool->CheckPool(&doomed->transform(), "Gold", "3dEffect/Gold.json");
    // The parent goes after the take has started but before a frame has run, so the take finds out
    // only when it resumes.
    engine::Destroy(doomed);
    Frames(5);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(task.value());
    // Copies are named after their tag, so a stray one left outside the parent would be found by
    // this search.
    EXPECT_EQ(engine::World::Get().FindByName("Gold", true), nullptr);
}

TEST_F(PoolTest, ADefinitionFillsAnEmptyList) {
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>("Assets/3dEffect/Gold.json", &error);
    ASSERT_NE(tpl, nullptr);
    // Asked before AddPool, when the tag has neither a list nor a definition to copy from.
    EXPECT_EQ(pool->GetObject("Gold"), nullptr);  // a tag never seen gives none
    pool->AddPool("Gold", tpl, 2);
    EXPECT_EQ(pool->IdleCount("Gold"), 2u);
    GameObject* a = pool->GetObject("Gold");
    GameObject* b = pool->GetObject("Gold");
    GameObject* c = pool->GetObject("Gold");  // the list is empty: a new copy of the definition
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_TRUE(c->activeSelf());
    // The Gold template has a scale of 2, so a value of 1 proves that the reset also runs on a
    // copy made on demand.
    EXPECT_TRUE(Near(c->transform().localScale(), Vec3(1.f)));  // reset
}

}  // namespace
