/*
 * Checks a listener that plays clips on an animation player and calls back when a clip that is not
 * looped has ended. Time moves in steps of 0.1 s, so the clip lengths convert directly to frame
 * counts. Callbacks write the clip name into a shared list, and the tests read that list to see
 * which ends were reported and in what order. The later cases cut the wait short in different ways
 * and expect the list to stay empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/scene/AnimationListener.h"

using engine::ClipAnimation;
using engine::LogCapture;
using game::AnimationListener;

namespace {

// At this step Strike (0.5 s) lasts five frames and BeHit (0.3 s) three.
constexpr float kDt = 0.1f;

// A goose with three clips and the listener it owns.
class AnimationListenerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        goose = engine::GameObject::Create("goose");
        anim = goose->AddComponent<ClipAnimation>();
        // Keeps the player still until a test starts a clip through the listener.
        anim->setPlayAutomatically(false);
        anim->AddClip("Stand", 1.f, engine::WrapMode::Loop);
        anim->AddClip("Strike", 0.5f);
        anim->AddClip("BeHit", 0.3f);
        owner = goose->AddComponent<engine::Component>();
        listener = std::make_unique<AnimationListener>(owner, anim);
    }
    void TearDown() override {
        // The listener was given pointers to the owner and the player, so it is dropped before the
        // world that holds them.
        listener.reset();
        WorldTest::TearDown();
    }
    // The callback captures the fixture and not the listener, so it does not depend on the
    // listener's lifetime.
    AnimationListener::OnComplete Record() {
        return [this](const std::string& name) { ended.push_back(name); };
    }
    engine::GameObject* goose = nullptr;
    ClipAnimation* anim = nullptr;
    engine::Component* owner = nullptr;
    std::unique_ptr<AnimationListener> listener;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(AnimationListenerTest, OneShotClipReportsItsEndOnce) {
    ASSERT_TRUE(listener->PlayAnimation("Strike", false, Record(), true));
    EXPECT_TRUE(listener->IsAnimationPlaying("Strike"));
    EXPECT_EQ(listener->GetCurrentAnimationName(), "Strike");
    // Four frames reach 0.4 s, before the end of Strike; the three after that reach 0.7 s, past
    // it.
    Frames(4, kDt);
    EXPECT_TRUE(ended.empty());
    Frames(3, kDt);
    EXPECT_EQ(ended, std::vector<std::string>{"Strike"});
    EXPECT_FALSE(listener->isWaiting());
    // Another full second shows that the end is not reported again.
    Frames(10, kDt);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(listener->GetCurrentAnimationName(), "");
}

TEST_F(AnimationListenerTest, LaterPlayDropsTheEarlierCallback) {
    // Records a fixed word in place of the clip name, so a callback that should have been dropped
    // would be recognisable in the list.
    listener->PlayAnimation("Strike", false, [this](const std::string&) { ended.push_back("first"); }, true);
    Frame(kDt);
    listener->PlayAnimation("BeHit", false, Record(), true);
    Frames(20, kDt);
    EXPECT_EQ(ended, std::vector<std::string>{"BeHit"});
}

TEST_F(AnimationListenerTest, LoopedClipNeverCallsBack) {
    listener->PlayAnimation("Strike", true, Record(), true);
    // Three seconds, six times the length of Strike.
    Frames(30, kDt);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(listener->IsAnimationPlaying("Strike"));
    // Strike was added without a loop mode; the loop argument of PlayAnimation has set it on the
    // clip's state.
    EXPECT_EQ(anim->GetState("Strike")->wrapMode, engine::WrapMode::Loop);
}

TEST_F(AnimationListenerTest, CallbackMayStartTheNextClip) {
    listener->PlayAnimation("Strike", false, [this](const std::string& name) {
        ended.push_back(name);
        // Starts a new wait from inside the callback of the old one. The listener must have
        // finished with the first wait before it calls back, or its own clean-up would cancel the
        // wait for BeHit.
        listener->PlayAnimation("BeHit", false, Record(), true);
    }, true);
    // Both clips together take 0.8 s, so 20 frames cover them with room to spare.
    Frames(20, kDt);
    EXPECT_EQ(ended, (std::vector<std::string>{"Strike", "BeHit"}));
}

TEST_F(AnimationListenerTest, UnknownClipOrMissingPlayerPlaysNothing) {
    LogCapture log;
    EXPECT_FALSE(listener->PlayAnimation("Dance", false, Record(), true));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "a missing clip is silent";
    EXPECT_FALSE(anim->isPlaying());

    // A listener without a player does log a warning, unlike the unknown clip above, and its
    // queries answer false and an empty name.
    AnimationListener bare(owner, nullptr);
    EXPECT_FALSE(bare.PlayAnimation("Stand", true, nullptr, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AnimationListener: Animation组件为空"));
    EXPECT_FALSE(bare.IsAnimationPlaying("Stand"));
    EXPECT_EQ(bare.GetCurrentAnimationName(), "");
}

TEST_F(AnimationListenerTest, StopCleanupAndOwnerLossEndTheWaitSilently) {
    listener->PlayAnimation("Strike", false, Record(), true);
    listener->StopAnimationCoroutine();
    Frames(10, kDt);
    EXPECT_TRUE(ended.empty());

    listener->PlayAnimation("Strike", false, Record(), true);
    listener->Cleanup();
    Frames(10, kDt);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(listener->anim(), nullptr);

    // Cleanup has let go of the player, so the last case needs a new listener.
    listener = std::make_unique<AnimationListener>(owner, anim);
    listener->PlayAnimation("BeHit", false, Record(), true);
    // Only the owner component is destroyed. The goose and its player remain, so the wait has to
    // end because of the owner and not because the clip is gone.
    engine::Destroy(owner);
    Frames(10, kDt);
    EXPECT_TRUE(ended.empty());
}

TEST_F(AnimationListenerTest, DroppingTheListenerWhileWaitingIsSafe) {
    listener->PlayAnimation("Strike", false, Record(), true);
    // Drops the listener in the middle of a wait; the frames that follow run past the end of
    // Strike and must not reach the callback.
    listener.reset();
    Frames(10, kDt);
    EXPECT_TRUE(ended.empty());
}
