/*
 * Lays out coloured text runs with a made-up font measure and checks where lines break, where
 * segments are placed and that damaged UTF-8 is survived. Because a character is always 10 wide, a
 * width limit divided by 10 is the number of characters that fit.
 */
#include "engine/render/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every character (code point) is 10 wide, so widths read as counts.
float Measure(const std::string& s) {
    float w = 0.f;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the three bytes of
    // "开" measure 10, not 30.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) w += 10.f;
    return w;
}

// Joins each line's segments, dropping colour and position, so that wrapping can be compared as
// plain strings.
std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string s;
        for (const auto& seg : line.segments) s += seg.text;
        out.push_back(s);
    }
    return out;
}

const Vec4 kInk(0.2f, 0.1f, 0.f, 1.f);
const Vec4 kRed(1.f, 0.f, 0.f, 1.f);

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksAtSpacesAndBetweenCjkCharacters) {
    const auto& c = GetParam();
    auto layout = TextLayout::Build({{c.text, kInk, false}}, c.width, Measure);
    EXPECT_EQ(Lines(layout), c.lines);
}

// "hello big" measures exactly 90 and still fits a width of 90, so the limit is inclusive. The
// space at a break belongs to neither line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"开始游戏", 0.f, {"开始游戏"}},              // no width: one line
                      WrapCase{"开始游戏", 30.f, {"开始游", "戏"}},         // CJK breaks anywhere
                      WrapCase{"hello big world", 90.f, {"hello big", "world"}},
                      WrapCase{"hello big world", 40.f, {"hello", "big", "world"}},  // a long word stands alone
                      WrapCase{"a\nb", 0.f, {"a", "b"}},                  // newline always breaks
                      WrapCase{"a\n\nb", 100.f, {"a", "", "b"}},
                      WrapCase{"金币 x100", 40.f, {"金币", "x100"}}));

TEST(TextLayoutTest, ColourRunsBecomeSegmentsPlacedSideBySide) {
    auto layout = TextLayout::Build({{"获得", kInk, false}, {"100", kRed, true}, {"金币", kInk, false}}, 0.f, Measure);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& segs = layout.lines[0].segments;
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[1].text, "100");
    EXPECT_EQ(segs[1].color, kRed);
    // Each segment starts where the one before it ends: 2 characters put "100" at 20, its 3 put
    // the next at 50, and 2 more make the total 70.
    EXPECT_FLOAT_EQ(segs[1].x, 20.f);
    EXPECT_FLOAT_EQ(segs[2].x, 50.f);
    EXPECT_FLOAT_EQ(layout.width, 70.f);
}

TEST(TextLayoutTest, BrokenUtf8DoesNotReadPastTheEnd) {
    std::string cut = std::string("开") + "\xE5\xA7";  // a three-byte character missing its last byte
    auto layout = TextLayout::Build({{cut, kInk, false}}, 15.f, Measure);
    EXPECT_FALSE(layout.lines.empty());
}

}  // namespace
