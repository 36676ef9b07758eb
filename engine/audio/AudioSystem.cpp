/*
 * Holds the one back end shared by the whole program and hands it to callers by reference. Both
 * ways in first hook the engine reset, so a reset also silences a back end installed later.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> b;
    return b;
}

void EnsureResetHandler() {
    // The static's initialiser runs once, so repeated calls add a single handler.
    static const bool added = [] {
        // Sounds stop with the world they belong to; the silent record starts afresh.
        Engine::AddResetHandler([] {
            if (!Current()) return;
            Current()->StopAll();
            if (auto* s = dynamic_cast<SilentAudio*>(Current().get())) s->ClearEvents();
        });
        return true;
    }();
    (void)added;
}

}  // namespace

AudioBackend& AudioSystem::backend() {
    EnsureResetHandler();
    // Created on demand, so after Use(nullptr) the next call falls back to silence.
    if (!Current()) Current() = std::make_unique<SilentAudio>();
    return *Current();
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> b) {
    EnsureResetHandler();
    Current() = std::move(b);
}

void AudioSystem::UseSdlMixer() { Use(SdlMixerAudio::Open()); }

SilentAudio* AudioSystem::silent() { return dynamic_cast<SilentAudio*>(&backend()); }

}  // namespace engine
