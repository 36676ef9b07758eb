/*
 * Pins down two rules of an animator: Rebind followed by a zero-length Update puts it back on its
 * default state with its clock at zero, and Play for an unknown state is refused with a warning
 * while the current state stays.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class AnimatorTest : public WorldTest {};

TEST_F(AnimatorTest, RebindAndUpdateZeroReturnToTheDefaultState) {
    auto* animator = GameObject::Create("chest")->AddComponent<Animator>();
    animator->ReadFields(
        FieldReader(Json::parse(R"({"states": ["Idle", "Open"], "defaultState": "Idle"})"), nullptr));
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->Play("Open"));
    // Time has to pass in "Open" first, or the zero checked after Rebind would prove nothing.
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_GT(animator->stateTime(), 0.f);
    animator->Rebind();
    animator->Update(0.f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->stateTime(), 0.f);
}

TEST_F(AnimatorTest, UnknownStateIsRefused) {
    LogCapture logs;
    auto* animator = GameObject::Create("chest")->AddComponent<Animator>();
    animator->AddState("Idle");
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Animator on \"chest\": no state \"Fly\""));
}

}  // namespace
