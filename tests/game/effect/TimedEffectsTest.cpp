/*
 * Checks the effects that are placed at a goose or board and then run out by time. Each test
 * starts its effects, runs to a moment just before and just after the expected end, and counts
 * what is left under the parent. Two ways of cleaning up show in the names: pooled effects keep
 * the plain template name and must become idle in the pool, while instantiated ones end in
 * "(Clone)" and must simply be gone. Failed loads and parents destroyed early are covered too.
 */
#include <cmath>
#include <glm/gtc/epsilon.hpp>

#include "EffectTestFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Vec3;
using game::BombType;
using game::EffectMng;

namespace {

// Compares each component within eps and prints the actual vector on failure.
void ExpectVec(const Vec3& got, const Vec3& want, float eps = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(got, want, eps))) << got.x << "," << got.y << "," << got.z;
}

// Same turn, whatever Euler angles name it.
void ExpectTurn(const engine::Quat& got, const Vec3& euler) {
    // A quaternion and its negative describe the same turn, so the size of the dot product is
    // compared with 1 and its sign is ignored.
    EXPECT_NEAR(std::abs(glm::dot(got, engine::QuatFromEuler(euler))), 1.f, 1e-4f);
}

}  // namespace

TEST_F(EffectTest, BombStageRemovesItselfWhileFireAndSmokeStay) {
    EffectMng::ShowBombTypeEff(T(goose), BombType::Bomb);
    At(0.2);
    ASSERT_EQ(goose->transform().childCount(), 1);
    EXPECT_EQ(goose->transform().GetChild(0)->gameObject()->name(), "baozha(Clone)");
    // The blast is still there at 1.1 seconds and gone by 1.4, which brackets its lifetime.
    At(1.1);
    EXPECT_EQ(goose->transform().childCount(), 1);
    At(1.4);
    EXPECT_EQ(goose->transform().childCount(), 0) << "nothing left under the goose";

    Mark();
    EffectMng::ShowBombTypeEff(T(goose), BombType::Fire);
    // Smoke goes on the board so that the goose's single child below can only be the fire. Both
    // are still present after 5 seconds.
    EffectMng::ShowBombTypeEff(T(board), BombType::Smoke);
    At(5);
    ASSERT_EQ(goose->transform().childCount(), 1);
    EXPECT_EQ(goose->transform().GetChild(0)->gameObject()->name(), "huoxingzi(Clone)");
    EXPECT_NE(ChildNamed(board, "yanwu(Clone)"), nullptr);
}

TEST_F(EffectTest, UnknownBombStageLoadsNothing) {
    engine::LogCapture log;
    EffectMng::ShowBombTypeEff(T(goose), BombType::None);
    // 7 is cast in to reach the path for an unknown stage. Each of the two calls must log its own
    // error and add no child.
    EffectMng::ShowBombTypeEff(T(goose), static_cast<BombType>(7));
    At(0.5);
    EXPECT_EQ(goose->transform().childCount(), 0);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(EffectTest, RippleAndDizzinessArePlacedAndBackInTheirPools) {
    EffectMng::ShowRippleEff(T(goose));
    EffectMng::ShowVertigoEff(T(goose), 2.f);
    EffectMng::ShowVertigoEff(T(goose), 1.f);  // each call takes its own object
    At(0.2);
    GameObject* ripple = ChildNamed(goose, "shuibowen");
    ASSERT_NE(ripple, nullptr);
    ExpectVec(ripple->transform().localPosition(), Vec3(0, 0.5f, 0.5f));
    ExpectVec(ripple->transform().localScale(), Vec3(1, 1.5f, 1));
    // The ripple is turned 90 degrees about x and the stars below by -90, so both are compared as
    // turns and not as Euler angles.
    ExpectTurn(ripple->transform().localRotation(), Vec3(90, 0, 0));
    int stars = 0;
    for (auto* c : goose->transform().children()) {
        if (c->gameObject()->name() != "xuanyun") continue;
        ++stars;
        // Both stars share the same height, turn and scale, although one call passed 2 and the
        // other 1.
        EXPECT_FLOAT_EQ(c->localPosition().y, 2.f);
        ExpectTurn(c->localRotation(), Vec3(-90, 0, 0));
        ExpectVec(c->localScale(), Vec3(1));
    }
    EXPECT_EQ(stars, 2);
    At(1.4);
    // One ripple and two stars make three children. All are still there at 1.4 seconds and all are
    // back in their pools by 1.7.
    EXPECT_EQ(goose->transform().childCount(), 3);
    At(1.7);
    EXPECT_EQ(goose->transform().childCount(), 0);
    EXPECT_EQ(pool->IdleCount("shuibowen"), 1u);
    EXPECT_EQ(pool->IdleCount("xuanyun"), 2u);

    Mark();
    EffectMng::ShowRippleEff(T(goose));
    At(0.2);
    // The idle count falls from 1 to 0, which shows that the object came out of the pool.
    EXPECT_EQ(pool->IdleCount("shuibowen"), 0u) << "the next ripple reuses the idle one";
    EXPECT_NE(ChildNamed(goose, "shuibowen"), nullptr);
}

TEST_F(EffectTest, TrailReachesItsCallbackInactiveAndPlaced) {
    GameObject* got = nullptr;
    EffectMng::ShowTrailingEff(3001, T(goose), [&](GameObject* o) { got = o; });
    At(0.2);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "trailing_3001");
    // The trail arrives switched off but already parented, placed, scaled and turned, so showing
    // it is left to whoever receives it.
    EXPECT_FALSE(got->activeSelf());
    EXPECT_EQ(got->transform().parent(), T(goose));
    ExpectVec(got->transform().localPosition(), Vec3(0, 0.3f, 0));
    ExpectVec(got->transform().localScale(), Vec3(1.2f));
    ExpectTurn(got->transform().localRotation(), Vec3(0, 180, 0));
    At(5);
    // No timer takes the trail away: it still hangs on the goose after 5 seconds.
    EXPECT_EQ(got->transform().parent(), T(goose)) << "the caller keeps it";
}

TEST_F(EffectTest, FruitClearCallsBackAtOnceAndReturns) {
    GameObject* got = nullptr;
    Vec3 placedAt(0);
    EffectMng::ShuiGuoXiaoChuEff(T(board), Vec3(2, 9, -3), [&](GameObject* o) {
        got = o;
        // Reading the position inside the callback proves that the effect was placed before the
        // caller got it.
        placedAt = o->transform().localPosition();
    });
    At(0.2);
    ASSERT_NE(got, nullptr);
    // Only x and z of the requested position are kept. The height 9 is replaced by 0.5.
    ExpectVec(placedAt, Vec3(2, 0.5f, -3));
    EXPECT_TRUE(got->activeInHierarchy());
    At(1.7);
    EXPECT_EQ(pool->IdleCount("shuiguoxiaochu"), 1u);
    EXPECT_EQ(ChildNamed(board, "shuiguoxiaochu"), nullptr);
}

TEST_F(EffectTest, LoadedEffectsGoAfterThreeSeconds) {
    EffectMng::ShowMechanismEff(T(goose));
    EffectMng::PlayCommonEffect(T(board), "shuiguoxiaochu");
    At(0.3);
    // These copies are instantiated, so their names end in "(Clone)". The previous test gets the
    // same fruit effect from the pool under its plain name.
    GameObject* arrow = ChildNamed(goose, "jiantou(Clone)");
    ASSERT_NE(arrow, nullptr);
    ExpectVec(arrow->transform().localPosition(), Vec3(0, 4, 1));
    EXPECT_NE(ChildNamed(board, "shuiguoxiaochu(Clone)"), nullptr);
    At(2.9);
    // Present at 2.9 and gone at 3.3 brackets the three second lifetime.
    EXPECT_NE(ChildNamed(goose, "jiantou(Clone)"), nullptr);
    At(3.3);
    EXPECT_EQ(ChildNamed(goose, "jiantou(Clone)"), nullptr);
    EXPECT_EQ(ChildNamed(board, "shuiguoxiaochu(Clone)"), nullptr);
}

TEST_F(EffectTest, MissingTemplateEndsTheEffectQuietlyForTheCaller) {
    engine::LogCapture log;
    bool called = false;
    EffectMng::PlayCommonEffect(T(goose), "nope");
    EffectMng::ShowTrailingEff(9999, T(goose), [&](GameObject*) { called = true; });
    At(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(goose->transform().childCount(), 0);
    // One error is expected for each of the two names that cannot be loaded. The trail's callback
    // is not run with a null object.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(EffectTest, GooseGoneWhileLoadingLeavesNoEffectBehind) {
    EffectMng::ShowVertigoEff(T(goose), 1.f);
    EffectMng::ShowMechanismEff(T(goose));
    engine::Destroy(goose);
    At(2);
    EXPECT_EQ(board->transform().childCount(), 0);
    // The board is the level's only child, so nothing was put beside it either.
    EXPECT_EQ(level->transform().childCount(), 1);
    EXPECT_EQ(engine::World::Get().FindByName("xuanyun"), nullptr) << "no effect left showing";
}
