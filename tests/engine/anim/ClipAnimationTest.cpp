#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Wait.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// Plays a clip from its Update in a chosen frame.
struct Player : Component {
    ClipAnimation* anim = nullptr;
    std::string clip;
    int64_t atFrame = -1;
    void Update() override {
        if (Time::frameCount() == atFrame) anim->Play(clip);
    }
};

class ClipAnimationTest : public WorldTest {
  protected:
    // Built like a template copy: fields read before the component wakes.
    ClipAnimation* Make(const Json& fields) {
        auto* obj = GameObject::Create("goose");
        obj->SetActive(false);
        auto* anim = obj->AddComponent<ClipAnimation>();
        anim->ReadFields(FieldReader(fields, nullptr));
        obj->SetActive(true);
        return anim;
    }
    Json GooseClips() const {
        return Json::parse(R"({"clips": [{"name": "Stand", "length": 1.0, "wrapMode": "Loop"},
                                          {"name": "Run", "length": 0.6, "wrapMode": "Loop"},
                                          {"name": "Strike", "length": 0.5}],
                                "clip": "Stand"})");
    }
};

TEST_F(ClipAnimationTest, ReadsClipsInOrderAndPlaysTheDefaultWhenEnabled) {
    auto* anim = Make(GooseClips());
    ASSERT_EQ(anim->states().size(), 3u);
    EXPECT_EQ(anim->states()[0].name, "Stand");
    EXPECT_EQ(anim->states()[2].name, "Strike");
    EXPECT_FLOAT_EQ(anim->GetState("Run")->length, 0.6f);
    EXPECT_EQ(anim->clip(), "Stand");
    EXPECT_TRUE(anim->HasClip("Strike"));
    EXPECT_FALSE(anim->HasClip("strike"));
    EXPECT_TRUE(anim->IsPlaying("Stand"));
    std::vector<std::string> enabled;
    for (const auto& s : anim->states())
        if (s.enabled) enabled.push_back(s.name);
    EXPECT_EQ(enabled, std::vector<std::string>{"Stand"});
}

TEST_F(ClipAnimationTest, OnceClipStopsAtItsLength) {
    // Played between frames, or from an update that runs before or after the animation's own.
    struct Case {
        const char* name;
        int player;  // 0: none, 1: created before the animation, 2: after
    };
    for (Case c :
         {Case{"between frames", 0}, Case{"player updates first", 1}, Case{"player updates last", 2}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Player* player = nullptr;
        if (c.player == 1) player = GameObject::Create("p")->AddComponent<Player>();
        auto* anim = Make(GooseClips());
        if (c.player == 2) player = GameObject::Create("p")->AddComponent<Player>();
        Frame(kDt);
        if (player) {
            player->anim = anim;
            player->clip = "Strike";
            player->atFrame = Time::frameCount() + 1;
            Frame(kDt);
        } else {
            anim->Play("Strike");
        }
        EXPECT_TRUE(anim->IsPlaying("Strike"));
        EXPECT_FALSE(anim->IsPlaying("Stand"));
        Frames(4, kDt);
        EXPECT_TRUE(anim->IsPlaying("Strike"));
        Frame(kDt);
        EXPECT_FALSE(anim->IsPlaying("Strike"));
        EXPECT_FALSE(anim->isPlaying());
    }
}

TEST_F(ClipAnimationTest, LoopClipWrapsAndKeepsPlaying) {
    auto* anim = Make(GooseClips());
    anim->Play("Run");
    Frames(20, kDt);
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_NEAR(anim->GetState("Run")->time, 0.2f, 1e-4f);  // 2.0 s into a 0.6 s loop
}

TEST_F(ClipAnimationTest, WrapModeSetAfterPlayAppliesToThePlayingClip) {
    auto* anim = Make(GooseClips());
    anim->Play("Strike");
    anim->setWrapMode(WrapMode::Loop);
    Frames(10, kDt);
    EXPECT_TRUE(anim->IsPlaying("Strike"));
    anim->Play("Run");
    anim->setWrapMode(WrapMode::Once);
    Frames(6, kDt);
    EXPECT_FALSE(anim->IsPlaying("Run"));
}

TEST_F(ClipAnimationTest, ReplayingAPlayingClipKeepsItsTime) {
    auto* anim = Make(GooseClips());
    anim->Play("Strike");
    Frames(3, kDt);
    anim->Play("Strike");
    Frames(2, kDt);
    EXPECT_FALSE(anim->IsPlaying("Strike"));
}

TEST_F(ClipAnimationTest, StopAndUnknownClips) {
    LogCapture logs;
    auto* anim = Make(GooseClips());
    EXPECT_FALSE(anim->Play("Fly"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "ClipAnimation on \"goose\": no clip \"Fly\""));
    EXPECT_TRUE(anim->IsPlaying("Stand"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("Fly"));
}

TEST_F(ClipAnimationTest, CompletionWaitEndsInTheFrameTheClipStops) {
    auto* anim = Make(GooseClips());
    Ref<ClipAnimation> ref(anim);
    int64_t endedAt = -1;
    anim->Play("Strike");
    const int64_t playedAt = Time::frameCount();
    Routines::Start(anim, [ref, &endedAt]() -> Routine {
        while (ref && ref->IsPlaying("Strike")) co_await NextFrame();
        endedAt = Time::frameCount();
    });
    Frames(8, kDt);
    EXPECT_EQ(endedAt - playedAt, 5);
}

TEST_F(ClipAnimationTest, ComponentsAreRegisteredForTemplates) {
    for (const char* type : {"ClipAnimation", "Animator", "SkeletonAnimation"})
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
    auto made = ComponentRegistry::Make("ClipAnimation");
    EXPECT_NE(dynamic_cast<ClipAnimation*>(made.get()), nullptr);
}

}  // namespace
