/*
 * Checks how the JSON reader treats deep nesting, brackets inside strings and malformed text.
 * Parse gives a result that tests false on failure and can fill an error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonReader.h"

using engine::JsonReader;

namespace {
// Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}
}  // namespace

TEST(JsonReader, RefusesNestingPastTheLimitAndKeepsEverythingUpToIt) {
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(Nested(JsonReader::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("nesting deeper than 64"), std::string::npos) << error;
    // Objects and arrays count alike.
    std::string objects;
    // Builds 65 nested objects, one past the limit of 64.
    for (int i = 0; i < 65; ++i) objects += "{\"a\":";
    objects += "1" + std::string(65, '}');
    EXPECT_FALSE(JsonReader::Parse(objects));
    // Extreme depth must end in a plain refusal too.
    EXPECT_FALSE(JsonReader::Parse(Nested(100000)));
}

TEST(JsonReader, BracketsInsideTextsDoNotCount) {
    const std::string text = "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
    auto j = JsonReader::Parse(text);
    ASSERT_TRUE(j);
    // 200 brackets, one quote and 200 braces make 401, as the escaped quote decodes to one
    // character. Taking it for the end of the string would expose the braces.
    EXPECT_EQ((*j)[0].get<std::string>().size(), 401u);
}

TEST(JsonReader, ReportsMalformedTextWithAShortReason) {
    std::string error;
    EXPECT_FALSE(JsonReader::Parse("[1,", &error));
    EXPECT_FALSE(error.empty());
    // A huge bad token is not quoted whole.
    EXPECT_FALSE(JsonReader::Parse(std::string(100000, '9'), &error));
    EXPECT_LT(error.size(), 300u);
}
