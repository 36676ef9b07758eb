/*
 * Checks how skins are dealt out to the plain geese of a layout. CreateSkinTypeMapping takes the
 * layout and the skin list and returns a skin per goose index; a random primary skin gets 60
 * percent and the others share the rest. Because the primary depends on the seed, the tests repeat
 * over several seeds and read it from the first goose, "400".
 */
#include <gtest/gtest.h>

#include <map>

#include "TestWorld.h"
#include "engine/core/Random.h"
#include "game/levelplay/flow/SkinTypeMapping.h"

using game::MovableData;
using game::SkinTypeMapping;

namespace {

// Indices run from "400" upwards in layout order. A special goose is an extra one at position
// specialAt: Layout(4, 2) gives five geese, "400" to "404", with "402" special. The default of -1
// adds none.
std::vector<MovableData> Layout(int plain, int specialAt = -1) {
    std::vector<MovableData> out;
    for (int i = 0; i < plain + (specialAt >= 0 ? 1 : 0); ++i) {
        MovableData m;
        m.index = std::to_string(400 + i);
        m.typeID = i == specialAt ? 11 : 0;
        out.push_back(m);
    }
    return out;
}

// Turns the mapping around to count how many geese each skin got.
std::map<int32_t, int> Tally(const std::map<std::string, int32_t>& map) {
    std::map<int32_t, int> t;
    for (const auto& [k, v] : map) ++t[v];
    return t;
}

class SkinMappingTest : public WorldTest {};

TEST_F(SkinMappingTest, OneSkinOrNoPlainGooseMapsNothing) {
    EXPECT_TRUE(SkinTypeMapping::CreateSkinTypeMapping(Layout(5), {2004}).empty());
    EXPECT_TRUE(SkinTypeMapping::CreateSkinTypeMapping(Layout(5), {}).empty());
    // One goose in all, and it is special, so nothing is left to map even with two skins.
    EXPECT_TRUE(SkinTypeMapping::CreateSkinTypeMapping(Layout(0, 0), {2001, 2004}).empty());
}

TEST_F(SkinMappingTest, TwoSkinsGiveSixtyPercentThePrimaryAndTheRestTheOther) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        const auto map = SkinTypeMapping::CreateSkinTypeMapping(Layout(5), {2001, 2004});
        ASSERT_EQ(map.size(), 5u);
        const auto tally = Tally(map);
        ASSERT_EQ(tally.size(), 2u);
        // Round(3.0) = 3 primary geese, in layout order first.
        const int32_t primary = map.at("400");
        EXPECT_EQ(map.at("401"), primary);
        EXPECT_EQ(map.at("402"), primary);
        EXPECT_EQ(tally.at(primary), 3);
        EXPECT_NE(map.at("403"), primary);
        EXPECT_NE(map.at("404"), primary);
    }
}

TEST_F(SkinMappingTest, ThreeOrMoreSkinsShareTheRestInListOrder) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        const auto map = SkinTypeMapping::CreateSkinTypeMapping(Layout(10), {2001, 2004, 2006});
        const int32_t primary = map.at("400");
        // The skins other than the primary, kept in the order of the list, as that order decides
        // who gets which geese.
        std::vector<int32_t> others;
        for (int32_t s : {2001, 2004, 2006})
            if (s != primary) others.push_back(s);
        // Of ten geese, six take the primary; the remaining four split evenly, two for each other
        // skin, in blocks and not alternating.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(map.at(std::to_string(400 + i)), primary);
        EXPECT_EQ(map.at("406"), others[0]);
        EXPECT_EQ(map.at("407"), others[0]);
        EXPECT_EQ(map.at("408"), others[1]);
        EXPECT_EQ(map.at("409"), others[1]);

        const auto four = SkinTypeMapping::CreateSkinTypeMapping(Layout(10), {1, 2, 3, 4});
        const auto tally = Tally(four);
        const int32_t p4 = four.at("400");
        EXPECT_EQ(tally.at(p4), 6);
        // 4 left over 3 others: the first other gets the extra one.
        const int32_t firstOther = p4 == 1 ? 2 : 1;
        EXPECT_EQ(tally.at(firstOther), 2);
    }
}

TEST_F(SkinMappingTest, SpecialGeeseAreLeftOut) {
    engine::Random::Seed(3);
    const auto map = SkinTypeMapping::CreateSkinTypeMapping(Layout(4, 2), {2001, 2004});
    // Five geese went in, four come out: the special one has no entry at all rather than a default
    // skin.
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.count("402"), 0u);
}

}  // namespace
