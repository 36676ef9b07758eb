#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

// How an address names a file under the asset root.
//
// An address is a relative path with '/' separators, e.g. "Assets/uiPrefab/SetDialog",
// "Assets/Res/animal/2001.png", "Assets/Sounds/bjm.mp3", "Assets/Scene/Home". The file is looked up under
// the root in this order, first existing regular file wins:
//   1. the address as it stands:                     <root>/Assets/Res/animal/2001.png
//   2. the address with its extension replaced by    <root>/Assets/Sounds/bjm.wav  (for "bjm.mp3")
//      each extension of its kind (only when the address has an extension)
//   3. the address with each extension of its kind appended: <root>/Assets/uiPrefab/SetDialog.json
// Extensions by kind: Template, Scene -> .json; Picture -> .png; Sound -> .wav, .ogg (shipped tones are WAV
// files behind ".mp3" addresses); Text -> .json, .txt.
//
// Addresses never leave the root: an empty or absolute address, a backslash, a NUL or a ".." segment
// makes the address invalid and nothing is looked up.
class AssetAddress {
public:
    static bool IsValid(const std::string& address);
    static const std::vector<std::string>& Extensions(AssetKind kind);
    // Files tried for the address, in order (empty for an invalid address).
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& root,
                                                         const std::string& address, AssetKind kind);
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                        const std::string& address, AssetKind kind);
    // Last segment without its extension: "Assets/Scene/Home.json" -> "Home".
    static std::string NameOf(const std::string& address);
};

}  // namespace engine
