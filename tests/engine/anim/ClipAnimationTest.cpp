/*
 * Checks clip playback on three levels: which clip is playing and when it ends, how its tracks
 * pose a child transform, and how a curve is sampled between keys. The component tests build an
 * object from JSON fields, then mix Play calls with simulated frames of fixed length and read the
 * state back, so expected times are frame counts times that length. The track tests reuse the
 * first fixture and add a "skin" child whose transform they watch. The curve test needs no world
 * and compares sampling with a plain search written beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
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

// Clip lengths here are multiples of this step, so a clip's end falls on a whole frame: 0.5 s is
// five frames and 0.6 s is six.
constexpr float kDt = 0.1f;

// Plays a clip from its Update in a chosen frame.
struct Player : Component {
    ClipAnimation* anim = nullptr;
    std::string clip;
    // At -1 no frame is chosen yet. The test sets anim and clip before it picks one, because
    // Update uses anim without a null check.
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
        // Activation comes last because it starts the default clip, and by then "clip" and the
        // clip list have been read.
        obj->SetActive(true);
        return anim;
    }
    // "Strike" names no wrap mode, and the tests count on that meaning it plays once. "Stand"
    // loops, so something is already playing before a test calls Play.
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
    // Gathers the enabled states by name, so the check fails on a second enabled state as well as
    // on a wrong one.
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
        // Each case needs an empty world, or the goose and player of the case before would go on
        // updating beside the new ones.
        Engine::Reset();
        Player* player = nullptr;
        if (c.player == 1) player = GameObject::Create("p")->AddComponent<Player>();
        auto* anim = Make(GooseClips());
        if (c.player == 2) player = GameObject::Create("p")->AddComponent<Player>();
        Frame(kDt);
        if (player) {
            player->anim = anim;
            player->clip = "Strike";
            // This is the frame that the next Frame call runs, so Play happens in the middle of
            // that frame's updates.
            player->atFrame = Time::frameCount() + 1;
            Frame(kDt);
        } else {
            anim->Play("Strike");
        }
        EXPECT_TRUE(anim->IsPlaying("Strike"));
        EXPECT_FALSE(anim->IsPlaying("Stand"));
        // The frame in which Play was called must not count towards the clip. If the player
        // updates first and the animation then added 0.1 s in that same frame, "Strike" would
        // reach 0.5 s after four more frames and stop one too early. The end is expected in the
        // fifth frame after Play in all three cases.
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
    // Three full loops take 1.8 s of the 2.0 s. The tolerance covers the rounding of repeated 0.1f
    // steps.
    EXPECT_NEAR(anim->GetState("Run")->time, 0.2f, 1e-4f);  // 2.0 s into a 0.6 s loop
}

TEST_F(ClipAnimationTest, WrapModeSetAfterPlayAppliesToThePlayingClip) {
    auto* anim = Make(GooseClips());
    anim->Play("Strike");
    // Without this "Strike" would stop after five of the ten frames. The second half goes the
    // other way: "Run" is read as looping, and setting Once while it plays ends it with its sixth
    // frame, at 0.6 s.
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
    // The second Play must leave the time at 0.3 s, so that two more frames reach 0.5 s and end
    // the clip. A restart would put it at 0.2 s by then, still playing.
    anim->Play("Strike");
    Frames(2, kDt);
    EXPECT_FALSE(anim->IsPlaying("Strike"));
}

TEST_F(ClipAnimationTest, StopAndUnknownClips) {
    LogCapture logs;
    auto* anim = Make(GooseClips());
    EXPECT_FALSE(anim->Play("Fly"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "ClipAnimation on \"goose\": no clip \"Fly\""));
    // A refused Play must neither stop nor replace what was playing.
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
    // The routine looks once a frame and tests the Ref before each call through it. A difference
    // of five frames means it sees the stop in the very frame the clip reaches 0.5 s; resumed
    // ahead of the animation's update, it would notice one frame later. endedAt is captured by
    // reference, so it has to outlive the frames run below.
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
    // The cast proves that the name yields this type, not just some component.
    EXPECT_NE(dynamic_cast<ClipAnimation*>(made.get()), nullptr);
}

}  // namespace

namespace {

// Builds its own model instead of the goose, so that a track has a child to move; "skin" is the
// path the tracks look up under the model.
class ClipTrackTest : public ClipAnimationTest {
  protected:
    // A model with a "skin" child at rest at (1, 0, 0), and a clip animation on the model.
    ClipAnimation* MakeModel(const Json& fields) {
        auto* obj = GameObject::Create("model");
        obj->SetActive(false);
        auto* skin = GameObject::Create("skin");
        skin->transform().SetParent(&obj->transform(), false);
        // Set after SetParent, so the position is relative to the model. The rest x of 1 lets a
        // test tell an offset added to the rest pose, where x stays 1, from a key written over it,
        // where x would become 0.
        skin->transform().setLocalPosition(Vec3{1.f, 0.f, 0.f});
        auto* anim = obj->AddComponent<ClipAnimation>();
        anim->ReadFields(FieldReader(fields, nullptr));
        obj->SetActive(true);
        skin_ = &skin->transform();
        return anim;
    }
    // A key is [time, x, y, z]. The two arguments are patched in by index, so "Stand" has to stay
    // first and "Bump" second. "Bump" gets no wrap mode and so ends by itself after 0.4 s.
    Json Clips(const char* standMode, const char* interpolation) const {
        Json j = Json::parse(R"({"clip": "Stand", "clips": [
            {"name": "Stand", "length": 1.0, "tracks": [{"path": "skin", "scale": [[0, 1, 1, 1], [0.5, 1, 0.8, 1], [1, 1, 1, 1]]}]},
            {"name": "Bump", "length": 0.4, "tracks": [{"path": "skin",
                "position": [[0, 0, 0, 0], [0.2, 0, 0.4, 0], [0.4, 0, 0, 0]],
                "rotation": [[0, 0, 0, 0], [0.2, 0, 0, 30], [0.4, 0, 0, 0]]}]}]})");
        j["clips"][0]["wrapMode"] = standMode;
        j["clips"][1]["tracks"][0]["interpolation"] = interpolation;
        return j;
    }
    // Points into the current world, so after Engine::Reset it is stale until MakeModel sets it
    // again.
    Transform* skin_ = nullptr;
};

TEST_F(ClipTrackTest, OnceClipMovesTheChildByItsKeysAndEndsOnItsLastPose) {
    struct Case {
        const char* interpolation;
        float heightAtPointOne;  // 0.1 s in: halfway to the raised key, or still on the first key
    };
    // Linear gives 0.4 * (0.1 / 0.2) = 0.2 at 0.1 s, while Step stays at the first key's 0 until
    // 0.2 s.
    for (Case c : {Case{"Linear", 0.2f}, Case{"Step", 0.f}}) {
        SCOPED_TRACE(c.interpolation);
        Engine::Reset();
        auto* anim = MakeModel(Clips("Loop", c.interpolation));
        ASSERT_TRUE(anim->Play("Bump"));
        EXPECT_NEAR(skin_->localPosition().y, 0.f, 1e-5f);  // posed at its start at once
        Frame(kDt);
        EXPECT_NEAR(skin_->localPosition().y, c.heightAtPointOne, 1e-4f);
        EXPECT_NEAR(skin_->localPosition().x, 1.f, 1e-5f);  // offsets over the rest pose
        Frame(kDt);
        // At 0.2 s the second key itself is reached, so both modes give the same height and angle.
        EXPECT_NEAR(skin_->localPosition().y, 0.4f, 1e-4f);
        EXPECT_NEAR(skin_->localEulerAngles().z, 30.f, 1e-2f);
        int ends = 0;
        // Two of these frames bring the clip to 0.4 s. The other four show that it ends once and
        // neither restarts nor hands back to "Stand".
        for (int i = 0; i < 6; ++i) {
            const bool was = anim->IsPlaying("Bump");
            Frame(kDt);
            if (was && !anim->IsPlaying("Bump")) ++ends;
        }
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(anim->isPlaying());
        EXPECT_NEAR(skin_->localPosition().y, 0.f, 1e-4f);
        EXPECT_NEAR(skin_->localPosition().x, 1.f, 1e-5f);
    }
}

TEST_F(ClipTrackTest, LoopClipWrapsItsPoseAndClampHoldsTheLastKey) {
    auto* anim = MakeModel(Clips("Loop", "Linear"));
    for (int i = 0; i < 5; ++i) Frame(kDt);  // 0.5 s: the squashed key
    EXPECT_NEAR(skin_->localScale().y, 0.8f, 1e-4f);
    for (int i = 0; i < 7; ++i) Frame(kDt);  // 1.2 s wraps to 0.2 s
    EXPECT_TRUE(anim->IsPlaying("Stand"));
    // 0.2 s is 0.4 of the way from scale 1 at 0 s to 0.8 at 0.5 s: 1 - 0.4 * 0.2 = 0.92.
    EXPECT_NEAR(skin_->localScale().y, 0.92f, 1e-3f);

    Engine::Reset();
    anim = MakeModel(Clips("Clamp", "Linear"));
    for (int i = 0; i < 12; ++i) Frame(kDt);
    EXPECT_TRUE(anim->IsPlaying("Stand"));
    EXPECT_NEAR(skin_->localScale().y, 1.f, 1e-4f);
    // After 1.2 s a clamped clip still counts as playing, but its time stays at its length of 1.0
    // s.
    EXPECT_NEAR(anim->GetState("Stand")->time, 1.f, 1e-4f);
}

TEST_F(ClipTrackTest, BadTracksAreSkippedWithAWarning) {
    // The key of the first track has three numbers where four are needed, and the times of the
    // second run backwards; both tracks are dropped. The third is well formed and kept although no
    // child matches its path, so two tracks remain.
    Json j = Json::parse(R"({"clips": [{"name": "Stand", "length": 1.0, "tracks": [
        {"path": "skin", "position": [[0, 1, 2]]},
        {"path": "skin", "scale": [[0.5, 1, 1, 1], [0.1, 2, 2, 2]]},
        {"path": "nowhere", "position": [[0, 0, 5, 0]]},
        {"path": "skin", "position": [[0, 0, 3, 0]]}]}]})");
    auto* anim = MakeModel(j);
    EXPECT_EQ(anim->GetState("Stand")->tracks.size(), 2u);
    // No "clip" is named and no frame has run, so the one clip must start and pose the child on
    // activation. The last track still applies after the bad ones.
    EXPECT_NEAR(skin_->localPosition().y, 3.f, 1e-5f);
    EXPECT_NEAR(skin_->localScale().y, 1.f, 1e-5f);
}

// A clip found its children once; when the model's children change under it, it moves the ones that hold
// its paths now, and lets go of the ones that left.
TEST_F(ClipTrackTest, TracksFollowTheChildrenWhenTheModelChanges) {
    struct Case {
        const char* name;
        Transform* (*change)(GameObject* model, Transform* oldSkin);  // the new "skin"
        // False when the change destroys the old child, whose pointer must then not be used again.
        bool oldStays;
    };
    const Case cases[] = {
        {"replaced",
         [](GameObject* model, Transform* old) {
             DestroyImmediate(old->gameObject());
             return &GameObject::Create("skin", model)->transform();
         },
         false},
        {"renamed",
         [](GameObject* model, Transform* old) {
             auto* other = GameObject::Create("other", model);
             // The old child gives up its name first, so the model never has two children called
             // "skin".
             old->gameObject()->setName("old");
             other->setName("skin");
             return &other->transform();
         },
         true},
        {"moved away",
         [](GameObject* model, Transform* old) {
             old->SetParent(&GameObject::Create("elsewhere")->transform(), false);
             return &GameObject::Create("skin", model)->transform();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        auto* anim = MakeModel(Clips("Loop", "Linear"));
        anim->setWrapMode(WrapMode::Loop);
        ASSERT_TRUE(anim->Play("Bump"));
        Frame(kDt);
        ASSERT_NEAR(skin_->localPosition().y, 0.2f, 1e-4f);
        Transform* old = skin_;
        Transform* now = c.change(anim->gameObject(), old);
        // Read after the change, so it is the pose the clip must leave alone from here on. A
        // destroyed child is not touched.
        const Vec3 oldPose = c.oldStays ? old->localPosition() : Vec3{0.f};
        Frame(kDt);
        // The clip goes on to 0.2 s on the new child without another Play, which is the raised
        // key: 0.4 high and turned by 30.
        EXPECT_NEAR(now->localPosition().y, 0.4f, 1e-4f);
        EXPECT_NEAR(now->localEulerAngles().z, 30.f, 1e-2f);
        if (c.oldStays) EXPECT_EQ(old->localPosition(), oldPose);
    }
}

// A held pose is written again over a move made from outside, as every sample always did.
TEST_F(ClipTrackTest, AHeldPoseIsRestoredOverAnOutsideMove) {
    auto* anim = MakeModel(Clips("Clamp", "Step"));
    // Clips sets the mode of "Stand" alone, so "Bump" needs this to be held past 0.4 s rather than
    // stop.
    anim->setWrapMode(WrapMode::Clamp);
    ASSERT_TRUE(anim->Play("Bump"));
    for (int i = 0; i < 8; ++i) Frame(kDt);  // held on the last keys
    ASSERT_TRUE(anim->IsPlaying("Bump"));
    const Vec3 position = skin_->localPosition();
    const Quat rotation = skin_->localRotation();
    skin_->setLocalPosition({5.f, 5.f, 5.f});
    skin_->setLocalEulerAngles({0.f, 90.f, 0.f});
    Frame(kDt);
    // Both values are compared exactly, since a held clip samples the same last keys again.
    EXPECT_EQ(skin_->localPosition(), position);
    EXPECT_EQ(skin_->localRotation(), rotation);
}

// Sampling on from the last key pair answers exactly as a search from the first key, whichever way time
// goes: forward a frame at a time, round a loop, or jumping anywhere.
TEST(ClipCurveTest, SamplingFromTheLastKeysMatchesASearchFromTheStart) {
    auto curve = [](std::vector<float> times) {
        ClipCurve c;
        // Value i is (i, i * i, -i), so neighbouring keys differ in every component and a wrong
        // pair shows up.
        for (size_t i = 0; i < times.size(); ++i)
            c.keys.push_back({times[i], Vec3{float(i), float(i * i), -float(i)}});
        return c;
    };
    auto expected = [](const ClipCurve& c, float t, bool stepped) {
        // Written as a negation so that NaN, for which the comparison is false, answers the first
        // key too. Together with the next line it also settles a curve with one key, so the search
        // below always has a following key to look at.
        if (!(t > c.keys.front().time)) return c.keys.front().value;
        if (t >= c.keys.back().time) return c.keys.back().value;
        // The search ends on the last key whose time is not after t. Two keys at the same time
        // never become the chosen pair, so the division has no zero span. With times 0, 0.2, 0.2,
        // 0.4, 1 and t = 0.3, a is 2 and the fraction 0.5, which gives (2.5, 6.5, -2.5), midway
        // between (2, 4, -2) and (3, 9, -3).
        size_t a = 0;
        while (c.keys[a + 1].time <= t) ++a;
        const auto& k0 = c.keys[a];
        const auto& k1 = c.keys[a + 1];
        if (stepped) return k0.value;
        return k0.value + (k1.value - k0.value) * ((t - k0.time) / (k1.time - k0.time));
    };
    const ClipCurve curves[] = {curve({0.5f}), curve({0.f, 1.f}), curve({0.f, 0.2f, 0.2f, 0.4f, 1.f}),
                                curve({0.1f, 0.15f, 0.3f, 0.6f, 0.61f, 0.9f})};
    // The seed is fixed so that runs repeat. The range below reaches 0.2 past 0 and 1, to hit
    // times before the first key and after the last.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> anywhere(-0.2f, 1.2f);
    for (const ClipCurve& c : curves)
        for (bool stepped : {false, true}) {
            std::vector<float> times;
            for (int i = 0; i < 40; ++i) times.push_back(i * 0.035f);                        // forward
            for (int i = 0; i < 60; ++i) times.push_back(std::fmod(i * 0.07f, 1.f));         // round a loop
            for (int i = 0; i < 60; ++i) times.push_back(anywhere(rng));                     // jumps
            for (float t : {0.2f, 0.2f, 0.4f, 0.f, 1.f, std::nanf("")}) times.push_back(t);  // on keys
            // One hint goes through the whole list, so after a jump or a loop end it is left over
            // from an unrelated time and must still give the same answer. The match is exact, so
            // the formula in expected has to round the same way as Sample.
            size_t hint = 0;
            for (float t : times) {
                const Vec3 want = expected(c, t, stepped);
                EXPECT_EQ(c.Sample(t, stepped, hint), want) << "at " << t;
                EXPECT_EQ(c.Sample(t, stepped), want) << "at " << t;
            }
        }
}

}  // namespace
