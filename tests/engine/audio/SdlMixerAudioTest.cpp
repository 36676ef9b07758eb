/*
 * Runs the SDL_mixer back end on SDL's dummy driver and checks playing, restarting, a missing file
 * and the fallback to silence. Each test sets SDL_AUDIODRIVER before calling Open, because the
 * variable decides which driver SDL opens. Clips are built directly from an address, a file and a
 * length, without AssetManager.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TestWorld.h"
#include "engine/audio/ToneWriter.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// SDL's dummy audio driver mixes without a device, so the real back end runs anywhere.
class SdlMixerAudioTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-mixer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::string error;
        // One second is long enough for the tone to be still sounding at the checks, which run
        // without waiting.
        ASSERT_TRUE(ToneWriter::Write(dir_ / "tone.wav", {660.f, 1.f}, error)) << error;
    }
    void TearDown() override {
        // The variable belongs to the whole process and would otherwise steer later tests too.
        unsetenv("SDL_AUDIODRIVER");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        WorldTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(SdlMixerAudioTest, PlaysStopsAndRestartsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlMixerAudio::Open();
    ASSERT_STREQ(backend->backendName(), "sdl-mixer");
    SoundClip clip("Assets/Sounds/tone.mp3", dir_ / "tone.wav", 1.f);
    // The first argument is the source id; stopping and asking go by it, even when two sources
    // share a clip.
    backend->Play(1, clip, 0.5f, false);
    backend->Play(2, clip, 1.f, true);
    EXPECT_TRUE(backend->IsPlaying(1));
    EXPECT_TRUE(backend->IsPlaying(2));
    backend->Play(1, clip, 0.5f, false);  // restart keeps one channel for the source
    EXPECT_TRUE(backend->IsPlaying(1));
    backend->Stop(1);
    EXPECT_FALSE(backend->IsPlaying(1));
    // Stopping one source must leave the other alone, although both play the same clip.
    EXPECT_TRUE(backend->IsPlaying(2));
    backend->StopAll();
    EXPECT_FALSE(backend->IsPlaying(2));
}

TEST_F(SdlMixerAudioTest, AnUnreadableFileIsLoggedAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlMixerAudio::Open();
    LogCapture log;
    SoundClip clip("Assets/Sounds/gone.mp3", dir_ / "gone.wav", 0.f);
    backend->Play(1, clip, 1.f, false);
    // The repeat is deliberate: both plays fail, yet the count below stays at 1.
    backend->Play(1, clip, 1.f, false);
    EXPECT_FALSE(backend->IsPlaying(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a failed file is reported once";
}

TEST_F(SdlMixerAudioTest, NoDeviceFallsBackToSilenceWithAWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto backend = SdlMixerAudio::Open();
    // Open still returns a usable back end when the driver cannot be opened, so its caller gets
    // silence and one warning, not null.
    EXPECT_STREQ(backend->backendName(), "silent");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
