#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.f, 0.f},      {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 1.f, 1.f},      {Ease::OutQuad, 0.f, 0.f},
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 1.f, 1.f},     {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InOutSine, 1.f, 1.f},
        {Ease::OutBack, 0.f, 0.f},     {Ease::OutBack, 1.f, 1.f},
        {Ease::OutQuad, 1.5f, 1.f},    {Ease::Linear, -1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsOnTheWay) { EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f); }

}  // namespace
