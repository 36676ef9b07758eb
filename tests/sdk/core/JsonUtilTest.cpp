#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/core/JSONUtil.h"
#include "sdk/core/Logger.h"
#include "sdk/core/ToolUtil.h"

using namespace tavik;

TEST(JSONUtil, FailuresAnswerTheDefaultWithALogLine) {
    engine::Log::SetConsole(false);
    engine::LogCapture log;
    Logger::SetLoggerLevel(5);
    EXPECT_EQ(JSONUtil::SerializeToJson(std::nullopt), "{}");
    EXPECT_EQ(JSONUtil::SerializeToJson(engine::Json{{"a", 1}}), R"({"a":1})");
    // Text that is not UTF-8 cannot be written as JSON.
    EXPECT_EQ(JSONUtil::SerializeToJson(engine::Json(std::string("\xff"))), "{}");
    EXPECT_EQ(JSONUtil::DeserializeFromJson<int>(std::nullopt), 0);
    EXPECT_EQ(JSONUtil::DeserializeFromJson<int>(""), 0);
    EXPECT_EQ(JSONUtil::DeserializeFromJson<int>("42"), 42);
    EXPECT_EQ(JSONUtil::DeserializeFromJson<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    EXPECT_EQ(JSONUtil::DeserializeFromJson<int>("{oops"), 0);
    EXPECT_EQ(JSONUtil::DeserializeFromJson<int>(R"("text")"), 0);
    Logger::SetLoggerLevel(0);
    int errors = 0, warnings = 0;
    for (const auto& l : log.lines()) {
        errors += l.text.rfind("[Tavik SDK]JSON反序列化失败: ", 0) == 0;
        warnings += l.text.rfind("[Tavik SDK]序列化失败：", 0) == 0;
    }
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(warnings, 1);
}

TEST(ToolUtil, MapsToAndFromJsonAndText) {
    auto d =
        ToolUtil::JsonTree2Dictionary(engine::Json{{"a", 1}, {"b", {1, 2}}}, {{"a", "old"}, {"c", true}});
    EXPECT_EQ(d.at("a"), 1);
    EXPECT_EQ(d.at("b"), engine::Json({1, 2}));
    EXPECT_EQ(d.at("c"), true);
    EXPECT_EQ(ToolUtil::JsonTree2Dictionary(nullptr, {{"k", 1}}).size(), 1u);
    EXPECT_EQ(ToolUtil::Dictionary2String(std::map<std::string, std::string>{{"a", "1"}, {"b", "x"}}),
              "{a: 1,b: x,}");
    EXPECT_EQ(ToolUtil::Dictionary2String(std::map<std::string, std::string>{}), "{}");
    EXPECT_EQ(ToolUtil::Dictionary2String(std::nullopt), "");
}
