#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"

namespace engine {

// A sound by address: the file the sound back end plays and, for WAV files, its length. Decoding is left
// to the back end, so the silent one never reads samples.
class SoundClip {
public:
    static constexpr AssetKind kKind = AssetKind::Sound;

    SoundClip() = default;
    SoundClip(std::string address, std::filesystem::path file, float length)
        : address_(std::move(address)), file_(std::move(file)), length_(length) {}

    const std::string& address() const { return address_; }
    const std::filesystem::path& file() const { return file_; }
    // Seconds; 0 when unknown (formats other than WAV).
    float length() const { return length_; }

    // A ".wav" file must have a readable header; other files are taken as they are.
    static std::shared_ptr<SoundClip> Decode(const std::string& address, const std::filesystem::path& file,
                                             std::string& error);
    // Length in seconds from a RIFF/WAVE header; false when the header is not one.
    static bool WavLength(const std::filesystem::path& file, float& seconds);

private:
    std::string address_;
    std::filesystem::path file_;
    float length_ = 0.f;
};

}  // namespace engine
