#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

class SkeletonAnimationTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* obj = GameObject::Create("tip");
        obj->SetActive(false);
        skel = obj->AddComponent<SkeletonAnimation>();
        skel->ReadFields(FieldReader(Json::parse(R"({
            "skins": ["default", "1", "2"], "skin": "1",
            "animations": [{"name": "animation", "length": 0.5}, {"name": "idle", "length": 2.0},
                           {"name": "kaixiangzi", "length": 0.3}],
            "slots": [{"name": "box", "attachment": "box"}, {"name": "glow"}],
            "animation": "idle", "loop": true})"),
                                     nullptr));
        obj->SetActive(true);
    }
    SkeletonAnimation* skel = nullptr;
};

TEST_F(SkeletonAnimationTest, ReadsSkinsAnimationsSlotsAndStartsItsAnimation) {
    EXPECT_EQ(skel->skin(), "1");
    EXPECT_TRUE(skel->SetSkin("2"));
    EXPECT_FLOAT_EQ(skel->AnimationLength("animation"), 0.5f);
    ASSERT_TRUE(skel->GetCurrent(0));
    EXPECT_EQ(skel->GetCurrent(0)->animation(), "idle");
    EXPECT_TRUE(skel->GetCurrent(0)->loop());
    ASSERT_EQ(skel->slots().size(), 2u);
    EXPECT_TRUE(skel->FindSlot("box")->visible());
    EXPECT_FALSE(skel->FindSlot("glow")->visible());
}

TEST_F(SkeletonAnimationTest, LoopedTrackCompletesEachLoop) {
    auto entry = skel->SetAnimation(0, "animation", true);
    std::vector<int64_t> frames;
    entry->AddCompleteListener([&](TrackEntry&) { frames.push_back(Time::frameCount()); });
    Frames(20, kDt);  // 2 s: four loops of 0.5 s
    EXPECT_EQ(frames, (std::vector<int64_t>{5, 10, 15, 20}));
    Frame(1.2f);  // one long frame crosses two loop ends
    EXPECT_EQ(entry->completions(), 6);
    EXPECT_FALSE(entry->IsComplete());
}

TEST_F(SkeletonAnimationTest, OneShotTrackCompletesOnceAndHoldsItsEnd) {
    std::vector<std::string> log;
    skel->AddCompleteListener([&](TrackEntry& e) { log.push_back("state:" + e.animation()); });
    auto entry = skel->SetAnimation(0, "kaixiangzi", false);
    entry->AddCompleteListener([&](TrackEntry& e) { log.push_back("entry:" + e.animation()); });
    Frames(2, kDt);
    EXPECT_TRUE(log.empty());
    Frames(5, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"entry:kaixiangzi", "state:kaixiangzi"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(skel->GetCurrent(0), entry);
}

TEST_F(SkeletonAnimationTest, CompletionMaySetTheNextAnimation) {
    auto entry = skel->SetAnimation(0, "kaixiangzi", true);
    int opened = 0;
    entry->AddCompleteListener([&](TrackEntry&) {
        ++opened;
        skel->SetAnimation(0, "idle", true);
    });
    Frames(10, kDt);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(entry->IsCurrent());
    EXPECT_EQ(skel->GetCurrent(0)->animation(), "idle");
}

TEST_F(SkeletonAnimationTest, RemovedListenersAndClearedTracksFireNoMore) {
    int state = 0, own = 0;
    const int token = skel->AddCompleteListener([&](TrackEntry&) { ++state; });
    auto entry = skel->SetAnimation(1, "animation", true);
    const int ownToken = entry->AddCompleteListener([&](TrackEntry&) { ++own; });
    Frames(5, kDt);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(own, 1);
    skel->RemoveCompleteListener(token);
    entry->RemoveCompleteListener(ownToken);
    Frames(5, kDt);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(own, 1);
    entry->AddCompleteListener([&](TrackEntry&) { ++own; });
    skel->ClearTracks();
    Frames(10, kDt);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(skel->GetCurrent(0), nullptr);
    EXPECT_FALSE(entry->IsCurrent());
}

TEST_F(SkeletonAnimationTest, ManualUpdateAdvancesByTheGivenTime) {
    auto entry = skel->SetAnimation(0, "animation", false);
    skel->Update(0.f);
    EXPECT_FALSE(entry->IsComplete());
    skel->Update(0.5f);
    EXPECT_TRUE(entry->IsComplete());
}

TEST_F(SkeletonAnimationTest, SlotsShowHideAndReturnToSetup) {
    EXPECT_TRUE(skel->SetAttachment("box", ""));
    EXPECT_TRUE(skel->SetAttachment("glow", "glow"));
    EXPECT_FALSE(skel->SetAttachment("nothing", "x"));
    EXPECT_FALSE(skel->FindSlot("box")->visible());
    EXPECT_EQ(skel->FindSlot("glow")->attachment, "glow");
    skel->SetToSetupPose();
    EXPECT_TRUE(skel->FindSlot("box")->visible());
    EXPECT_FALSE(skel->FindSlot("glow")->visible());
}

TEST_F(SkeletonAnimationTest, UnknownSkinOrAnimationIsRefused) {
    LogCapture logs;
    EXPECT_FALSE(skel->SetSkin("9"));
    EXPECT_EQ(skel->skin(), "1");
    EXPECT_EQ(skel->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skel->GetCurrent(0)->animation(), "idle");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "SkeletonAnimation on \"tip\": no skin \"9\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "SkeletonAnimation on \"tip\": no animation \"fly\""));
}

}  // namespace
