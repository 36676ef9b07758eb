#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Plays clips for sources, each source one sound at a time. Sources are named by a number of their own.
class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    virtual const char* backendName() const = 0;
    // Starts the clip from its beginning, cutting off whatever the source was playing.
    virtual void Play(uint64_t source, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(uint64_t source) = 0;
    virtual void SetVolume(uint64_t source, float volume) = 0;
    virtual bool IsPlaying(uint64_t source) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
