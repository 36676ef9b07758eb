/*
 * Checks how ParseOptions turns a command line into typed options or an error text. Each test goes
 * through Parse, which builds the argument array, and then looks at the error first: empty means
 * the options can be read, anything else means the line was refused. One test gives a full valid
 * line, one a table of lines that must fail, and one the accepted forms close to their limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/game/Options.h"

using app::ParseOptions;

namespace {
app::ParseResult Parse(std::vector<const char*> args) {
    // The list is taken by value, so this insert never alters a caller's table row. Unlike main's
    // argv, the array has no null pointer after its last entry, so the count alone marks its end.
    args.insert(args.begin(), "vandra");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(Options, ReadsEveryOption) {
    auto r = Parse({"--headless",
                    "--frames",
                    "10",
                    "--fixed-step",
                    "0.02",
                    "--data-dir",
                    "d",
                    "--assets",
                    "a",
                    "--now",
                    "2026-12-26T10:00:00Z",
                    "--tz",
                    "+08:00",
                    "--seed",
                    "7",
                    "--input",
                    "i.json",
                    "--screenshot",
                    "s.png",
                    "--dump-ui",
                    "u.json",
                    "--dump-scene=sc.json",
                    "--video",
                    "close",
                    "--log",
                    "l.txt",
                    "--renderer",
                    "sdl"});
    // Stops the test here on a parse error, since the dereferences below need values that are
    // present.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.fixedStep, 0.02);
    EXPECT_EQ(o.dataDir, "d");
    // 10:00 UTC on that day in milliseconds: the Z in --now fixes the instant, and --tz +08:00
    // does not shift it.
    EXPECT_EQ(*o.nowMs, 1798279200000LL);
    EXPECT_EQ(*o.tzOffsetSeconds, 8 * 3600);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.dumpScene, "sc.json");
    EXPECT_EQ(o.video, app::VideoAnswer::Close);
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.renderer, engine::RendererKind::Sdl);
}

TEST(Options, RejectsBadInput) {
    // Rows such as " 5" and "0x10" would pass a plain strtod, so they pin a stricter number form.
    // --frames and --seconds are refused as a pair even with good values.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames"},
        {"--seconds", "x"},
        {"--fixed-step", "0"},
        {"--now", "yesterday"},
        {"--tz", "8"},
        {"--video", "maybe"},
        {"--seed", "-3"},
        {"--nope"},
        {"--frames", "1", "--seconds", "1"},
        // Numbers that are not finite or out of range.
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e999"},
        {"--seconds", " 5"},
        {"--seconds", "0x10"},
        {"--fixed-step", "nan"},
        {"--fixed-step", "1e-300"},
        {"--fixed-step", "2"},
        // Dates the calendar does not have, signed fields, text after the form.
        {"--now", "2026-02-31T10:00:00Z"},
        {"--now", "2025-02-29T10:00:00Z"},
        {"--now", "2026-12-26T-1:-5:-9Z"},
        {"--now", "2026-12-26T10:00:00Zjunk"},
        {"--now", "2026-12-26T10:00:60Z"},
        {"--now", "+2026-12-26T10:00:00Z"},
        {"--now", "2026-12-26T10:00:00+08:00x"},
        {"--tz", "+-5:-3"},
        {"--tz", "+08:00xyz"},
        {"--tz", "+8:00"},
        {"--tz", "+15:00"},
        {"--data-dir", ""},
        {"--renderer", "vulkan"},
    };
    for (const auto& args : bad) EXPECT_NE(Parse(args).error, "") << args[0];
}

TEST(Options, ReadsTheDocumentedFormsAtTheirEdges) {
    struct Case {
        std::vector<const char*> args;
        int64_t nowMs;
        int tz;
    };
    // An offset inside --now is subtracted to reach UTC: 18:00 less 8 h, and 04:30 plus 5 h 30
    // min, both give 10:00Z. It leaves the zone option alone, hence tz 0 in the second row.
    const Case cases[] = {
        {{"--now", "2024-02-29T23:59:59Z"}, 1709251199000LL, 0},
        {{"--now", "2026-12-26T18:00:00+08:00"}, 1798279200000LL, 0},
        {{"--now", "2026-12-26T04:30:00-05:30", "--tz", "-05:30"}, 1798279200000LL, -(5 * 3600 + 30 * 60)},
        {{"--now", "2026-12-26T10:00:00Z", "--tz", "Z"}, 1798279200000LL, 0},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.args);
        ASSERT_EQ(r.error, "") << c.args[1];
        EXPECT_EQ(*r.options.nowMs, c.nowMs) << c.args[1];
        // An absent zone and an explicit Z both compare as 0 here.
        EXPECT_EQ(r.options.tzOffsetSeconds.value_or(0), c.tz) << c.args[1];
    }
    auto r = Parse({"--seconds", "1e3", "--fixed-step", "0.0001"});
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 1000.0);
}
