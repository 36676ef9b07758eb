/*
 * Pins the texts and small decisions that GameHelper derives from plain values: short number
 * forms, coloured task lines, hints on how a part is obtained, type checks and the rank tier.
 * Apart from the rank tests these need neither fixture nor tables. Texts are compared character by
 * character, so wording, colour codes and rounding all count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperFixture.h"
#include "game/foundation/helper/GameHelper.h"

using game::GameHelper;

TEST(FormatNumber, ShortTextsByMagnitude) {
    struct Case {
        int32_t number;
        const char* text;
    };
    // The unit is chosen before rounding, and decimals drop from two to one to none as the number
    // grows within its unit. So 9999 is 9.999 thousand and reads 10.00K, while 999999 reads 1000K
    // and not 1.00M. Negative numbers are written in full.
    const std::vector<Case> cases = {
        {0, "0"},          {999, "999"},        {1000, "1.00K"},    {1234, "1.23K"},   {9999, "10.00K"},
        {10000, "10.0K"},  {99999, "100.0K"},   {100000, "100K"},   {999999, "1000K"}, {1000000, "1.00M"},
        {12345678, "12.3M"}, {123456789, "123M"}, {2147483647, "2147M"}, {-5, "-5"},   {-123456, "-123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameHelper::FormatNumber(c.number), c.text) << c.number;
}

TEST(DayTaskDesc, ColouredTemplateWithTheNumber) {
    struct Case {
        int kind;
        int num;
        int state;
        const char* text;
    };
    // States 1 and 2 have their own outer colour, and the other values tried (0, 7, -1) share a
    // third. Kinds 0 and 10 have no template but still give the outer tag, with nothing inside.
    const std::vector<Case> cases = {
        {1, 5, 2, "<color=#7B52AE>今日通过<color=#F55549>5</color>次关卡</color>"},
        {1, 5, 1, "<color=#A25E0F>今日通过<color=#F55549>5</color>次关卡</color>"},
        {2, 3, 0, "<color=#156AA8>今日观看<color=#F55549>3</color>个视频</color>"},
        {3, 30, 7, "<color=#156AA8>挪出<color=#F55549>30</color>只鹅鹅</color>"},
        {6, 10, -1, "<color=#156AA8>今日累积在线<color=#F55549>10</color>分钟</color>"},
        {9, 1, 2, "<color=#7B52AE>更换<color=#F55549>1</color>次装扮</color>"},
        {0, 4, 0, "<color=#156AA8></color>"},
        {10, 4, 1, "<color=#A25E0F></color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameHelper::GetDayTaskDesc(c.kind, c.num, c.state), c.text) << c.kind;
}

TEST(DayTaskDesc, TypeNamesAndEveryTemplate) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"通关", "今日通过X次关卡"},
        {"观看视频", "今日观看X个视频"},
        {"挪出鹅鹅", "挪出X只鹅鹅"},
        {"发帖", "游戏圈发表X个帖子"},
        {"点赞", "游戏圈点赞X个帖子"},
        {"在线", "今日累积在线X分钟"},
        {"动物关卡", "使用除大白鹅外的动物通过X次关卡"},
        {"拖尾关卡", "使用除水流外的拖尾通过X次关卡"},
        {"装扮", "更换X次装扮"},
    };
    // Row i belongs to kind i + 1. X marks the place of the number, and each row must hold one:
    // without it find returns npos and replace throws.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int kind = static_cast<int>(i) + 1;
        EXPECT_EQ(GameHelper::GetDayTaskTypeName(kind), rows[i].first);
        std::string expected = std::string("<color=#156AA8>") + rows[i].second + "</color>";
        expected.replace(expected.find('X'), 1, "<color=#F55549>7</color>");
        EXPECT_EQ(GameHelper::GetDayTaskDesc(kind, 7, 0), expected) << kind;
    }
    EXPECT_EQ(GameHelper::GetDayTaskTypeName(0), "");
    EXPECT_EQ(GameHelper::GetDayTaskTypeName(10), "");
}

TEST(PartAccessDesc, TextByKind) {
    struct Case {
        std::vector<int32_t> access;
        const char* text;
    };
    // The first entry is the kind and the second its value. Kinds 1 and 2 show one less than the
    // value: 31 reads as 30 levels and 3 as day 2. Kinds 3 to 7 have a fixed text.
    const std::vector<Case> cases = {
        {{1, 31}, "通关30关获得"}, {{2, 3}, "签到第2天获得"}, {{3, 0}, "完成任务开随机宝箱"},
        {{4, 0}, "邀请好友奖励"},  {{5, 0}, "收集装扮进度奖励"}, {{6, 0}, "收集套装奖励"},
        {{7, 0}, "通关每日挑战"}, {{8, 1}, ""},                 {{0, 1}, ""},
        {{}, ""},
        // A kind that needs its value says nothing without it.
        {{1}, ""}, {{3}, "完成任务开随机宝箱"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameHelper::GetPartAccessDesc(c.access), c.text);
}

TEST(SmallPredicates, PropsSlotsAndApprox) {
    using game::AwardType;
    for (int t : {6, 7, 8}) EXPECT_TRUE(GameHelper::isPropAward(t)) << t;
    for (int t : {0, 1, 2, 3, 4, 5, 9, 10, 20, 22, 23}) EXPECT_FALSE(GameHelper::isPropAward(t)) << t;
    for (int tp : {1, 2, 3, 4}) EXPECT_TRUE(GameHelper::IsClothNullBasicType(tp)) << tp;
    for (int tp : {0, 5, 6, 10, -1}) EXPECT_FALSE(GameHelper::IsClothNullBasicType(tp)) << tp;
    // Float subtraction need not give exactly 0.05, so the limit gets a little slack. Equal values
    // pass even with a tolerance of 0.
    EXPECT_TRUE(GameHelper::IsApprox(1.f, 1.05f, 0.05f + 1e-6f));
    EXPECT_TRUE(GameHelper::IsApprox(-2.f, -2.f, 0.f));
    EXPECT_FALSE(GameHelper::IsApprox(1.f, 1.2f, 0.1f));
}

class RankTierTest : public HelperTest {};

TEST_F(RankTierTest, LastMatchInTableOrderWins) {
    LoadTables();
    // Rows in table order: ID 1 from level 1, ID 3 from 50, ID 2 from 20.
    struct Case {
        int32_t level;
        int32_t tier;
    };
    // The search does not stop at the first match or pick the highest level. Level 60 satisfies
    // all three rows and gets tier 2, because ID 2 stands last, although ID 3 asks for more.
    // Levels below the first row still give tier 1.
    for (const auto& c : std::vector<Case>{{60, 2}, {50, 2}, {49, 2}, {20, 2}, {19, 1}, {1, 1}, {0, 1}, {-3, 1}})
        EXPECT_EQ(GameHelper::getDuan(c.level), c.tier) << c.level;
}

TEST_F(RankTierTest, EmptyTableGivesTierOne) {
    EXPECT_EQ(GameHelper::getDuan(100), 1);
}
