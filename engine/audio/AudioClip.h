#pragma once
#include "engine/assets/SoundClip.h"

namespace engine {

// A sound by address: the asset layer's sound clip (its file and length). Load it with
// AssetManager::Load<AudioClip>(address) or LoadAsync; for a plain file, SoundClip::Decode(address, file, error).
using AudioClip = SoundClip;

}  // namespace engine
