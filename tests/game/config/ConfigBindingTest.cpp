/*
 * Checks how JSON text is bound to typed config records: defaults, number ranges, kind mismatches
 * and the error texts that lead to the bad value. Text enters a table through setTextAsset, which
 * answers success and can fill an error string; rows are then read back by their text id. A failed
 * fill leaves the earlier contents alone, and a good one replaces them as a whole. The public
 * config differs in that it holds one record and no rows.
 */
#include <limits>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "game/foundation/config/ConfigLevel.h"
#include "game/foundation/config/ConfigLevelMap.h"
#include "game/foundation/config/ConfigPublic.h"
#include "game/foundation/config/ConfigSheepLevelMap.h"

using engine::Json;
using engine::LogLevel;
using game::ConfigLevel;

// Keeps a copy of the row read last, so tests can check its fields after the table that produced
// it is gone.
class ConfigBindingTest : public ConfigTest {
protected:
    // Fills a fresh level table from one row; answers the error, empty when it read.
    std::string FillLevelRow(const std::string& row) {
        ConfigLevel table;
        std::string error;
        // The row is wrapped under the id 1, which is why the errors expected below start with row
        // '1'.
        table.setTextAsset(R"({"1": )" + row + "}", &error);
        // Copied on success alone: after a failed fill level_ still holds the row of an earlier
        // call, so test the error before looking at fields.
        if (error.empty()) level_ = *table.getConf("1");
        return error;
    }
    ConfigLevel level_;
};

TEST_F(ConfigBindingTest, MissingFieldsKeepDefaultsAndUnknownNamesAreIgnored) {
    // An unknown field is skipped whatever its kind, here a mixed list. A null, as in tips, counts
    // as missing and leaves the default.
    ASSERT_EQ(FillLevelRow(R"({"level": 4, "invokeId": 9, "noSuchField": [1, "x"], "tips": null})"), "");
    EXPECT_EQ(level_.level, 4);
    EXPECT_EQ(level_.invokeId, 9);
    EXPECT_EQ(level_.lvAward, 0);  // no award on winning it
    EXPECT_EQ(level_.tips, 0);
    EXPECT_EQ(level_.lvProp, 0.f);
    EXPECT_TRUE(level_.data().empty());  // a row keeps no rows of its own
}

TEST_F(ConfigBindingTest, IntegerFieldsTakeWholeNumbersOnly) {
    struct Case {
        const char* value;
        bool reads;
        int32_t expected;
    };
    // The value decides, not its notation: 3.0 reads as 3, while 1e10 is whole but too large.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were merely cut to 32 bits.
    const std::vector<Case> cases = {
        {"7", true, 7},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"2147483648", false, 0},       // beyond 32 bits: refused, never wrapped
        {"-2147483649", false, 0},
        {"18446744073709551615", false, 0},
        {"3.0", true, 3},
        {"3.5", false, 0},
        {"1e10", false, 0},
        {"\"12\"", true, 12},           // decimal text reads as its number
        {"\"12a\"", false, 0},
        {"\"\"", false, 0},
        {"\"99999999999\"", false, 0},
        {"true", false, 0},
        {"[1]", false, 0},
        {"{}", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error = FillLevelRow(std::string(R"({"lvAward": )") + c.value + "}");
        EXPECT_EQ(error.empty(), c.reads) << error;
        if (c.reads) {
            EXPECT_EQ(level_.lvAward, c.expected);
        } else {
            // rfind with position 0 tests how the error begins; the part after "got" differs from
            // case to case.
            EXPECT_EQ(error.rfind("row '1': field 'lvAward': expected a 32-bit integer, got ", 0), 0u) << error;
        }
    }
}

TEST_F(ConfigBindingTest, FloatTextAndListFieldsCheckTheirKinds) {
    ASSERT_EQ(FillLevelRow(R"({"lvProp": 1.25})"), "");
    EXPECT_FLOAT_EQ(level_.lvProp, 1.25f);
    ASSERT_EQ(FillLevelRow(R"({"lvProp": 2})"), "");
    EXPECT_FLOAT_EQ(level_.lvProp, 2.f);
    // 1e40 is a valid double but lies beyond the float range of about 3.4e38, so it is refused
    // instead of becoming infinity.
    EXPECT_NE(FillLevelRow(R"({"lvProp": 1e40})"), "");
    EXPECT_NE(FillLevelRow(R"({"lvProp": "big"})"), "");

    game::ConfigAward awards;
    std::string error;
    // Conversion does not work both ways: decimal text is read into an integer field, but a number
    // is refused for a text field.
    EXPECT_FALSE(awards.setTextAsset(R"({"1": {"name": 5}})", &error));
    EXPECT_EQ(error, "row '1': field 'name': expected a text, got number 5");

    game::ConfigSignin signin;
    EXPECT_FALSE(signin.setTextAsset(R"({"1": {"awardID": 3}})", &error));
    EXPECT_EQ(error, "row '1': field 'awardID': expected a list, got number 3");
    EXPECT_FALSE(signin.setTextAsset(R"({"1": {"awardID": [3, "x"]}})", &error));
    // Positions in the message count from 0, so [1] is the "x".
    EXPECT_EQ(error, "row '1': field 'awardID': [1]: expected a 32-bit integer, got string \"x\"");
    // A null inside a list is an error, unlike a null field, which keeps its default.
    EXPECT_FALSE(signin.setTextAsset(R"({"1": {"weight": [1, null]}})", &error));
    EXPECT_TRUE(signin.data().empty());
}

TEST_F(ConfigBindingTest, AFailedFillKeepsTheEarlierRows) {
    game::ConfigAward awards;
    ASSERT_TRUE(awards.setTextAsset(R"({"1": {"awardId": 1, "num": 5}})"));
    std::string error;
    // Row 2 is good and row 3 is not, yet row 2 must not appear either. New rows therefore have to
    // be read completely before they take the place of the old ones.
    EXPECT_FALSE(awards.setTextAsset(R"({"2": {"awardId": 2}, "3": {"num": "many"}})", &error));
    EXPECT_FALSE(awards.setTextAsset("{broken", &error));
    // For malformed text the JSON parser's own message is passed on, with no row or field in
    // front.
    EXPECT_EQ(error.rfind("[json.exception.parse_error", 0), 0u) << error;
    ASSERT_EQ(awards.data().size(), 1u);
    EXPECT_EQ(awards.getConf("1")->num, 5);
    // A good second fill replaces every row.
    ASSERT_TRUE(awards.setTextAsset(R"({"2": {"awardId": 2}})"));
    EXPECT_EQ(awards.data().size(), 1u);
    EXPECT_FALSE(awards.find("1"));
}

TEST_F(ConfigBindingTest, LayoutRecordsReadNestedListsAndPoints) {
    game::ConfigLevelMap maps;
    // The index is text in movables ("405") but a number in clouds (44), and the kinds are
    // checked. Fields left out of a nested record take defaults just as those of a row do.
    ASSERT_TRUE(maps.setTextAsset(R"({
        "5": {"name": "five", "position": {"x": 1, "z": -2.5},
              "movables": [{"index": "405", "typeID": 17, "eulerAngles": 90, "aType": 1, "aVal": 3,
                            "paths": [{"x": -13.5, "y": 0, "z": -13.5}, {"x": -9.5, "y": 0, "z": -13.5}]},
                           {"index": "12"}],
              "clouds": [{"index": 44, "count": 2}]},
        "6": {"name": "bare"}})"));
    auto five = maps.getConf("5");
    ASSERT_TRUE(five);
    // y is not given in the layout and reads as 0.
    EXPECT_EQ(five->position, glm::vec3(1.f, 0.f, -2.5f));
    ASSERT_EQ(five->movables.size(), 2u);
    const auto& farmer = five->movables[0];
    EXPECT_EQ(farmer.index, "405");
    EXPECT_EQ(farmer.typeID, 17);
    EXPECT_FLOAT_EQ(farmer.eulerAngles, 90.f);
    EXPECT_EQ(farmer.aType, 1);
    EXPECT_EQ(farmer.aVal, 3);
    ASSERT_EQ(farmer.paths.size(), 2u);
    EXPECT_EQ(farmer.paths[1], glm::vec3(-9.5f, 0.f, -13.5f));
    EXPECT_EQ(five->movables[1].aType, 0);  // no cover
    EXPECT_TRUE(five->movables[1].paths.empty());
    ASSERT_EQ(five->clouds.size(), 1u);
    EXPECT_EQ(five->clouds[0].index, 44);
    EXPECT_EQ(five->clouds[0].count, 2);
    // A layout without lists has no geese and no clouds.
    EXPECT_TRUE(maps.getConf("6")->movables.empty());
    EXPECT_TRUE(maps.getConf("6")->clouds.empty());

    std::string error;
    EXPECT_FALSE(maps.setTextAsset(R"({"7": {"movables": [{"index": 405}]}})", &error));
    // The path runs from the outside in: row, list field, position in the list, then the field of
    // that element.
    EXPECT_EQ(error, "row '7': field 'movables': [0]: field 'index': expected a text, got number 405");

    game::ConfigSheepLevelMap fruit;
    // Row 2 has no objs, which gives an empty list and no error.
    ASSERT_TRUE(fruit.setTextAsset(R"({"1": {"row": 30, "objs": [{"index": 3, "objType": 4, "time": 3, "color": 2}]},
                                        "2": {"name": "no pieces"}})"));
    ASSERT_EQ(fruit.getConf("1")->objs.size(), 1u);
    EXPECT_EQ(fruit.getConf("1")->objs[0].objType, 4);
    EXPECT_EQ(fruit.getConf("1")->objs[0].time, 3);
    EXPECT_EQ(fruit.getConf("1")->row, 30);
    EXPECT_TRUE(fruit.getConf("2")->objs.empty());
}

TEST_F(ConfigBindingTest, PublicIsOneRecord) {
    game::ConfigPublic pub;
    // Before the first good fill there is no record, so callers must test the result before using
    // it.
    EXPECT_FALSE(pub.data());
    ASSERT_TRUE(pub.setTextAsset(R"({"levelLoop": [51, 100], "inviteAward": [[1, 1001], [3, 5]],
                                     "challengeScale": [0.8, 1.5], "shadowCheck": 0, "unknown": "x"})"));
    // Held on to so that the end of the test can show that two failed fills did not replace it.
    auto record = pub.data();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelLoop, (std::vector<int32_t>{51, 100}));
    EXPECT_EQ(record->inviteAward, (std::vector<std::vector<int32_t>>{{1, 1001}, {3, 5}}));
    EXPECT_EQ(record->challengeScale, (std::vector<float>{0.8f, 1.5f}));
    EXPECT_EQ(record->fruitMoveNum, 0);
    EXPECT_EQ(record->shadowCheck, 0);
    EXPECT_EQ(pub.levelLoop, std::vector<int32_t>{});  // the table object keeps its own fields at defaults
    std::string error;
    EXPECT_FALSE(pub.setTextAsset(R"({"clothesAward": [[1, "a"]]})", &error));
    // With no rows the path starts at the field, and the two positions are those in the outer and
    // the inner list.
    EXPECT_EQ(error, "field 'clothesAward': [0]: [1]: expected a 32-bit integer, got string \"a\"");
    EXPECT_FALSE(pub.setTextAsset("[1]", &error));
    EXPECT_EQ(pub.data(), record);
}
