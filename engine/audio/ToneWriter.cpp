/*
 * Checks the tone, builds the complete WAV image in memory, then writes it in one go, so a
 * rejected tone leaves an existing file untouched.
 */
#include "engine/audio/ToneWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine {

namespace {

// WAV numbers are little-endian; shifting bytes out by hand gives that order on any host.
void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Short fades at both ends, so the tone starts and stops without a click.
constexpr double kFadeSeconds = 0.005;

}  // namespace

bool ToneWriter::Write(const std::filesystem::path& file, const Tone& t, std::string& error) {
    if (!(t.sampleRate >= 8000 && t.sampleRate <= 96000)) {
        error = "sample rate out of range";
        return false;
    }
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(t.frequency > 0.f && t.frequency < static_cast<float>(t.sampleRate) / 2.f)) {
        error = "frequency out of range";
        return false;
    }
    if (!(t.seconds > 0.f && t.seconds <= kMaxSeconds)) {
        error = "length out of range";
        return false;
    }
    if (!(t.amplitude > 0.f && t.amplitude <= 1.f)) {
        error = "amplitude out of range";
        return false;
    }
    // The defaults, 0.3 s at 22050, give 6615 frames and 13230 data bytes. Very short tones still
    // get one frame.
    const auto frames = static_cast<uint32_t>(std::max(1.0, std::round(static_cast<double>(t.seconds) * t.sampleRate)));
    const uint32_t dataBytes = frames * 2;
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(t.sampleRate));
    // Bytes per second, at 2 bytes per mono frame.
    Put32(out, static_cast<uint32_t>(t.sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    const double fadeFrames = std::max(1.0, kFadeSeconds * t.sampleRate);
    const double step = 2.0 * glm::pi<double>() * t.frequency / t.sampleRate;
    for (uint32_t i = 0; i < frames; ++i) {
        // Rises over the first fadeFrames and falls over the last. A tone shorter than two fades
        // never reaches full amplitude.
        double envelope = std::min({1.0, (i + 1) / fadeFrames, (frames - i) / fadeFrames});
        double v = std::sin(step * i) * t.amplitude * envelope;
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        Put16(out, static_cast<uint16_t>(s));
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    // Flushing here brings out write errors that buffering would otherwise delay past the return.
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size())) || !f.flush()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
