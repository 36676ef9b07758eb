/*
 * An address becomes an ordered list of paths under the root, and the first that is a regular file
 * wins. Resolve walks what Candidates lists, and Candidates lists nothing unless IsValid accepts
 * the address. The checks work on text alone; the disk is touched only in Resolve.
 */
#include "engine/assets/AssetAddress.h"

namespace engine {

namespace fs = std::filesystem;

bool AssetAddress::IsValid(const std::string& address) {
    if (address.empty() || address.front() == '/') return false;
    if (address.find('\\') != std::string::npos || address.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= address.size()) {
        size_t slash = address.find('/', start);
        size_t end = slash == std::string::npos ? address.size() : slash;
        // Only a whole segment of two dots is refused: "a/../b" fails, while "a..b/c" passes.
        if (address.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

const std::vector<std::string>& AssetAddress::Extensions(AssetKind kind) {
    static const std::vector<std::string> json{".json"};
    static const std::vector<std::string> picture{".png"};
    static const std::vector<std::string> sound{".wav", ".ogg"};
    static const std::vector<std::string> text{".json", ".txt"};
    switch (kind) {
        case AssetKind::Template:
        case AssetKind::Scene: return json;
        case AssetKind::Picture: return picture;
        case AssetKind::Sound: return sound;
        case AssetKind::Text: return text;
    }
    return json;
}

std::vector<fs::path> AssetAddress::Candidates(const fs::path& root, const std::string& address, AssetKind kind) {
    std::vector<fs::path> out;
    if (!IsValid(address)) return out;
    const fs::path base = root / fs::path(address);
    out.push_back(base);
    if (base.has_extension()) {
        for (const auto& ext : Extensions(kind)) {
            fs::path p = base;
            p.replace_extension(ext);
            // The address as it stands is already first in the list, so "2001.png" as a Picture is
            // not tried twice.
            if (p != base) out.push_back(p);
        }
    }
    // For the sound "bjm.mp3" this adds "bjm.mp3.wav" and "bjm.mp3.ogg", after "bjm.wav" and
    // "bjm.ogg" from the loop above.
    for (const auto& ext : Extensions(kind)) out.push_back(fs::path(base.string() + ext));
    return out;
}

std::optional<fs::path> AssetAddress::Resolve(const fs::path& root, const std::string& address, AssetKind kind) {
    for (const auto& p : Candidates(root, address, kind)) {
        std::error_code ec;
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing, and the search goes on.
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::string AssetAddress::NameOf(const std::string& address) {
    auto slash = address.find_last_of('/');
    std::string last = slash == std::string::npos ? address : address.substr(slash + 1);
    auto dot = last.find_last_of('.');
    // A leading dot is part of the name: ".hidden" stays whole, and "a.b.json" gives "a.b".
    return dot == std::string::npos || dot == 0 ? last : last.substr(0, dot);
}

}  // namespace engine
