/*
 * Ties a component's life and template fields to whichever audio back end is current. The back end
 * is handed the source's id, so that id links the two. The clip address comes from ReadFields and
 * is turned into a clip by the first Play, which keeps it for later ones.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Counting starts at 1 because SdlMixerAudio marks a channel without an owner with 0.
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

void AudioSource::setVolume(float v) {
    // std::clamp would let NaN through, as its comparisons are false for it.
    volume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    AudioSystem::backend().SetVolume(id_, volume_);
}

void AudioSource::Play() {
    if (!clip_ && !clipAddress_.empty()) {
        std::string error;
        clip_ = AssetManager::Load<AudioClip>(clipAddress_, &error);
        if (!clip_) {
            Log::Warning("AudioSource on " + name() + ": clip not loaded: " + clipAddress_);
            return;
        }
    }
    if (!clip_) {
        Log::Warning("AudioSource on " + name() + " has no clip");
        return;
    }
    AudioSystem::backend().Play(id_, *clip_, volume_, loop_);
}

void AudioSource::Stop() { AudioSystem::backend().Stop(id_); }

bool AudioSource::isPlaying() const { return AudioSystem::backend().IsPlaying(id_); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && (clip_ || !clipAddress_.empty())) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::ReadFields(const FieldReader& f) {
    if (f.Has("clip") && f.json().at("clip").is_string()) {
        clipAddress_ = f.json().at("clip").get<std::string>();
        // Play loads only when no clip is held, so keeping the old one would hide the new address.
        clip_.reset();
    }
    volume_ = std::clamp(f.Get<float>("volume", volume_), 0.f, 1.f);
    loop_ = f.Get<bool>("loop", loop_);
    playOnAwake_ = f.Get<bool>("playOnAwake", playOnAwake_);
}

void AudioSource::DumpFields(Json& out) const {
    out["clip"] = clip_ ? clip_->address() : clipAddress_;
    out["volume"] = volume_;
    out["loop"] = loop_;
    out["isPlaying"] = isPlaying();
}

}  // namespace engine
