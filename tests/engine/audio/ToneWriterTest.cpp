/*
 * Writes tones to a temporary folder and measures the resulting WAV files, or checks that a bad
 * request is refused. The good case reads the raw samples back and derives length, loudness and
 * pitch from them; the bad cases run one parameterized test over a table of tones.
 */
#include "engine/audio/ToneWriter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/SoundClip.h"

using namespace engine;

namespace {

class ToneWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vandra-tone-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Skips the 44 bytes before the samples: 12 for RIFF and WAVE, 24 for the format chunk and 8
    // for the data header. This holds only while the writer puts no other chunk in between.
    std::vector<int16_t> Samples(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> out;
        // Each byte goes through uint8_t first, since a negative char would fill the upper bits
        // with ones. Stopping at i + 1 drops an odd last byte.
        for (size_t i = 44; i + 1 < bytes.size(); i += 2)
            out.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
        return out;
    }
    std::filesystem::path dir_;
};

TEST_F(ToneWriterTest, WritesAReadableWavOfTheLengthPitchAndLoudnessAsked) {
    auto file = dir_ / "a.wav";
    std::string error;
    ASSERT_TRUE(ToneWriter::Write(file, {440.f, 0.75f, 22050, 0.5f}, error)) << error;
    float seconds = 0.f;
    ASSERT_TRUE(SoundClip::WavLength(file, seconds));
    EXPECT_NEAR(seconds, 0.75f, 1e-4f);

    auto s = Samples(file);
    // 0.75 * 22050 is 16537.5, and lround takes the half up, so 16538 samples are expected.
    ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(0.75 * 22050)));
    int peak = 0, crossings = 0;
    // Starts at 1 because each sample is compared with the one before it. Zero counts as positive,
    // so touching it from above is no crossing.
    for (size_t i = 1; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    // Half of full scale is about 16383; the margin allows for samples that miss the exact crest.
    EXPECT_NEAR(peak, 0.5 * 32767, 200);
    // 440 cycles a second for 0.75 s give 330 cycles and 660 crossings.
    EXPECT_NEAR(crossings, 2 * 440 * 0.75, 4) << "two zero crossings a cycle";
    EXPECT_LT(std::abs(static_cast<int>(s.front())), 200) << "fades in";
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << "fades out";
}

struct BadTone {
    const char* what;
    ToneWriter::Tone tone;
};

// Inherits the temporary folder and its clean-up, and adds the tone as parameter.
class BadToneTest : public ToneWriterTest, public ::testing::WithParamInterface<BadTone> {};

TEST_P(BadToneTest, IsRefusedWithoutWritingAFile) {
    std::string error;
    auto file = dir_ / "bad.wav";
    EXPECT_FALSE(ToneWriter::Write(file, GetParam().tone, error));
    EXPECT_FALSE(error.empty());
    // The tone has to be checked before the file is opened, or an empty file would be left behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Each tone breaks one limit and keeps ordinary values elsewhere. At 22050 samples a second the
// highest frequency is 11025, so 12000 is refused.
INSTANTIATE_TEST_SUITE_P(Cases, BadToneTest,
                         ::testing::Values(BadTone{"zero frequency", {0.f, 1.f, 22050, 0.5f}},
                                           BadTone{"above Nyquist", {12000.f, 1.f, 22050, 0.5f}},
                                           BadTone{"no length", {440.f, 0.f, 22050, 0.5f}},
                                           BadTone{"NaN length", {440.f, std::nanf(""), 22050, 0.5f}},
                                           BadTone{"too long", {440.f, 10000.f, 22050, 0.5f}},
                                           BadTone{"odd rate", {440.f, 1.f, 100, 0.5f}},
                                           BadTone{"too loud", {440.f, 1.f, 22050, 1.5f}}));

TEST_F(ToneWriterTest, AnUnwritablePathFailsCleanly) {
    std::string error;
    // The folder is never created, so the failure must come back as false with a message.
    EXPECT_FALSE(ToneWriter::Write(dir_ / "missing-folder" / "a.wav", {}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
