#pragma once

namespace engine {

// What an address is loaded as; one asset class per kind.
enum class AssetKind { Template, Picture, Sound, Text, Scene };

const char* ToString(AssetKind kind);

}  // namespace engine
