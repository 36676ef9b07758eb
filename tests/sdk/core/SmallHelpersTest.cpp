#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/core/LogMask.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/ToolUtil.h"

using namespace tavik;

TEST(VersionCompare, Table) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1.2", "1.2.5", -1},  // a missing part counts 0
        {"1.2.5", "1.2", 1},
        {"1.2.0", "1.2", 0},
        {"1.10", "1.9", 1},  // numbers, not text
        {"1.3.0", "1.3.0", 0},
        {"1.3.0-beta", "1.3.0", 1},  // a part that is no number compares as text, and never throws
        {"1.3.0-beta", "1.3.1", -1},
        {"", "0", 0},
        {"2", "10", -1},
        {"99999999999999999999", "1", 1},  // too long for a number: text
    };
    for (const auto& c : cases) {
        const int r = ToolUtil::VersionCompare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(IsIOS, OnlyTheExactNameIsIOSAndTheAnswerIsKeptForTheRun) {
    for (const auto& [name, ios] : std::vector<std::pair<std::string, bool>>{
             {"ios", true}, {"iOS", false}, {"ios ", false}, {"android", false}, {"", false}}) {
        ToolUtil::ResetPlatform();
        const std::string platform = name;
        EXPECT_EQ(ToolUtil::IsIOS([&] { return platform; }), ios) << platform;
    }
    ToolUtil::ResetPlatform();
    int asked = 0;
    auto ask = [&] {
        ++asked;
        if (asked == 1) throw std::runtime_error("no system information yet");
        return std::string("ios");
    };
    EXPECT_FALSE(ToolUtil::IsIOS(ask));  // a failed ask is not kept
    EXPECT_TRUE(ToolUtil::IsIOS(ask));
    EXPECT_TRUE(ToolUtil::IsIOS([] { return std::string("android"); }));
    EXPECT_EQ(asked, 2);
    ToolUtil::ResetPlatform();
}

TEST(SafeJson, DepthIsCappedAndTypesAreChecked) {
    std::string deep(65, '[');
    deep += std::string(65, ']');
    EXPECT_THROW(SafeJson::Parse(deep), ErrorInfo);
    std::string ok(64, '[');
    ok += std::string(64, ']');
    EXPECT_NO_THROW(SafeJson::Parse(ok));
    EXPECT_THROW(SafeJson::Parse("{bad"), ErrorInfo);

    auto j = SafeJson::Parse(R"({"s":"x","n":5,"z":null,"big":9999999999,"o":{},"a":[]})");
    EXPECT_EQ(SafeJson::Text(j, "s"), "x");
    EXPECT_EQ(SafeJson::Text(j, "z"), std::nullopt);
    EXPECT_EQ(SafeJson::Text(j, "none"), std::nullopt);
    EXPECT_THROW(SafeJson::Text(j, "n"), ErrorInfo);
    EXPECT_EQ(SafeJson::Int32(j, "n"), 5);
    EXPECT_THROW(SafeJson::Int32(j, "big"), ErrorInfo);
    EXPECT_THROW(SafeJson::Int(j, "s"), ErrorInfo);
    EXPECT_NE(SafeJson::Object(j, "o"), nullptr);
    EXPECT_THROW(SafeJson::Object(j, "a"), ErrorInfo);
    EXPECT_THROW(SafeJson::ParseObject("[1]", "data"), ErrorInfo);
}

TEST(LogMask, SecretsAreMaskedAndLongValuesCut) {
    auto j = engine::Json::parse(
        R"({"code":"login-secret","token":"tok","device_id":"dev","authorization":"a","krTaAppKey":"k",)"
        R"("msg":"ok","n":{"code":1}})");
    const std::string out = LogMask::Json(j).dump();
    for (const char* secret : {"login-secret", "\"tok\"", "\"dev\"", "\"a\"", "\"k\""})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " in " << out;
    EXPECT_NE(out.find(R"("code":1)"), std::string::npos);  // a reply's status code stays readable
    EXPECT_NE(out.find(R"("msg":"ok")"), std::string::npos);

    const std::string longText(500, 'x');
    EXPECT_LT(LogMask::Cut(longText).size(), 100u);
    const std::string goose = "鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅鹅";  // 3 bytes each: cut whole
    EXPECT_EQ(LogMask::Cut(goose).substr(0, 63), goose.substr(0, 63));
    EXPECT_EQ(LogMask::Text("not json " + longText).size() < 300, true);
    EXPECT_EQ(LogMask::Text(R"({"token":"t"})"), R"({"token":"***"})");
}

TEST(Logger, LevelGates) {
    engine::Log::SetConsole(false);
    engine::LogCapture cap;
    struct Case {
        int level;
        bool error, warn, debug, info, log;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {3, 1, 1, 1, 0, 0}, {4, 1, 1, 1, 1, 0}, {5, 1, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        cap.Clear();
        Logger::SetLoggerLevel(c.level);
        Logger::Error("e");
        Logger::Warn("w");
        Logger::Debug("d");
        Logger::Info("i");
        Logger::Log("l");
        EXPECT_EQ(cap.Contains("[Tavik SDK]e"), c.error) << c.level;
        EXPECT_EQ(cap.Contains("[Tavik SDK]w"), c.warn) << c.level;
        EXPECT_EQ(cap.Contains("[Tavik SDK]d"), c.debug) << c.level;
        EXPECT_EQ(cap.Contains("[Tavik SDK]i"), c.info) << c.level;
        EXPECT_EQ(cap.Contains("[Tavik SDK]l"), c.log) << c.level;
    }
    Logger::SetLoggerLevel(0);
}
