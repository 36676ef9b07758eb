/*
 * Drives the sound manager over a silent audio backend that records each play, with its on/off
 * switches kept in an in-memory store. A test stores the switches it needs, builds the manager
 * with Make, asks for a sound or music, steps a frame so the load can finish, and reads the
 * recorded addresses. Checks made before that frame show what happens inside the call itself, and
 * checks made after it show what the finished load did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/sound/SoundManager.h"

using engine::AudioSource;
using engine::LogCapture;
using engine::SilentAudio;
using game::Constant;
using game::DataManager;
using game::SoundManager;

namespace {

std::string Addr(const std::string& name) { return "Assets/Sounds/" + name + ".mp3"; }

// The start scene's sound object (manager plus its looping music source), over stored switches.
class SoundManagerTest : public WorldTest {
protected:
    // The data manager is reset after the new store is installed, so no instance from an earlier
    // test carries its values into this one. The silent backend goes in last, before any test
    // creates an audio source.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
        DataManager::ResetInstance();
        engine::AudioSystem::Use(std::make_unique<SilentAudio>());
    }
    // The base class takes the world down while this test's store is still installed; only then is
    // the store removed.
    void TearDown() override {
        WorldTest::TearDown();
        engine::Preferences::Set(nullptr);
    }
    // Switches must be stored before this call, because the tests expect the manager to hold them
    // as soon as it returns. The music source sits on the same object as the manager, so it counts
    // among that object's audio sources. The world owns the object; the returned pointer is only
    // borrowed.
    SoundManager* Make() {
        auto* obj = engine::GameObject::Create("SoundManager");
        music = obj->AddComponent<AudioSource>();
        music->setLoop(true);
        auto* m = obj->AddComponent<SoundManager>();
        m->setMusicSounds(music);
        return m;
    }
    void Store(const std::string& key, int value) { DataManager::Instance().SetData(key, value); }
    SilentAudio& Audio() { return *engine::AudioSystem::silent(); }
    // Returns a copy, so a list kept by a test does not grow with later plays.
    std::vector<std::string> Played() { return Audio().playedAddresses(); }

    AudioSource* music = nullptr;
};

}  // namespace

// A missing value counts as on, but a stored value must equal 1: the 2 in the last case reads as
// off, so this is not a test for non-zero.
TEST_F(SoundManagerTest, SwitchesAreOnOnlyForAStoredOne) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool on;
    };
    const Case cases[] = {{"missing", std::nullopt, true}, {"one", 1, true}, {"zero", 0, false}, {"two", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs again for each case, on top of the call the framework makes, so that the values and
        // the manager of the previous case are gone.
        SetUp();
        if (c.stored) {
            Store(Constant::Local_Music, *c.stored);
            Store(Constant::Local_Sound, *c.stored);
            Store(Constant::Local_Vibrator, *c.stored);
        }
        auto* m = Make();
        EXPECT_EQ(m->IsMusic(), c.on);
        EXPECT_EQ(m->IsSfx, c.on);
        EXPECT_EQ(m->IsShake, c.on);
        EXPECT_EQ(SoundManager::Ins(), m);
        EXPECT_TRUE(m->gameObject()->keptAcrossLoads());
    }
}

TEST_F(SoundManagerTest, SoundsPlayOnALaterFrameByTheirAddress) {
    auto* m = Make();
    m->PlaySfx("btn", 1.f);
    EXPECT_TRUE(Played().empty()) << "loading takes a frame";
    Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{Addr("btn")});
    ASSERT_NE(m->SourceOf("btn"), nullptr);
    EXPECT_TRUE(m->SourceOf("btn")->isPlaying());
    EXPECT_EQ(m->sfxClips().count("btn"), 1u);
}

TEST_F(SoundManagerTest, SoundSwitchOffLoadsAndPlaysNothing) {
    Store(Constant::Local_Sound, 0);
    auto* m = Make();
    m->PlaySfx("btn", 1.f);
    // Nothing pending right after the call shows that the switch is checked before the load is
    // requested, not just before playing.
    EXPECT_EQ(engine::AssetManager::pendingCount(), 0u);
    Frames(3);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(m->sfxClips().empty());
}

TEST_F(SoundManagerTest, SoundSwitchedOffWhileLoadingStaysSilent) {
    auto* m = Make();
    m->PlaySfx("btn", 1.f);
    // The load is already under way here, so silence means the switch is looked at again when the
    // clip arrives.
    m->IsSfx = false;
    Frames(2);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, ReplayRestartsTheSameSourceAndNamesPlayTogether) {
    auto* m = Make();
    m->PlaySfx("btn", 1.f);
    Frame();
    AudioSource* btn = m->SourceOf("btn");
    m->PlaySfx("btn", 1.f);  // still sounding: starts over, no new load or source
    m->PlaySfx("coinfly", 1.f);
    // No frame has passed since the two calls: the second entry is the replay of btn, whose clip
    // is already loaded, while coinfly is still loading and shows up after the next frame.
    EXPECT_EQ(Played().size(), 2u);
    Frame();
    EXPECT_EQ(Played(), (std::vector<std::string>{Addr("btn"), Addr("btn"), Addr("coinfly")}));
    EXPECT_EQ(Audio().events()[0].source, Audio().events()[1].source);
    EXPECT_EQ(m->SourceOf("btn"), btn);
    EXPECT_TRUE(btn->isPlaying());
    EXPECT_TRUE(m->SourceOf("coinfly")->isPlaying());
    EXPECT_NE(btn, m->SourceOf("coinfly"));
}

// Both calls come before any source is registered for the name, so each load ends with a source of
// its own: one for music plus two gives the three counted below. The third play finds a registered
// source and sounds without waiting for a frame.
TEST_F(SoundManagerTest, TwoFirstPlaysInOneFrameBothSound) {
    auto* m = Make();
    m->PlaySfx("baozha", 1.f);
    m->PlaySfx("baozha", 1.f);
    Frame();
    EXPECT_EQ(Played(), (std::vector<std::string>{Addr("baozha"), Addr("baozha")}));
    EXPECT_EQ(m->gameObject()->GetComponents<AudioSource>().size(), 3u) << "music plus two sound sources";
    m->PlaySfx("baozha", 1.f);
    EXPECT_EQ(Played().size(), 3u) << "later plays use the registered source";
}

TEST_F(SoundManagerTest, MissingSoundLogsAndStaysSilentAndIsTriedAgain) {
    auto* m = Make();
    LogCapture log;
    m->PlaySfx("nope", 1.f);
    Frame();
    EXPECT_TRUE(Played().empty());
    bool found = false, failed = false;
    for (const auto& line : log.lines()) {
        // Finding the text at position 0 makes this a "starts with" test, so the reason at the end
        // of the line may vary. The flags gather over all lines because the two messages arrive as
        // separate entries.
        found |= line.level == engine::LogLevel::Error && line.text.rfind("加载资源失败: nope, 类型: AudioClip, 错误: ", 0) == 0;
        // The sound's own failure line follows, with the load's reason.
        failed |= line.level == engine::LogLevel::Error &&
                  line.text.rfind("播放音效失败: nope, 错误: ", 0) == 0 &&
                  line.text.size() > std::string("播放音效失败: nope, 错误: ").size();
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(failed);
    // Emptied so that the count below covers the second attempt alone; a new error there shows the
    // failed load was not remembered as final.
    log.Clear();
    m->PlaySfx("nope", 1.f);
    Frame();
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SoundManagerTest, MusicPlaysOnTheMusicSourceFromTheStart) {
    auto* m = Make();
    m->PlayMusic("bjm", 1.f);
    Frame();
    ASSERT_EQ(Played(), std::vector<std::string>{Addr("bjm")});
    EXPECT_EQ(Audio().events()[0].source, music->sourceId());
    EXPECT_TRUE(Audio().events()[0].loop);
    m->PlayMusic("bjm", 1.f);  // the same scene entered again
    Frame();
    // Asking for the music that is already playing starts it over, which is why a second entry is
    // expected for the same address.
    EXPECT_EQ(Played().size(), 2u);
    m->PlayMusic("farmbgm", 1.f);
    Frame();
    EXPECT_EQ(Played().back(), Addr("farmbgm"));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, MusicSwitchStopsAtOnceAndResumesTheHeldClip) {
    auto* m = Make();
    m->PlayMusic("bjm", 1.f);
    Frame();
    m->setIsMusic(false);
    // Checked without a frame in between: the setter itself stops the source.
    EXPECT_FALSE(music->isPlaying());
    m->PlayMusic("mainbjm", 1.f);  // a scene start while off
    // With the switch off, the request for mainbjm is dropped rather than queued. The source
    // therefore still holds bjm, and that is what sounds when the switch comes back on.
    EXPECT_EQ(engine::AssetManager::pendingCount(), 0u);
    Frame();
    EXPECT_EQ(Played().size(), 1u);
    m->setIsMusic(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Played().back(), Addr("bjm"));
}

TEST_F(SoundManagerTest, MusicOffSinceStartUpHasNothingToResume) {
    Store(Constant::Local_Music, 0);
    auto* m = Make();
    m->PlayMusic("bjm", 1.f);
    Frame();
    LogCapture log;
    m->setIsMusic(true);
    // Music was off from the beginning, so the source never received a clip. Switching on must
    // then do nothing, without even a warning, and must not replay the request that was dropped.
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    m->PlayMusic("bjm", 1.f);  // heard from the next scene start
    Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{Addr("bjm")});
}

TEST_F(SoundManagerTest, MusicSwitchedOffWhileLoadingStaysSilent) {
    auto* m = Make();
    m->PlayMusic("bjm", 1.f);
    m->setIsMusic(false);
    Frames(2);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, VibrationFollowsItsSwitch) {
    engine::DesktopHost host;
    for (int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        Store(Constant::Local_Vibrator, stored);
        auto* m = Make();
        LogCapture log;
        m->vibrate(1);
        EXPECT_EQ(log.Contains("vibrate short"), stored == 1);
        // Flipping the field reverses the outcome at once: with 1 stored the first call vibrates
        // and the second does not, with 0 stored it is the other way round.
        m->IsShake = !m->IsShake;
        log.Clear();
        m->vibrate(1);
        EXPECT_EQ(log.Contains("vibrate short"), stored != 1);
        // Removes this round's manager and gives the world a frame to finish that, so the next
        // round builds its own from the other stored value.
        engine::Destroy(m->gameObject());
        Frame();
    }
}

TEST_F(SoundManagerTest, InsMakesAManagerWhenTheSceneHasNone) {
    // No Make here: asking for the instance creates the object, and the first music request ends
    // up on a looping source that no scene supplied.
    SoundManager* m = SoundManager::Ins();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "SoundManager");
    m->PlayMusic("bjm", 1.f);
    Frame();
    ASSERT_NE(m->MusicSounds(), nullptr);
    EXPECT_TRUE(m->MusicSounds()->loop());
    EXPECT_EQ(Played(), std::vector<std::string>{Addr("bjm")});
}

TEST_F(SoundManagerTest, DestroyingTheManagerReleasesItsClips) {
    auto* m = Make();
    m->PlaySfx("btn", 1.f);
    Frame();
    EXPECT_NE(engine::AssetManager::Held<engine::AudioClip>(Addr("btn")), nullptr);
    engine::Destroy(m->gameObject());
    Frame();
    // The clip is no longer held once the manager is gone, so nothing else was keeping it loaded.
    EXPECT_EQ(engine::AssetManager::Held<engine::AudioClip>(Addr("btn")), nullptr);
}

TEST_F(SoundManagerTest, ManagerOutlivesSceneLoads) {
    auto* m = Make();
    // The manager's object is kept across loads, so after the unload it can still load and play,
    // and it remains the instance that Ins returns.
    engine::World::Get().UnloadScene();
    m->PlaySfx("btn", 1.f);
    Frame();
    EXPECT_EQ(SoundManager::Ins(), m);
    EXPECT_EQ(Played().size(), 1u);
}
