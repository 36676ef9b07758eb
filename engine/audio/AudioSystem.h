#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio;

// The sound back end every source plays through: silent until another is put in.
class AudioSystem {
public:
    static AudioBackend& backend();
    static void Use(std::unique_ptr<AudioBackend> backend);
    // SDL2_mixer on the default device; silent (with a warning) when none opens.
    static void UseSdlMixer();
    // The silent back end when it is the one in use (tests read what played).
    static SilentAudio* silent();
};

}  // namespace engine
