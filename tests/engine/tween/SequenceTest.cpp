#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

class SequenceTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        obj = GameObject::Create("obj");
    }
    float X() const { return obj->transform().localPosition().x; }
    float Y() const { return obj->transform().localPosition().y; }
    TweenPtr MoveX(float to, float duration) {
        return Tweens::LocalMoveX(obj, to, duration)->SetEase(Ease::Linear);
    }
    GameObject* obj = nullptr;
};

TEST_F(SequenceTest, PartsPlayOneAfterAnother) {
    obj->transform().setLocalScale(Vec3(0.f));
    int completions = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(obj, 1.1f, 0.3f)->SetEase(Ease::Linear))
        ->Append(Tweens::Scale(obj, 1.f, 0.1f)->SetEase(Ease::Linear))
        ->OnComplete([&] { ++completions; });
    std::vector<float> scales;
    for (int i = 0; i < 5; ++i) {
        Frame(kDt);
        scales.push_back(obj->transform().localScale().x);
    }
    const std::vector<float> expected{1.1f / 3, 2.2f / 3, 1.1f, 1.f, 1.f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, IntervalsCallbacksAndJoin) {
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    seq->AppendCallback([&] { log.push_back("start@" + std::to_string(Time::frameCount())); })
        ->AppendInterval(0.3f)
        ->AppendCallback([&] { log.push_back("after interval@" + std::to_string(Time::frameCount())); })
        ->Append(MoveX(1.f, 0.4f))
        ->Join(Tweens::LocalMoveY(obj, 1.f, 0.2f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { log.push_back("end@" + std::to_string(Time::frameCount())); });
    Frames(5, kDt);  // 0.2 s into the moves
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_NEAR(Y(), 1.f, 1e-5f);
    Frames(3, kDt);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "after interval@3", "end@7"}));
    EXPECT_FLOAT_EQ(seq->duration(), 0.7f);
}

TEST_F(SequenceTest, RestartLoopsPutPartsBackAndFireCallbacksEachLoop) {
    int callbacks = 0, completions = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 0.2f))->Append(MoveX(2.f, 0.2f))->AppendCallback([&] { ++callbacks; });
    seq->SetLoops(2)->OnComplete([&] { ++completions; });
    Frames(3, kDt);
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    Frames(2, kDt);  // 0.1 s into the second loop: from the start again
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(callbacks, 1);
    Frames(3, kDt);
    EXPECT_NEAR(X(), 2.f, 1e-5f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, IncrementalLoopsAccumulate) {
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 0.2f))->Append(Tweens::LocalMoveY(obj, 2.f, 0.2f)->SetEase(Ease::Linear));
    seq->SetLoops(3, LoopType::Incremental);
    Frames(5, kDt);  // 0.1 s into the second pass
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    EXPECT_NEAR(Y(), 2.f, 1e-4f);
    Frames(10, kDt);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    EXPECT_NEAR(Y(), 6.f, 1e-4f);
}

TEST_F(SequenceTest, EndlessLoopsKeepGoingUntilKilled) {
    int passes = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(obj, 1.2f, 0.1f))->AppendInterval(0.1f)->AppendCallback([&] { ++passes; });
    seq->SetLoops(-1);
    Frames(20, kDt);
    EXPECT_EQ(passes, 10);
    seq->Kill();
    Frames(4, kDt);
    EXPECT_EQ(passes, 10);
}

TEST_F(SequenceTest, PartDelayAndLoopsTakeTimeOnTheTimeline) {
    int64_t calledAt = -1;
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 0.2f)->SetDelay(0.1f)->SetLoops(2))->AppendCallback([&] {
        calledAt = Time::frameCount();
    });
    EXPECT_FLOAT_EQ(seq->duration(), 0.5f);
    Frames(8, kDt);
    EXPECT_EQ(calledAt, 5);
}

TEST_F(SequenceTest, KillWithCompleteRunsEverythingToTheEnd) {
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 1.f))
        ->AppendCallback([&] { log.push_back("callback"); })
        ->Append(Tweens::LocalMoveY(obj, 3.f, 1.f))
        ->OnComplete([&] { log.push_back("complete"); });
    Frame(kDt);
    seq->Kill(true);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
    EXPECT_NEAR(Y(), 3.f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, TargetsOfPartsCountForKillAllAndIsTweening) {
    auto* other = GameObject::Create("other");
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 1.f));
    auto otherSeq = Tweens::NewSequence();
    otherSeq->Append(Tweens::Scale(other, 2.f, 1.f));
    EXPECT_TRUE(Tweens::IsTweening(obj));
    Frame(kDt);
    EXPECT_EQ(Tweens::KillAll(obj), 1);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_TRUE(otherSeq->IsActive());
}

TEST_F(SequenceTest, DestroyedPartTargetStopsTheSequenceQuietly) {
    auto* other = GameObject::Create("other");
    int completions = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 0.2f))->Append(Tweens::Scale(other, 2.f, 0.2f))->OnComplete([&] {
        ++completions;
    });
    Frame(kDt);
    Destroy(other);
    Frames(6, kDt);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
}

TEST_F(SequenceTest, PauseAndPlay) {
    auto seq = Tweens::NewSequence();
    seq->Append(MoveX(1.f, 1.f));
    Frames(2, kDt);
    seq->Pause();
    Frames(3, kDt);
    EXPECT_NEAR(X(), 0.2f, 1e-4f);
    seq->Play();
    Frames(3, kDt);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(SequenceTest, RefusesPartsOnceBegunAndPartsOfOtherSequences) {
    LogCapture logs;
    auto part = MoveX(1.f, 0.2f);
    auto first = Tweens::NewSequence();
    first->Append(part);
    auto second = Tweens::NewSequence();
    second->Append(part);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Sequence: only a new tween can be added"));
    Frame(kDt);
    first->Append(MoveX(5.f, 0.2f));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Sequence: parts can't be added once it has begun"));
    Frames(3, kDt);
    EXPECT_NEAR(X(), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(second->duration(), 0.f);
}

}  // namespace
