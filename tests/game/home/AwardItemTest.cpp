/*
 * Checks how an award cell turns a record into label text, picture and icon scale. LabelText is
 * tested on its own as a choice by mode and type. The fixture tests build a cell by hand and call
 * setData, which sets label and scale at once, while the picture follows in later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "game/home/AwardItem.h"

using game::AwardData;
using game::AwardItem;

namespace {
AwardData Award(int type, int num, const std::string& name, const std::string& icon = "") {
    AwardData d;
    d.type = type;
    d.num = num;
    d.name = name;
    d.icon = icon;
    return d;
}
}  // namespace

TEST(AwardItemLabel, TextByModeAndType) {
    struct Case {
        int type;
        int mode;
        const char* text;  // nullptr: the mode leaves the label alone
    };
    // Mode 1 shows the count and mode 3 the name. Mode 2 puts a category before the name for types
    // 2, 3 and 4, and for the other types tried it adds the count after the name.
    const std::vector<Case> cases = {
        {1, 1, "x3"},          {2, 1, "x3"},          {2, 2, "动物-灰鹅"},   {3, 2, "拖尾-灰鹅"},
        {4, 2, "装扮-灰鹅"},   {1, 2, "灰鹅x3"},       {6, 2, "灰鹅x3"},      {10, 2, "灰鹅x3"},
        {4, 3, "灰鹅"},        {1, 0, nullptr},       {1, 4, nullptr},
    };
    for (const auto& c : cases) {
        auto text = AwardItem::LabelText(Award(c.type, 3, "灰鹅"), c.mode);
        if (c.text)
            EXPECT_EQ(text, std::optional<std::string>(c.text)) << c.type << "/" << c.mode;
        else
            EXPECT_FALSE(text.has_value()) << c.type << "/" << c.mode;
    }
}

class AwardItemTest : public HomeTest {
protected:
    // Connects the cell's fields by hand in place of a template. The size settings must be in
    // place before setData, which applies them.
    AwardItem* Cell(bool small, float scale) {
        auto* obj = engine::GameObject::Create("cell", Canvas());
        auto* icon = Child<engine::ui::Image>("icon", obj);
        auto* lab = Child<engine::ui::Text>("numLab", obj);
        auto* cell = obj->AddComponent<AwardItem>();
        cell->icon = icon;
        cell->numLab = lab;
        cell->isSmall = small;
        cell->iconScale = scale;
        return cell;
    }
};

TEST_F(AwardItemTest, FillsLabelAndPictureAndScalesSmallCellsByType) {
    PictureRoot({"Assets/Res/animal/2003.png"});
    struct Case {
        int type;
        bool small;
        float scale;
    };
    // The cells all get iconScale 2, so the result shows which rule applied. Small cells ignore it
    // and go by type: 0.7, 0.6 and 1 for types 2, 3 and 4, and 0.5 for types 1 and 22. The last
    // cell is not small and takes the 2.
    for (const auto& c : std::vector<Case>{{2, true, 0.7f}, {3, true, 0.6f}, {4, true, 1.f}, {1, true, 0.5f},
                                           {22, true, 0.5f}, {2, false, 2.f}}) {
        auto* cell = Cell(c.small, 2.f);
        cell->setData(Award(c.type, 5, "灰鹅", "Assets/Res/animal/2003.png"), 1);
        EXPECT_EQ(cell->numLab->text(), "x5");
        EXPECT_FLOAT_EQ(cell->icon->transform().localScale().x, c.scale) << c.type << " " << c.small;
    }
    auto* cell = Cell(false, 1.f);
    cell->setData(Award(2, 1, "灰鹅", "Assets/Res/animal/2003.png"), 3);
    // The frames are for the picture load alone; the loop above reads label and scale without any.
    Frames(2);
    EXPECT_EQ(cell->numLab->text(), "灰鹅");
    EXPECT_EQ(cell->icon->sprite(), "Assets/Res/animal/2003.png");
    EXPECT_TRUE(cell->icon->gameObject()->activeSelf());
}

TEST_F(AwardItemTest, NoRecordChangesNothingAndACellWithoutLabelIsFine) {
    auto* cell = Cell(false, 1.f);
    cell->numLab->setText("keep");
    cell->setData(nullptr, 1);
    EXPECT_EQ(cell->numLab->text(), "keep");
    // The label is optional, so setData has to skip the text when there is none. Getting past the
    // call is the check.
    cell->numLab = nullptr;
    cell->setData(Award(1, 2, "金币", "Assets/Res/award/1.png"), 2);
    SUCCEED();
}
