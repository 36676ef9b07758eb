/*
 * Measures the sound files that ship rather than any playing code. Each listed name becomes an
 * address through the sound manager, is resolved under the default asset root, and is then read as
 * a WAV for its length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/SoundClip.h"
#include "game/foundation/sound/SoundManager.h"

namespace {

// Every name the game plays, music last.
const char* const kNames[] = {"btn",     "goNew",     "caodigo", "gooseNew1", "gooseNew2", "gooseNew3", "gooseNew4",
                              "gooseNew5", "haitun",  "hema",    "huanxiong", "nainiu",    "gou",       "ji",
                              "tongyong", "baozha",   "daxiang", "danke",     "yezi",      "winNew",    "shibai",
                              "coinfly",  "jiangli",  "eatClick", "eatFruit", "mainbjm",   "bjm",       "farmbgm"};

}  // namespace

TEST(ShippedSounds, EveryPlayedNameHasAShortToneBehindItsAddress) {
    const auto root = engine::AssetManager::DefaultRoot();
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string address = game::SoundManager::ClipAddress(name);
        auto file = engine::AssetAddress::Resolve(root, address, engine::AssetKind::Sound);
        // An ASSERT leaves the whole test, so the first name that fails here ends the loop; the
        // trace above says which one it was.
        ASSERT_TRUE(file.has_value());
        float seconds = 0.f;
        ASSERT_TRUE(engine::SoundClip::WavLength(*file, seconds));
        EXPECT_GT(seconds, 0.05f);
        EXPECT_LE(seconds, 2.5f);
        // The size must stay below 65536 bytes, while a length of exactly 2.5 seconds still
        // passes.
        EXPECT_LT(std::filesystem::file_size(*file), 64u * 1024u);
    }
}
