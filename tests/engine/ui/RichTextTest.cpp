/*
 * Runs RichText::Parse and RichText::Strip on literal strings, with no world or canvas set up. A
 * table of inputs drives Parse and the whole run list is compared, so the splits, text, colour and
 * flag must all match. Separate tests cover what Strip leaves, very deep nesting, malformed bytes
 * and size tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/RichText.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Vec4 kBase(0.1f, 0.2f, 0.3f, 1.f);
const Vec4 kRed(1.f, 0.f, 0.f, 1.f);
const Vec4 kGreen(0.f, 1.f, 0.f, 1.f);

struct Case {
    const char* name;
    std::string text;
    // In the rows below, the last member of a run is true where a colour tag applies and false
    // where the text takes the base colour.
    std::vector<TextRun> runs;
};

}  // namespace

TEST(RichTextTest, ColourTagsBecomeRuns) {
    const std::vector<Case> cases = {
        {"plain", "完成关卡", {{"完成关卡", kBase, false}}},
        {"one tag",
         "通过<color=#FF0000>3</color>关",
         {{"通过", kBase, false}, {"3", kRed, true}, {"关", kBase, false}}},
        {"lower-case hex and alpha",
         "<color=#00ff0080>x</color>",
         {{"x", Vec4(0.f, 1.f, 0.f, 128.f / 255.f), true}}},
        {"quoted", "<color=\"#FF0000\">a</color>", {{"a", kRed, true}}},
        {"nested",
         "a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
         {{"a", kBase, false},
          {"b", kRed, true},
          {"c", kGreen, true},
          {"d", kRed, true},
          {"e", kBase, false}}},
        {"left open colours the rest", "a<color=#FF0000>bc", {{"a", kBase, false}, {"bc", kRed, true}}},
        {"stray close stays as text", "a</color>b", {{"a</color>b", kBase, false}}},
        {"bad colour stays as text", "<color=red>x</color>", {{"<color=red>x</color>", kBase, false}}},
        {"short hex stays as text", "<color=#F00>x", {{"<color=#F00>x", kBase, false}}},
        {"unfinished tag", "a<color=#FF0000", {{"a<color=#FF0000", kBase, false}}},
        {"other tags untouched", "<b>x</b>", {{"<b>x</b>", kBase, false}}},
        {"lone brackets", "<<>>", {{"<<>>", kBase, false}}},
        {"empty", "", {}},
        {"only tags", "<color=#FF0000></color>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, StripKeepsTheDrawnText) {
    // The first close pairs with the open tag and goes; the second has nothing left to close, so
    // it stays as text.
    EXPECT_EQ(RichText::Strip("第<color=#FFAA00>2</color>天</color>"), "第2天</color>");
}

TEST(RichTextTest, DeepOrGarbledMarkupDoesNotCrash) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<color=#112233>";
    deep += "x";
    // There are 1000 more closes than opens. The first one ends the run of x, so the front run
    // holds x alone whatever the surplus becomes.
    for (int i = 0; i < 6000; ++i) deep += "</color>";
    auto runs = RichText::Parse(deep, kBase);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, "x");

    std::string garbage = "<color=#<color=#FF0000><\xff\xfe</color><color=";
    EXPECT_NO_FATAL_FAILURE(RichText::Parse(garbage, kBase));
}

TEST(RichTextTest, SizeTagsAreReadAndDropped) {
    const std::string text = "<color=#D7930E>差<color=#FF7679><size=34>13</size></color>个</color>";
    EXPECT_EQ(RichText::Strip(text), "差13个");
    // An empty size value, or a tag cut off before its bracket, is not markup, so the string comes
    // back unchanged.
    EXPECT_EQ(RichText::Strip("<size=>x</size"), "<size=>x</size");
    EXPECT_EQ(RichText::Strip("a<size=12"), "a<size=12");
}
