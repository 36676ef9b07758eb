// Registers the sound components so templates can name them. The linker keeps this file through the symbol
// below, which the module's link options ask for.
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

using engine::AudioSource;

VANDRA_REGISTER_COMPONENT(AudioSource, "AudioSource")

extern "C" {
int vandra_audio_components_linked = 1;
}
