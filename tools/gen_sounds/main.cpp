// Writes one short tone per sound name of the game as <dir>/<name>.wav. The game addresses them as
// "Assets/Sounds/<name>.mp3"; the asset layer finds the WAV file behind that address.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/ToneWriter.h"

namespace {

// One tone to write: the name becomes the file name without its extension, and the three numbers
// go into the tone unchanged.
struct Sound {
    const char* name;
    float frequency;
    float seconds;
    int sampleRate;
};

constexpr int kSfxRate = 22050;
// A 2 second loop takes 22050 samples at this rate instead of 44100.
constexpr int kMusicRate = 11025;  // music loops are longer; half the rate keeps them small

// Names must be unique, since two rows with one name would go to the same file.
const std::vector<Sound> kSounds = {
    {"btn", 880.f, 0.1f, kSfxRate},
    {"goNew", 660.f, 0.2f, kSfxRate},
    {"caodigo", 620.f, 0.2f, kSfxRate},
    {"gooseNew1", 520.f, 0.25f, kSfxRate},
    {"gooseNew2", 560.f, 0.25f, kSfxRate},
    {"gooseNew3", 600.f, 0.25f, kSfxRate},
    {"gooseNew4", 640.f, 0.25f, kSfxRate},
    {"gooseNew5", 680.f, 0.25f, kSfxRate},
    {"haitun", 1200.f, 0.25f, kSfxRate},
    {"hema", 220.f, 0.3f, kSfxRate},
    {"huanxiong", 740.f, 0.25f, kSfxRate},
    {"nainiu", 180.f, 0.35f, kSfxRate},
    {"gou", 420.f, 0.2f, kSfxRate},
    {"ji", 980.f, 0.15f, kSfxRate},
    {"tongyong", 500.f, 0.2f, kSfxRate},
    {"baozha", 110.f, 0.4f, kSfxRate},
    {"daxiang", 140.f, 0.35f, kSfxRate},
    {"danke", 1500.f, 0.15f, kSfxRate},
    {"yezi", 1100.f, 0.15f, kSfxRate},
    {"winNew", 1047.f, 0.4f, kSfxRate},
    {"shibai", 196.f, 0.4f, kSfxRate},
    {"coinfly", 1319.f, 0.2f, kSfxRate},
    {"jiangli", 1175.f, 0.4f, kSfxRate},
    {"eatClick", 900.f, 0.1f, kSfxRate},
    {"eatFruit", 760.f, 0.15f, kSfxRate},
    {"mainbjm", 262.f, 2.f, kMusicRate},
    {"bjm", 294.f, 2.f, kMusicRate},
    {"farmbgm", 330.f, 2.f, kMusicRate},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error code form reports a failure through ec instead of throwing, and an existing folder
    // counts as success.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        // Passing the path straight to %s relies on path characters being plain char, as on Linux.
        std::fprintf(stderr, "cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const Sound& s : kSounds) {
        engine::ToneWriter::Tone tone;
        tone.frequency = s.frequency;
        tone.seconds = s.seconds;
        tone.sampleRate = s.sampleRate;
        // The same for each sound; the table has no loudness of its own.
        tone.amplitude = 0.3f;
        std::string error;
        const auto file = dir / (std::string(s.name) + ".wav");
        // Stops at the first sound that cannot be written, with status 1; files from earlier rows
        // remain.
        if (!engine::ToneWriter::Write(file, tone, error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("wrote %zu sounds to %s\n", kSounds.size(), dir.c_str());
    return 0;
}
