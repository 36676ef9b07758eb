#pragma once
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer: each clip's file is loaded once as a chunk; each play takes a free channel.
class SdlMixerAudio : public AudioBackend {
public:
    // The mixer on the default audio device, or, when no device opens, the silent back end (with a warning).
    static std::unique_ptr<AudioBackend> Open();
    ~SdlMixerAudio() override;

    const char* backendName() const override { return "sdl-mixer"; }
    void Play(uint64_t source, const AudioClip& clip, float volume, bool loop) override;
    void Stop(uint64_t source) override;
    void SetVolume(uint64_t source, float volume) override;
    bool IsPlaying(uint64_t source) const override;
    void StopAll() override;

private:
    SdlMixerAudio() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    // The source's channel while it still owns it, else -1.
    int ChannelOf(uint64_t source) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for a file that failed to load
    std::map<uint64_t, int> channels_;
    std::vector<uint64_t> owners_;  // source that last started each channel
};

}  // namespace engine
