#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// Degrees between two angles, the short way round.
float AngleGap(float a, float b) { return std::abs(std::remainder(a - b, 360.f)); }

struct Painted : Component {
    Vec4 color{1, 1, 1, 1};
};

// Starts a tween from its Update, i.e. during a frame.
struct Starter : Component {
    float* value = nullptr;
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        float* v = value;
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.4f)->SetEase(Ease::Linear);
    }
};

class TweenTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        obj = GameObject::Create("obj");
    }
    float X() const { return obj->transform().localPosition().x; }
    GameObject* obj = nullptr;
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::LocalMoveX(obj, 4.f, 1.f);
    Frames(5, kDt);
    EXPECT_NEAR(X(), 3.f, 1e-4f);  // 4 × OutQuad(0.5)
}

TEST_F(TweenTest, TimeRunsFromTheFrameAfterCreation) {
    // Made between frames: the next frame's time counts.
    Tweens::LocalMoveX(obj, 1.f, 0.4f)->SetEase(Ease::Linear);
    Frame(kDt);
    EXPECT_NEAR(X(), 0.25f, 1e-4f);

    // Made during a frame's update: that frame counts as spent.
    float v = 0.f;
    auto* starter = GameObject::Create("s")->AddComponent<Starter>();
    starter->value = &v;
    Frame(kDt);
    EXPECT_EQ(v, 0.f);
    Frame(kDt);
    EXPECT_NEAR(v, 0.25f, 1e-4f);
}

TEST_F(TweenTest, CompletesExactlyOnceAtTheEndValue) {
    int completions = 0;
    int64_t completedAt = -1;
    auto t = Tweens::Move(obj, Vec3(1, 2, 3), 0.5f)->OnComplete([&] {
        ++completions;
        completedAt = Time::frameCount();
    });
    Frames(4, kDt);
    EXPECT_TRUE(t->IsActive());
    Frames(3, kDt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAt, 5);
    EXPECT_EQ(obj->transform().position(), Vec3(1, 2, 3));
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItStarts) {
    Tweens::LocalMoveX(obj, 10.f, 1.f)->SetDelay(1.f)->SetEase(Ease::Linear);
    Frames(5, kDt);
    EXPECT_EQ(X(), 0.f);
    obj->transform().setLocalPosition(Vec3(5, 0, 0));  // moved during the delay
    Frames(5, kDt);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    Frames(5, kDt);
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStart) {
    int completions = 0;
    Tweens::LocalMoveX(obj, 1.f, 0.4f)->SetEase(Ease::Linear)->SetLoops(3)->OnComplete([&] {
        ++completions;
    });
    Frames(5, kDt);  // 0.5 s: 0.1 s into the second loop
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    Frames(6, kDt);
    EXPECT_EQ(completions, 0);
    Frame(kDt);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
}

TEST_F(TweenTest, IncrementalLoopsAccumulate) {
    Tweens::LocalMoveX(obj, 1.f, 0.4f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
    Frames(6, kDt);  // 0.6 s: half way through the second loop
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    Frames(10, kDt);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
}

TEST_F(TweenTest, EndlessIncrementalSpinAddsAboutTheLocalAxis) {
    obj->transform().setLocalEulerAngles(Vec3(30, 0, 0));
    Tweens::LocalRotate(obj, Vec3(0, 0, 360), 1.f, RotateMode::LocalAxisAdd)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Incremental);
    Frames(25, kDt);  // 2.5 turns
    const Quat expected = QuatFromEuler(Vec3(30, 0, 0)) * QuatFromEuler(Vec3(0, 0, 180));
    EXPECT_NEAR(std::abs(glm::dot(obj->transform().localRotation(), expected)), 1.f, 1e-4f);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
        RotateMode mode;
        float halfwayYaw;  // with linear ease
        float endYaw;
    };
    const Case cases[] = {
        {"shorter way across 0", Vec3(0, 350, 0), Vec3(0, 10, 0), RotateMode::Fast, 0.f, 10.f},
        {"full half turn", Vec3(0, 90, 0), Vec3(0, 270, 0), RotateMode::Fast, 180.f, 270.f},
        {"half turn past 360", Vec3(0, 270, 0), Vec3(0, 450, 0), RotateMode::Fast, 0.f, 90.f},
        {"beyond 360 as given", Vec3(0, 0, 0), Vec3(0, 450, 0), RotateMode::FastBeyond360, 225.f, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj->transform().setLocalEulerAngles(c.from);
        Tweens::LocalRotate(obj, c.to, 1.f, c.mode)->SetEase(Ease::Linear);
        Frames(5, kDt);
        EXPECT_LT(AngleGap(obj->transform().localEulerAngles().y, c.halfwayYaw), 0.01f);
        Frames(5, kDt);
        EXPECT_LT(AngleGap(obj->transform().localEulerAngles().y, c.endYaw), 0.01f);
    }
}

TEST_F(TweenTest, WorldMoveAndRotateUnderATurnedParent) {
    auto* parent = GameObject::Create("parent");
    parent->transform().setLocalEulerAngles(Vec3(0, 90, 0));
    parent->transform().setLocalPosition(Vec3(10, 0, 0));
    obj->transform().SetParent(&parent->transform(), false);
    Tweens::Move(obj, Vec3(0, 0, 5), 0.2f);
    Tweens::Rotate(obj, Vec3(0, 180, 0), 0.2f);
    Tweens::Scale(obj, 2.f, 0.2f);
    Frames(3, kDt);
    EXPECT_NEAR(glm::distance(obj->transform().position(), Vec3(0, 0, 5)), 0.f, 1e-4f);
    EXPECT_NEAR(obj->transform().eulerAngles().y, 180.f, 0.01f);
    EXPECT_EQ(obj->transform().localScale(), Vec3(2.f));
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes) {
    int completions = 0;
    auto a = Tweens::LocalMoveX(obj, 1.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Frames(5, kDt);
    a->Kill();
    Frames(5, kDt);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);

    auto b = Tweens::LocalMoveX(obj, 3.f, 1.f)->SetLoops(-1)->OnComplete([&] { ++completions; });
    Frame(kDt);
    b->Kill(true);
    EXPECT_NEAR(X(), 3.f, 1e-5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(b->IsActive());
}

TEST_F(TweenTest, KillAllAndIsTweeningByTarget) {
    auto* other = GameObject::Create("other");
    Tweens::Scale(obj, 2.f, 1.f);
    auto delayed = Tweens::LocalMoveX(obj, 2.f, 1.f)->SetDelay(5.f);
    auto kept = Tweens::Scale(other, 2.f, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(obj));
    EXPECT_TRUE(Tweens::IsTweening(&obj->transform()));
    Frame(kDt);
    EXPECT_EQ(Tweens::KillAll(&obj->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_FALSE(delayed->IsActive());
    EXPECT_TRUE(Tweens::IsTweening(other));
    const Vec3 scale = obj->transform().localScale();
    Frames(3, kDt);
    EXPECT_EQ(obj->transform().localScale(), scale);
    Frames(10, kDt);
    EXPECT_FALSE(Tweens::IsTweening(other));
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    auto* painted = GameObject::Create("p")->AddComponent<Painted>();
    int completions = 0;
    Vec4* color = &painted->color;
    auto fade =
        Tweens::To([color] { return *color; }, [color](const Vec4& c) { *color = c; }, Vec4(1, 1, 1, 0), 1.f)
            ->SetTarget(painted)
            ->OnComplete([&] { ++completions; });
    auto move = Tweens::LocalMove(obj, Vec3(1), 1.f)->OnComplete([&] { ++completions; });
    Frame(kDt);
    EXPECT_TRUE(Tweens::IsTweening(painted));
    Destroy(painted->gameObject());
    Destroy(obj);
    Frames(15, kDt);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseKeepsPlaceAndPlayResumes) {
    auto t = Tweens::LocalMoveX(obj, 1.f, 1.f)->SetEase(Ease::Linear);
    Frames(3, kDt);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(obj));
    Frames(5, kDt);
    EXPECT_NEAR(X(), 0.3f, 1e-4f);
    t->Play();
    Frames(2, kDt);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Time::setTimeScale(0.f);
    auto* other = GameObject::Create("other");
    Tweens::LocalMoveX(obj, 1.f, 0.5f)->SetUpdate(true);
    Tweens::LocalMoveX(other, 1.f, 0.5f);
    Frames(5, kDt);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
    EXPECT_EQ(other->transform().localPosition().x, 0.f);
}

TEST_F(TweenTest, FloatTweenHandsEachEasedStep) {
    std::vector<float> steps;
    Tweens::Float(0.f, 1.f, 0.2f, [&](float v) { steps.push_back(v); });
    Frames(3, kDt);
    ASSERT_EQ(steps.size(), 2u);  // half way, the end
    EXPECT_NEAR(steps[0], 0.75f, 1e-5f);
    EXPECT_NEAR(steps[1], 1.f, 1e-6f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    auto self = std::make_shared<TweenPtr>();
    TweenPtr next;
    *self = Tweens::LocalMoveX(obj, 1.f, 0.2f)->OnComplete([&, self] {
        (*self)->Kill();
        next = Tweens::LocalMoveY(obj, 1.f, 0.2f)->SetEase(Ease::Linear);
    });
    Frames(2, kDt);
    ASSERT_TRUE(next);
    EXPECT_EQ(obj->transform().localPosition().y, 0.f);  // starts counting next frame
    Frame(kDt);
    EXPECT_NEAR(obj->transform().localPosition().y, 0.5f, 1e-4f);
    std::weak_ptr<Tween> weak = *self;
    self.reset();
    Frame(kDt);
    EXPECT_TRUE(weak.expired());  // the callback's copy of the handle was released
}

TEST_F(TweenTest, ZeroDelayedCallFromATweenCallbackFiresAtTheNextTweenUpdate) {
    int64_t firedAt = -1;
    Tweens::LocalMoveX(obj, 1.f, 0.2f)->OnComplete([&] {
        DelayedCall(0.f, [&] { firedAt = Time::frameCount(); });
    });
    DelayedCall(100.f, [] {});  // delayed calls are set up after tweens: their order must not matter
    Frames(2, kDt);
    EXPECT_EQ(firedAt, -1);
    Frame(kDt);
    EXPECT_EQ(firedAt, 3);
}

TEST_F(TweenTest, MissingObjectGivesAnInactiveTween) {
    LogCapture logs;
    auto t = Tweens::Move(nullptr, Vec3(1), 1.f)->SetDelay(1.f)->OnComplete([] {});
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Tween move: the object is missing"));
}

}  // namespace
