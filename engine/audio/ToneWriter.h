#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Writes short sine tones as 16-bit mono PCM WAV files (the sample sounds).
class ToneWriter {
public:
    struct Tone {
        float frequency = 440.f;  // Hz, above 0 and below half the sample rate
        float seconds = 0.3f;     // above 0, at most kMaxSeconds
        int sampleRate = 22050;   // 8000 .. 96000
        float amplitude = 0.4f;   // above 0, at most 1
    };
    static constexpr float kMaxSeconds = 600.f;

    // False with the reason in error for a tone out of range or a file that cannot be written.
    static bool Write(const std::filesystem::path& file, const Tone& tone, std::string& error);
};

}  // namespace engine
