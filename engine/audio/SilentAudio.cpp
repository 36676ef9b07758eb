/*
 * Simulates playback with two records: a log of events and a map of the current sound per source.
 * Nothing runs in the background; whether a sound has ended is worked out from the clock when
 * asked.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/core/Time.h"

namespace engine {

void SilentAudio::Play(uint64_t source, const AudioClip& clip, float volume, bool loop) {
    events_.push_back({Event::Kind::Play, source, clip.address(), volume, loop, Time::unscaledTime()});
    playing_[source] = {clip.address(), Time::unscaledTime(), clip.length(), volume, loop};
}

void SilentAudio::Stop(uint64_t source) {
    auto it = playing_.find(source);
    if (it == playing_.end()) return;
    // A sound that ran out by itself leaves no Stop event, but its entry is still removed below.
    if (IsPlaying(source))
        events_.push_back({Event::Kind::Stop, source, it->second.address, it->second.volume, it->second.loop,
                           Time::unscaledTime()});
    playing_.erase(it);
}

void SilentAudio::SetVolume(uint64_t source, float volume) {
    if (auto it = playing_.find(source); it != playing_.end()) it->second.volume = volume;
}

bool SilentAudio::IsPlaying(uint64_t source) const {
    auto it = playing_.find(source);
    if (it == playing_.end()) return false;
    const Playing& p = it->second;
    if (p.loop || p.length <= 0.f) return true;
    // A 2 second clip started at time 10 plays up to, but not including, 12.
    return Time::unscaledTime() - p.started < static_cast<double>(p.length);
}

// Logs no Stop events and leaves the earlier log in place.
void SilentAudio::StopAll() { playing_.clear(); }

std::vector<std::string> SilentAudio::playedAddresses() const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == Event::Kind::Play) out.push_back(e.address);
    return out;
}

float SilentAudio::VolumeOf(uint64_t source) const {
    auto it = playing_.find(source);
    return it == playing_.end() ? 0.f : it->second.volume;
}

}  // namespace engine
