#include <gtest/gtest.h>

#include <vector>

#include "app/game/Options.h"

using app::ParseOptions;

namespace {
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vandra");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(Options, ReadsEveryOption) {
    auto r = Parse({"--headless", "--frames", "10", "--fixed-step", "0.02", "--data-dir", "d", "--assets", "a",
                    "--now", "2026-12-26T10:00:00Z", "--tz", "+08:00", "--seed", "7", "--input", "i.json",
                    "--screenshot", "s.png", "--dump-ui", "u.json", "--dump-scene=sc.json", "--video", "close",
                    "--log", "l.txt"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.fixedStep, 0.02);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(*o.nowMs, 1798279200000LL);
    EXPECT_EQ(*o.tzOffsetSeconds, 8 * 3600);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.dumpScene, "sc.json");
    EXPECT_EQ(o.video, app::VideoAnswer::Close);
    EXPECT_EQ(o.logFile, "l.txt");
}

TEST(Options, RejectsBadInput) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "ten"}, {"--frames", "-1"},       {"--frames"},          {"--seconds", "x"},
        {"--fixed-step", "0"}, {"--now", "yesterday"}, {"--tz", "8"},         {"--video", "maybe"},
        {"--seed", "-3"},     {"--nope"},              {"--frames", "1", "--seconds", "1"},
    };
    for (const auto& args : bad) EXPECT_NE(Parse(args).error, "") << args[0];
}
