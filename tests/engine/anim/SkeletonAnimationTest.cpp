/*
 * Drives a skeleton component through its animation tracks, listeners, skins and slots, then
 * through data read from a separate file. The first fixture activates an object that loops "idle"
 * on track 0; tests put other entries on a track, advance time and check completions through
 * listeners or the entry itself. The second writes JSON files to a temporary folder, makes it the
 * asset root and reads components that refer to them. It has to restore the root afterwards, since
 * that setting is shared beyond one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetManager.h"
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
        // Kept inactive until the fields are read, so that activation finds "idle" and can start
        // it.
        obj->SetActive(false);
        skel = obj->AddComponent<SkeletonAnimation>();
        // "glow" has no attachment in its setup, so it starts hidden while "box" shows.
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
    // These are absolute frame numbers, so the test counts on SetUp leaving the frame counter at
    // 0.
    EXPECT_EQ(frames, (std::vector<int64_t>{5, 10, 15, 20}));
    // Total time becomes 3.2 s, and 3.2 / 0.5 holds six whole loops: four were counted before, and
    // the ends at 2.5 s and 3.0 s fall in this frame. A looping entry is still not complete after
    // that.
    Frame(1.2f);  // one long frame crosses two loop ends
    EXPECT_EQ(entry->completions(), 6);
    EXPECT_FALSE(entry->IsComplete());
}

TEST_F(SkeletonAnimationTest, OneShotTrackCompletesOnceAndHoldsItsEnd) {
    std::vector<std::string> log;
    // Registered before the entry's own listener, yet expected to run second: the entry's
    // listeners come first, then the component's.
    skel->AddCompleteListener([&](TrackEntry& e) { log.push_back("state:" + e.animation()); });
    auto entry = skel->SetAnimation(0, "kaixiangzi", false);
    entry->AddCompleteListener([&](TrackEntry& e) { log.push_back("entry:" + e.animation()); });
    Frames(2, kDt);
    EXPECT_TRUE(log.empty());
    // The end at 0.3 s falls in the first of these frames. The other four must add no second call,
    // and the finished entry stays current.
    Frames(5, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"entry:kaixiangzi", "state:kaixiangzi"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(skel->GetCurrent(0), entry);
}

TEST_F(SkeletonAnimationTest, CompletionMaySetTheNextAnimation) {
    // Looping, so without the switch below it would complete three times in ten frames, at 0.3,
    // 0.6 and 0.9 s.
    auto entry = skel->SetAnimation(0, "kaixiangzi", true);
    int opened = 0;
    entry->AddCompleteListener([&](TrackEntry&) {
        ++opened;
        // Replaces the entry whose listener is running, so the component must cope with its track
        // changing during the callback.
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
    // Plays on track 1 beside "idle" on track 0. "idle" lasts 2 s and the counted frames cover 1
    // s, so the component's listener hears track 1 alone.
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
    // Added again so that the silence below is due to ClearTracks: ten frames would otherwise
    // bring two more completions.
    entry->AddCompleteListener([&](TrackEntry&) { ++own; });
    skel->ClearTracks();
    Frames(10, kDt);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(skel->GetCurrent(0), nullptr);
    EXPECT_FALSE(entry->IsCurrent());
}

TEST_F(SkeletonAnimationTest, ManualUpdateAdvancesByTheGivenTime) {
    auto entry = skel->SetAnimation(0, "animation", false);
    // A zero step finishes nothing. The next call passes the whole 0.5 s at once, without a frame
    // being run.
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
    // Undoes both changes above: "box" shows again, and "glow", which has nothing attached in the
    // setup, hides.
    skel->SetToSetupPose();
    EXPECT_TRUE(skel->FindSlot("box")->visible());
    EXPECT_FALSE(skel->FindSlot("glow")->visible());
}

TEST_F(SkeletonAnimationTest, UnknownSkinOrAnimationIsRefused) {
    LogCapture logs;
    EXPECT_FALSE(skel->SetSkin("9"));
    EXPECT_EQ(skel->skin(), "1");
    // A refusal returns null and leaves the entry on track 0 as it was.
    EXPECT_EQ(skel->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skel->GetCurrent(0)->animation(), "idle");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "SkeletonAnimation on \"tip\": no skin \"9\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "SkeletonAnimation on \"tip\": no animation \"fly\""));
}

}  // namespace

namespace {

// Skeleton data in a file of its own, as a figure shared by many layouts has it.
class SkeletonDataTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("vandra_skeleton_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Assets/Res");
        std::ofstream(root / "Assets/Res/goose.json") << R"({"skins": ["default"],
            "animations": [{"name": "dance", "length": 0.6, "swing": 8, "bounce": 20}, {"name": "rest", "length": 1}],
            "slots": [{"name": "body", "attachment": "body", "position": [0, 100], "size": [200, 150],
                       "color": "#FF0000", "block": true},
                      {"name": "105", "attachment": "105", "position": [60, 300], "size": [80, 80]}]})";
        std::ofstream(root / "Assets/Res/broken.json") << "[1, 2";
        AssetManager::SetRoot(root);
        // Capture starts once the setup is done and ends before the world goes down; the optional
        // lets SetUp and TearDown choose those moments.
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        AssetManager::SetRoot(AssetManager::DefaultRoot());
        std::filesystem::remove_all(root);
        WorldTest::TearDown();
    }
    SkeletonAnimation* Read(const std::string& fields) {
        auto* skel = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        const Json json = Json::parse(fields);
        skel->ReadFields(FieldReader(json, nullptr));
        return skel;
    }
    std::filesystem::path root;
    std::optional<LogCapture> log;
};

TEST_F(SkeletonDataTest, SlotsAnimationsAndMotionComeFromTheDataFileAndTheTemplateAddsToThem) {
    auto* skel = Read(R"({"skeletonData": "Assets/Res/goose.json", "slots": [{"name": "glow"}]})");
    // Two slots from the file plus the template's own "glow".
    ASSERT_EQ(skel->slots().size(), 3u);
    const SkeletonSlot* body = skel->FindSlot("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->position, Vec2(0.f, 100.f));
    EXPECT_EQ(body->size, Vec2(200.f, 150.f));
    // The colour text gives no alpha, which then counts as 1.
    EXPECT_EQ(body->color, Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(body->block);
    EXPECT_FALSE(skel->FindSlot("105")->block);
    EXPECT_FLOAT_EQ(skel->AnimationLength("dance"), 0.6f);
    EXPECT_FLOAT_EQ(skel->Motion("dance").swing, 8.f);
    EXPECT_FLOAT_EQ(skel->Motion("dance").bounce, 20.f);
    EXPECT_FLOAT_EQ(skel->Motion("rest").swing, 0.f);
    EXPECT_EQ(skel->skin(), "default");
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(SkeletonDataTest, AMissingOrMalformedDataFileIsLoggedAndLeavesTheTemplatesOwn) {
    for (const char* address : {"Assets/Res/none.json", "Assets/Res/broken.json"}) {
        // Drops the first case's error, which would otherwise satisfy the check of the second.
        log->Clear();
        // The raw strings end and begin with a quote, so the address lands inside a JSON string.
        auto* skel = Read(std::string(R"({"skeletonData": ")") + address + R"(", "slots": [{"name": "glow"}]})");
        EXPECT_EQ(skel->slots().size(), 1u) << address;
        EXPECT_GE(log->Count(LogLevel::Error), 1) << address;
    }
}

}  // namespace
