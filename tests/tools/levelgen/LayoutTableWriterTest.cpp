// Writing generated layouts into a layout table keeps everything else of the file as it was.
#include <gtest/gtest.h>

#include "ModelBuilder.h"
#include "tools/levelgen/gen/LayoutTableWriter.h"

using engine::Json;
using levelgen::GeneratedLayout;
using levelgen::LayoutTableWriter;

namespace {

// One goose with a cloud of count 2 on the same cell, enough to see both lists replaced.
GeneratedLayout OneGoose(int row, int col, float yaw) {
    GeneratedLayout g;
    game::MovableData m = lgtest::Data({row, col, yaw});
    const glm::vec2 c = game::GridData::Ins().GetWorldPosition(row, col);
    // The grid gives a flat point; its second coordinate becomes z, and y is the height.
    m.position = {c.x, 0.f, c.y};
    g.movables.push_back(m);
    g.clouds.push_back({lgtest::Cell(row, col), 2});
    return g;
}

TEST(LayoutTableWriter, ReplacesGeeseAndCloudsOnlyAndAddsMissingLayouts) {
    Json root = Json::parse(R"({"levelMap": {
        "2": {"name": "keep_me", "position": {"x": 1.0, "y": 0.0, "z": 2.0}, "note": "kept", "movables": [], "clouds": []},
        "10": {"name": "untouched", "movables": [{"index": "1", "typeID": 0}], "clouds": []}
    }, "other": [1, 2]})");
    // Three cases in one merge: layout 2 is in the table and gets new content, 3 is missing and is
    // added, and 10 is in the table but not in the input, so it must stay as it is.
    std::map<int32_t, GeneratedLayout> layouts{{2, OneGoose(13, 15, 180.f)}, {3, OneGoose(14, 14, 90.f)}};
    std::string error;
    ASSERT_TRUE(LayoutTableWriter("levelMap", "level_").Merge(root, layouts, &error)) << error;

    const Json& table = root["levelMap"];
    EXPECT_EQ(table["2"]["name"], "keep_me");
    EXPECT_EQ(table["2"]["note"], "kept");
    EXPECT_EQ(table["2"]["position"]["x"], 1.0);
    EXPECT_EQ(table["2"]["movables"].size(), 1u);
    EXPECT_EQ(table["2"]["movables"][0]["index"], "405");
    EXPECT_EQ(table["2"]["movables"][0]["eulerAngles"], 180.0);
    // A cloud's index is written as a number, while a goose's index above is a string; the two
    // must not be mixed up.
    EXPECT_EQ(table["2"]["clouds"][0], (Json{{"index", 405}, {"count", 2}}));
    EXPECT_EQ(table["10"]["name"], "untouched");
    EXPECT_EQ(table["10"]["movables"].size(), 1u);
    EXPECT_EQ(table["3"]["name"], "level_3");
    EXPECT_EQ(root["other"], Json::array({1, 2}));
    // Layouts stay in number order, 10 after 3.
    std::vector<std::string> keys;
    for (auto it = table.begin(); it != table.end(); ++it) keys.push_back(it.key());
    // Sorted as text the keys would come out as 10, 2, 3.
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "3", "10"}));

    // One goose and one cloud to a line, and the text reads back to the same table.
    const std::string text = LayoutTableWriter::Format(root);
    // The line break and the eight spaces before the brace pin the goose to the start of its own
    // line.
    EXPECT_NE(text.find("\n        {\"index\": \"405\""), std::string::npos) << text;
    EXPECT_EQ(Json::parse(text), root);
}

TEST(LayoutTableWriter, AFileWithoutTheTableIsRefused) {
    Json root = Json::parse(R"({"hardLevelMap": {}})");
    std::string error;
    // Even with no layouts to write, a root that lacks the named table is an error, and the
    // message names that table.
    EXPECT_FALSE(LayoutTableWriter("levelMap", "level_").Merge(root, {}, &error));
    EXPECT_NE(error.find("levelMap"), std::string::npos);
}

TEST(LayoutTableWriter, AFarmersPatrolIsWrittenWithItsPoints) {
    // The values follow the field order of G: row, column, yaw, mechanism 17 (the farmer), no
    // cover, then the two patrol points.
    game::MovableData m = lgtest::Data({15, 5, 0.f, 17, 0, 0, {lgtest::Point(15, 5), lgtest::Point(15, 8)}});
    const Json j = LayoutTableWriter::MovableJson(m);
    ASSERT_TRUE(j.contains("paths"));
    EXPECT_EQ(j["paths"][1], (Json{{"x", -6.5}, {"y", 0.0}, {"z", 0.5}}));
    // Without patrol points the key is left out altogether, not written as an empty list.
    EXPECT_FALSE(LayoutTableWriter::MovableJson(lgtest::Data({1, 1, 0.f})).contains("paths"));
}

}  // namespace
