/*
 * Pins down the exact text JsonText writes and which input it accepts. Written output is compared
 * with literal strings, and some of it is also read back to show that nothing was lost. Input that
 * has to fail must yield no value together with a non-empty reason, and a failed Write must leave
 * its output string as it was. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/storage/JsonText.h"

using engine::Json;
using engine::JsonText;

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(JsonTextFloat, ShortestTextThatReadsBackAsTheSameFloat) {
    // Whole values get ".0" so that they read back as reals, while 1e+20 is already a real by its
    // exponent. For 1/3 eight digits are needed: 0.3333333 would read back as the neighbouring
    // float.
    const FloatCase cases[] = {
        {60.f, "60.0"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.f, "0.0"},
        {-0.f, "-0.0"},
        {1.f / 3.f, "0.33333334"},
        {16777216.f, "16777216.0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {123456.79f, "123456.79"},
    };
    for (const auto& c : cases) {
        std::string text = JsonText::FloatText(c.value);
        EXPECT_EQ(text, c.text) << "for " << c.value;
        float back = 0.f;
        auto r = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(r.ec, std::errc()) << text;
        // Equality takes -0 and 0 as the same, so the sign of -0 is checked by the text comparison
        // alone.
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(JsonTextFloat, DoublesUseTheirOwnShortestText) {
    EXPECT_EQ(JsonText::DoubleText(0.1), "0.1");
    EXPECT_EQ(JsonText::DoubleText(2.0), "2.0");
    EXPECT_EQ(JsonText::DoubleText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(JsonText::DoubleText(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(JsonTextWrite, RealsThatAreFloat32PrintAsTheFloat) {
    Json j = Json::object();
    // The document stores reals as doubles, so this one is held as 0.10000000149011612. By default
    // a real that is exactly a float32 prints in its float form, here 0.1. The double 0.1 is no
    // float32 value and follows the double rules, which also give 0.1; only Reals::Double shows
    // the two apart.
    j["f"] = 0.1f;
    j["whole"] = 60.f;
    j["d"] = 0.1;
    j["third"] = 1.0 / 3.0;
    j["int"] = 3;
    j["neg"] = -7;
    // This is above the int64 range and beyond the exact integers of a double, so its digits
    // survive only if it is written as unsigned.
    j["big"] = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(JsonText::ToText(j).value(),
              R"({"f":0.1,"whole":60.0,"d":0.1,"third":0.3333333333333333,"int":3,"neg":-7,)"
              R"("big":18446744073709551615})");
    EXPECT_EQ(JsonText::ToText(j, JsonText::Reals::Double).value(),
              R"({"f":0.10000000149011612,"whole":60.0,"d":0.1,"third":0.3333333333333333,"int":3,"neg":-7,)"
              R"("big":18446744073709551615})");
}

TEST(JsonTextWrite, EscapesOnlyWhatJsonNeedsAndKeepsUtf8) {
    Json j = Json::object();
    // The space after \x01 is needed, because a hex escape would swallow the "de" of "del" as
    // further digits. Of the characters here, only the quote, the backslash and the controls below
    // 0x20 are escaped.
    j["t"] = std::string("q\"b\\n\nt\tc\x01 del\x7f /鹅🦢");
    EXPECT_EQ(JsonText::ToText(j).value(), "{\"t\":\"q\\\"b\\\\n\\nt\\tc\\u0001 del\x7f /鹅🦢\"}");
}

TEST(JsonTextWrite, CompactNestedAndKeepsKeyOrder) {
    // The keys z, a, m are not in alphabetical order, so a container that sorts its keys would
    // fail here.
    Json j = Json::parse(R"({"z":[1,[2,{"b":null,"a":true}],[]],"a":{},"m":"x"})");
    EXPECT_EQ(JsonText::ToText(j).value(), R"({"z":[1,[2,{"b":null,"a":true}],[]],"a":{},"m":"x"})");
    // What it writes reads back as the same document.
    EXPECT_EQ(JsonText::Parse(JsonText::ToText(j).value()).value(), j);
}

TEST(JsonTextWrite, RefusesWhatJsonCannotHoldAndLeavesOutputAlone) {
    // In the first case a valid 1 precedes the NaN, so text produced before the failure must not
    // reach the output. Invalid UTF-8 is tried both as a value and as a key.
    const Json bad[] = {
        Json::array({1, std::numeric_limits<double>::quiet_NaN()}),
        Json::object({{"x", std::numeric_limits<double>::infinity()}}),
        Json::object({{"x", std::string("\xff")}}),
        Json::object({{std::string("k\xc0\x80"), 1}}),
        Json::binary({1, 2, 3}),
    };
    for (const auto& j : bad) {
        std::string out = "keep";
        std::string why;
        EXPECT_FALSE(JsonText::Write(j, out, JsonText::Reals::Float32, &why));
        EXPECT_EQ(out, "keep");
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(JsonText::ToText(j).has_value());
    }
}

TEST(JsonTextUtf8, AcceptsWellFormedAndRejectsMalformedSequences) {
    EXPECT_TRUE(JsonText::IsValidUtf8(""));
    EXPECT_TRUE(JsonText::IsValidUtf8("plain ascii"));
    EXPECT_TRUE(JsonText::IsValidUtf8("中文 ß € 🦢"));
    EXPECT_TRUE(JsonText::IsValidUtf8("\xf4\x8f\xbf\xbf"));  // U+10FFFF
    // In the last two entries, f5 would start a code point beyond the Unicode range, and e4 is
    // followed by a letter where a continuation byte is required.
    const char* bad[] = {
        "\x80",              // stray continuation
        "\xc0\x80",          // overlong NUL
        "\xe0\x80\xaf",      // overlong '/'
        "\xed\xa0\x80",      // surrogate
        "\xe4\xb8",          // cut short
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
        "\xf5\x80\x80\x80",
        "a\xe4x\xad",
    };
    for (const char* s : bad) EXPECT_FALSE(JsonText::IsValidUtf8(s)) << s;
}

TEST(JsonTextParse, MalformedTextGivesNoValueAndAReason) {
    for (const char* text : {"", "{", "{\"a\":1,}", "[1] x", "\"\xff\""}) {
        std::string why;
        EXPECT_FALSE(JsonText::Parse(text, &why).has_value()) << text;
        EXPECT_FALSE(why.empty());
    }
    auto j = JsonText::Parse(R"({"b":1,"a":2.5})");
    ASSERT_TRUE(j.has_value());
    // "b" comes first although "a" sorts before it, so parsing keeps the order of the text too.
    EXPECT_EQ(j->begin().key(), "b");
    EXPECT_TRUE((*j)["b"].is_number_integer());
    EXPECT_TRUE((*j)["a"].is_number_float());
}

}  // namespace
