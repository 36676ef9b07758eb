/*
 * Drives AudioSource components against the silent back end, which records plays and stops as
 * events. The fixture installs that back end and writes two short tones into a temporary asset
 * root; MakeSource loads one into a new source, and calls on the source then show up in
 * silent().events(). Clips reach their end by stepping Frames with a fixed time step, not by
 * waiting.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/ToneWriter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

using Kind = SilentAudio::Event::Kind;

// The silent back end and an asset root holding two generated tones.
class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AudioSystem::Use(std::make_unique<SilentAudio>());
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards the
        // string holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        AssetManager::SetRoot(root_);
        std::filesystem::create_directories(root_ / "Assets/Sounds");
        std::string error;
        // The values are frequency and seconds: "btn" lasts 0.5 s and "bjm" 2 s, and the timing
        // tests count on that. The tests ask for them as .mp3 and get these .wav files.
        ASSERT_TRUE(ToneWriter::Write(root_ / "Assets/Sounds/btn.wav", {880.f, 0.5f}, error)) << error;
        ASSERT_TRUE(ToneWriter::Write(root_ / "Assets/Sounds/bjm.wav", {220.f, 2.f}, error)) << error;
    }
    void TearDown() override {
        // The asset root is put back before the folder it points to is deleted.
        AssetManager::SetRoot(AssetManager::DefaultRoot());
        // With an error_code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        WorldTest::TearDown();
    }
    // An empty address leaves the source without a clip. Every source sits on an object named
    // "Sound", the name the warning text is checked for.
    AudioSource* MakeSource(const std::string& address) {
        auto* s = GameObject::Create("Sound")->AddComponent<AudioSource>();
        if (!address.empty()) s->setClip(AssetManager::Load<AudioClip>(address));
        return s;
    }
    SilentAudio& silent() { return *AudioSystem::silent(); }

    std::filesystem::path root_;
};

TEST_F(AudioSourceTest, PlayStopAndLoopAreRecordedWithAddressAndVolume) {
    AudioSource* btn = MakeSource("Assets/Sounds/btn.mp3");
    ASSERT_NE(btn->clip(), nullptr);
    btn->setVolume(0.5f);
    btn->Play();
    EXPECT_TRUE(btn->isPlaying());
    btn->Stop();
    EXPECT_FALSE(btn->isPlaying());

    AudioSource* music = MakeSource("Assets/Sounds/bjm.mp3");
    music->setLoop(true);
    music->Play();

    const auto& ev = silent().events();
    // Setting volume or loop on a source that is not playing adds no event, so the count is play,
    // stop, play.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, Kind::Play);
    // The event carries the address asked for, not the name of the .wav behind it.
    EXPECT_EQ(ev[0].address, "Assets/Sounds/btn.mp3");
    EXPECT_FLOAT_EQ(ev[0].volume, 0.5f);
    EXPECT_FALSE(ev[0].loop);
    EXPECT_EQ(ev[1].kind, Kind::Stop);
    EXPECT_EQ(ev[1].source, btn->sourceId());
    EXPECT_EQ(ev[2].address, "Assets/Sounds/bjm.mp3");
    EXPECT_TRUE(ev[2].loop);
    // Each source has its own id, which is how the back end tells two sounds apart.
    EXPECT_NE(ev[2].source, ev[0].source);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheStart) {
    AudioSource* btn = MakeSource("Assets/Sounds/btn.mp3");  // half a second
    btn->Play();
    // 18 steps of 1/60 s make 0.3 s, still inside the 0.5 s clip.
    Frames(18, 1.f / 60.f);  // 0.3 s in
    btn->Play();
    Frames(18, 1.f / 60.f);  // 0.6 s after the first play, 0.3 s after the restart
    EXPECT_TRUE(btn->isPlaying()) << "the restart runs its full length";
    // Now 0.6 s have passed since the restart, more than the clip's 0.5 s.
    Frames(18, 1.f / 60.f);
    EXPECT_FALSE(btn->isPlaying()) << "a clip that does not loop ends after its length";
    // A restart is recorded as a second play.
    EXPECT_EQ(silent().playedAddresses(), (std::vector<std::string>{"Assets/Sounds/btn.mp3", "Assets/Sounds/btn.mp3"}));
}

TEST_F(AudioSourceTest, LoopingPlaysOnAndDifferentSourcesPlayTogether) {
    AudioSource* music = MakeSource("Assets/Sounds/bjm.mp3");
    music->setLoop(true);
    AudioSource* btn = MakeSource("Assets/Sounds/btn.mp3");
    music->Play();
    btn->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(btn->isPlaying());
    // 300 steps make 5 s: two full rounds of the 2 s loop and half of a third, while the 0.5 s
    // clip ended long before.
    Frames(300, 1.f / 60.f);
    EXPECT_TRUE(music->isPlaying()) << "five seconds into a two-second loop";
    EXPECT_FALSE(btn->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsKeptInRangeAndReachesThePlayingSound) {
    AudioSource* btn = MakeSource("Assets/Sounds/btn.mp3");
    btn->Play();
    btn->setVolume(0.25f);
    // Asking the back end, not the component, shows that the change reached a sound already
    // playing.
    EXPECT_FLOAT_EQ(silent().VolumeOf(btn->sourceId()), 0.25f);
    btn->setVolume(3.f);
    EXPECT_FLOAT_EQ(btn->volume(), 1.f);
    btn->setVolume(-1.f);
    EXPECT_FLOAT_EQ(btn->volume(), 0.f);
    // NaN compares false with everything, so a plain min/max clamp can let it through; the volume
    // must still be a number in 0 to 1.
    btn->setVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(btn->volume(), 0.f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceStopsIt) {
    AudioSource* a = MakeSource("Assets/Sounds/bjm.mp3");
    a->setLoop(true);
    a->Play();
    // The source is switched off through its object, not by a call on the component.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());

    AudioSource* b = MakeSource("Assets/Sounds/bjm.mp3");
    b->setLoop(true);
    b->Play();
    // The id is copied first, because the component must not be read once its object is destroyed.
    uint64_t id = b->sourceId();
    Destroy(b->gameObject());
    Frame();
    EXPECT_FALSE(AudioSystem::backend().IsPlaying(id));
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedAndPlaysNothing) {
    LogCapture log;
    AudioSource* none = MakeSource("");
    none->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource on Sound has no clip"));

    // A template naming a clip that is not there: loaded at the first play, logged, silent.
    auto made = ComponentRegistry::Make("AudioSource");
    // Shows that the component is registered by name and can read its fields before it belongs to
    // an object.
    ASSERT_NE(made, nullptr);
    Json fields = Json::parse(R"({"clip":"Assets/Sounds/absent.mp3","volume":0.7,"loop":true})");
    made->ReadFields(FieldReader(fields, nullptr));
    auto* go = GameObject::Create("Templated");
    auto* src = go->AddComponent<AudioSource>();
    src->ReadFields(FieldReader(fields, nullptr));
    // The fields are taken over even though the clip they name does not exist.
    EXPECT_FLOAT_EQ(src->volume(), 0.7f);
    EXPECT_TRUE(src->loop());
    src->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource on Templated: clip not loaded: Assets/Sounds/absent.mp3"));
    EXPECT_FALSE(src->isPlaying());
    // Neither the source without a clip nor the one whose clip failed to load reached the back
    // end.
    EXPECT_TRUE(silent().events().empty());
}

TEST_F(AudioSourceTest, TemplateClipByAddressPlaysOnEnableWhenAsked) {
    auto* go = GameObject::Create("Music");
    // The object is inactive while the component is added and its fields are read. On an active
    // object, OnEnable would come before "playOnAwake" and the clip were known.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    Json fields = Json::parse(R"({"clip":"Assets/Sounds/bjm.mp3","loop":true,"playOnAwake":true})");
    src->ReadFields(FieldReader(fields, nullptr));
    EXPECT_TRUE(silent().events().empty());
    // Activation alone starts the sound; Play is never called here.
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(silent().playedAddresses(), std::vector<std::string>{"Assets/Sounds/bjm.mp3"});
}

TEST_F(AudioSourceTest, ResetStopsSoundsAndClearsTheRecord) {
    AudioSource* a = MakeSource("Assets/Sounds/bjm.mp3");
    a->setLoop(true);
    a->Play();
    // Copied before the reset, so the check afterwards does not touch the component.
    uint64_t id = a->sourceId();
    Engine::Reset();
    EXPECT_FALSE(AudioSystem::backend().IsPlaying(id));
    // The record is emptied as well, so not even the stop caused by the reset remains in it.
    EXPECT_TRUE(silent().events().empty());
}

}  // namespace
