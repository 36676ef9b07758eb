#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and records what would have played, for tests and headless runs. A sound counts as playing
// until it is stopped or, when its length is known and it does not loop, until that much unscaled time has
// passed; a sound of unknown length plays until stopped.
class SilentAudio : public AudioBackend {
public:
    struct Event {
        enum class Kind { Play, Stop };
        Kind kind = Kind::Play;
        uint64_t source = 0;
        std::string address;
        float volume = 1.f;
        bool loop = false;
        double time = 0.0;  // unscaled time of the event
    };

    const char* backendName() const override { return "silent"; }
    void Play(uint64_t source, const AudioClip& clip, float volume, bool loop) override;
    void Stop(uint64_t source) override;
    void SetVolume(uint64_t source, float volume) override;
    bool IsPlaying(uint64_t source) const override;
    void StopAll() override;

    const std::vector<Event>& events() const { return events_; }
    // Addresses of the plays, in order.
    std::vector<std::string> playedAddresses() const;
    void ClearEvents() { events_.clear(); }
    // Current volume of the source's sound (0 when none).
    float VolumeOf(uint64_t source) const;

private:
    struct Playing {
        std::string address;
        double started = 0.0;
        float length = 0.f;
        float volume = 1.f;
        bool loop = false;
    };
    std::vector<Event> events_;
    std::map<uint64_t, Playing> playing_;
};

}  // namespace engine
