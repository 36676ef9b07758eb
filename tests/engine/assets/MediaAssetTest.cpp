/*
 * Writes small picture and sound files under the fixture's asset root, loads them through
 * AssetManager and checks pixels, clip lengths and error texts. The tests produce the bytes
 * themselves, so the expected values follow from what was written. Sounds are requested by an .mp3
 * address while the file on disk is a .wav or .ogg.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "AssetTestFixture.h"
#include "engine/assets/Picture.h"
#include "engine/assets/SoundClip.h"

namespace {

using namespace engine;

class MediaAssetTest : public AssetTest {
protected:
    // A little-endian RIFF/WAVE file; a "LIST" chunk before the data, as editors write it.
    std::string Wav(uint32_t rate, uint16_t channels, uint32_t frames) {
        std::string out;
        // Pushes the lowest byte first whatever the host's byte order: 8000 is 0x1f40 and becomes
        // 40 1f 00 00.
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
        auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
        // Samples are 16-bit, so 4000 stereo frames take 4000 * 2 * 2 = 16000 bytes.
        const uint32_t data = frames * channels * 2;
        out += "RIFF";
        // The RIFF size counts everything after itself: "WAVE", then each chunk with its 8-byte
        // header, the pad byte included. That is 48 + data, or 16048 for the 4000 stereo frames.
        u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + data);
        out += "WAVE";
        out += "fmt ";
        u32(16);
        // Format 1 is uncompressed PCM.
        u16(1);
        u16(channels);
        u32(rate);
        u32(rate * channels * 2);
        u16(uint16_t(channels * 2));
        u16(16);
        out += "LIST";
        // The size field says 3 although 4 bytes follow. A reader that does not round odd sizes up
        // would look for the "data" tag one byte too early.
        u32(3);
        out += std::string("abc") + '\0';  // odd size, padded
        out += "data";
        u32(data);
        out += std::string(data, '\0');
        return out;
    }
};

TEST_F(MediaAssetTest, DecodesAPngIntoRgbaPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const uint8_t px[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                                 {{10, 20, 30, 40}, {255, 255, 255, 0}, {1, 2, 3, 255}}};
    // Copies row by row, since a surface's pitch may be larger than the 12 bytes of a row.
    for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px[y], sizeof px[y]);
    std::filesystem::create_directories(root_ / "Assets/Res/animal");
    ASSERT_EQ(IMG_SavePNG(s, (root_ / "Assets/Res/animal/2001.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);

    auto h = AssetManager::LoadAsync<Picture>("Assets/Res/animal/2001.png");
    Frame();
    ASSERT_EQ(h.status(), LoadStatus::Succeeded) << h.error();
    const Picture& p = *h.result();
    EXPECT_EQ(p.width(), 3);
    EXPECT_EQ(p.height(), 2);
    ASSERT_EQ(p.pixels().size(), 3u * 2u * 4u);
    // PixelAt packs a pixel as 0xRRGGBBAA, so (10, 20, 30, 40) reads back as 0x0a141e28.
    EXPECT_EQ(p.PixelAt(0, 0), 0xff0000ffu);
    EXPECT_EQ(p.PixelAt(2, 0), 0x0000ffffu);
    EXPECT_EQ(p.PixelAt(0, 1), 0x0a141e28u);
    // Colour survives under zero alpha, so the pixels are not premultiplied.
    EXPECT_EQ(p.PixelAt(1, 1), 0xffffff00u);
    // Outside the picture the answer is 0. Without a bounds check, x = 3 in row 0 would run on
    // into the first pixel of row 1.
    EXPECT_EQ(p.PixelAt(3, 0), 0u);
    EXPECT_EQ(p.PixelAt(-1, 0), 0u);
}

TEST_F(MediaAssetTest, UndecodablePictureFails) {
    Write("Assets/Res/head/1000.png", "not a picture");
    LogCapture log;
    std::string error;
    EXPECT_EQ(AssetManager::Load<Picture>("Assets/Res/head/1000.png", &error), nullptr);
    // rfind at position 0 is a starts-with test; the rest of the message is left open.
    EXPECT_EQ(error.rfind("cannot decode picture: ", 0), 0u) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset \"Assets/Res/head/1000.png\" failed to load (Picture): " + error));
}

TEST_F(MediaAssetTest, SoundBehindAnMp3AddressIsTheWavWithItsLength) {
    Write("Assets/Sounds/bjm.wav", Wav(8000, 2, 4000));
    auto clip = AssetManager::Load<SoundClip>("Assets/Sounds/bjm.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->address(), "Assets/Sounds/bjm.mp3");
    EXPECT_EQ(clip->file(), root_ / "Assets/Sounds/bjm.wav");
    // 4000 frames at 8000 a second last 0.5 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(MediaAssetTest, BrokenWavFailsAndOtherFormatsPassThrough) {
    // The tags look right, but no valid chunk follows them.
    Write("Assets/Sounds/bad.wav", "RIFF....WAVEjunk");
    Write("Assets/Sounds/farmbgm.ogg", "OggS");
    LogCapture log;
    std::string error;
    EXPECT_EQ(AssetManager::Load<SoundClip>("Assets/Sounds/bad.mp3", &error), nullptr);
    EXPECT_EQ(error, "not a readable WAV file");
    auto ogg = AssetManager::Load<SoundClip>("Assets/Sounds/farmbgm.mp3");
    ASSERT_NE(ogg, nullptr);
    // The Ogg file is accepted with no more than its four-byte tag, and its length stays 0.
    EXPECT_EQ(ogg->length(), 0.f);
}

}  // namespace
