/*
 * Maps source ids to mixer channels and keeps one decoded chunk per file until the object is
 * destroyed. The mapping is held in both directions, and ChannelOf trusts an entry only when both
 * agree; Stop, SetVolume and IsPlaying go through it.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
// Scales to the mixer's integer range of 0 to 128, so 0.5 gives 64.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, sound is silent: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device, sound is silent: ") + Mix_GetError());
        // Balances the successful init above, since no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    std::unique_ptr<SdlMixerAudio> a(new SdlMixerAudio());
    a->owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return a;
}

SdlMixerAudio::~SdlMixerAudio() {
    // Playback halts before the chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::Chunk(const AudioClip& clip) {
    std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("Sound not loaded: " + clip.address() + ": " + Mix_GetError());
    // A failure is stored as null too, so a bad file is read and logged once, not at each play.
    chunks_[file] = chunk;
    return chunk;
}

int SdlMixerAudio::ChannelOf(uint64_t source) const {
    auto it = channels_.find(source);
    if (it == channels_.end()) return -1;
    int ch = it->second;
    // Finished sounds leave their entry behind. If source 5 ended on channel 3 and source 8 then
    // took it, owners_[3] is 8, so stopping 5 must not halt 8.
    if (ch < 0 || ch >= static_cast<int>(owners_.size()) || owners_[static_cast<size_t>(ch)] != source) return -1;
    return ch;
}

void SdlMixerAudio::Play(uint64_t source, const AudioClip& clip, float volume, bool loop) {
    Stop(source);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: open more and try once again.
        owners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owners_.size()) * 2)), 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0) {
        Log::Warning("Sound not played (no free channel): " + clip.address());
        return;
    }
    // The channel is known only after the play call, and it still carries the volume of its
    // previous sound.
    Mix_Volume(ch, MixVolume(volume));
    owners_[static_cast<size_t>(ch)] = source;
    channels_[source] = ch;
}

void SdlMixerAudio::Stop(uint64_t source) {
    int ch = ChannelOf(source);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        owners_[static_cast<size_t>(ch)] = 0;
    }
    channels_.erase(source);
}

void SdlMixerAudio::SetVolume(uint64_t source, float volume) {
    if (int ch = ChannelOf(source); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlMixerAudio::IsPlaying(uint64_t source) const {
    int ch = ChannelOf(source);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixerAudio::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(owners_.begin(), owners_.end(), 0);
    channels_.clear();
}

}  // namespace engine
