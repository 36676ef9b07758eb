/*
 * Makes sound clips from files without decoding samples. Decode compares the extension in lower
 * case and, for .wav only, has WavLength walk the RIFF chunks to work out the playing time; other
 * files get length 0 without being opened.
 */
#include "engine/assets/SoundClip.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
// Reads little-endian whatever the host's byte order: the bytes 10 27 00 00 (hex) give 10000.
uint32_t U32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
}  // namespace

bool SoundClip::WavLength(const std::filesystem::path& file, float& seconds) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    uint32_t byteRate = 0;
    // Walk the chunks until both the format and the data size are known.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return false;
            byteRate = U32(fmt + 8);
            // Leaves the unread rest of the chunk, which is what the seek below has to skip.
            size -= sizeof fmt;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the data, with a rate other than 0, as it is the
            // divisor below.
            if (byteRate == 0) return false;
            // 352800 data bytes at 176400 bytes per second give 2 seconds.
            seconds = static_cast<float>(static_cast<double>(size) / byteRate);
            return true;
        }
        // Chunks are padded to an even length, so a 5-byte chunk skips 6.
        in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        if (!in) return false;
    }
    return false;
}

std::shared_ptr<SoundClip> SoundClip::Decode(const std::string& address, const std::filesystem::path& file,
                                             std::string& error) {
    float length = 0.f;
    std::string ext = file.extension().string();
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".wav" && !WavLength(file, length)) {
        error = "not a readable WAV file";
        return nullptr;
    }
    return std::make_shared<SoundClip>(address, file, length);
}

}  // namespace engine
