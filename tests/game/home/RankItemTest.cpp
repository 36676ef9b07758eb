/*
 * Checks how one leaderboard row shows its rank, its owner, its level and its pictures. Row
 * assembles a component with all its parts, and the tests call its setters and read labels,
 * sprites and visibility. Sprites come from a temporary asset root that holds just the named
 * files, and a few frames must pass before they are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/ui/graphics/UiMaterial.h"
#include "game/home/RankItem.h"

using game::RankItem;

class RankItemTest : public HomeTest {
protected:
    // The object is active from the start, so the component exists before its parts are assigned.
    // Call the setters only on the finished row.
    RankItem* Row() {
        auto* obj = engine::GameObject::Create("row", Canvas());
        auto* row = obj->AddComponent<RankItem>();
        row->greenDi = engine::GameObject::Create("greenDi", obj);
        row->rankLab = Child<engine::ui::Text>("rankLab", obj);
        row->nameLab = Child<engine::ui::Text>("nameLab", obj);
        row->levelLab = Child<engine::ui::Text>("levelLab", obj);
        row->rankIcon = Child<engine::ui::Image>("rankIcon", obj);
        row->headIcon = Child<engine::ui::Image>("headIcon", obj);
        row->duanIcon = Child<engine::ui::Image>("duanIcon", obj);
        // The tests compare these materials as shared pointers, so the row must hand on the same
        // object and not a copy.
        row->otherColor = std::make_shared<engine::ui::UiMaterial>("other");
        row->meColor = std::make_shared<engine::ui::UiMaterial>("me");
        return row;
    }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(RankItemTest, MedalsLabelsAndTheHundredPlus) {
    PictureRoot({"Assets/Res/rankNum/1.png", "Assets/Res/rankNum/2.png", "Assets/Res/rankNum/3.png"});
    struct Case {
        int rank;
        bool medal;
        const char* label;
    };
    // The cases sit on both sides of each limit: 3 is the last medal and 4 the first plain number,
    // 100 is written out and 101 becomes 100+.
    for (const auto& c : std::vector<Case>{{1, true, "1"}, {2, true, "2"}, {3, true, "3"}, {4, false, "4"},
                                           {100, false, "100"}, {101, false, "100+"}, {10000, false, "100+"}}) {
        // A new row for each rank, so no medal or label is left from the case before.
        RankItem* row = Row();
        row->setRank(c.rank);
        Frames(2);
        EXPECT_EQ(Shown(row->rankLab.get()), !c.medal) << c.rank;
        EXPECT_EQ(Shown(row->rankIcon.get()), c.medal) << c.rank;
        // The label is filled in even when a medal hides it: rank 1 still reads "1".
        EXPECT_EQ(row->rankLab->text(), c.label) << c.rank;
        if (c.medal) {
            EXPECT_EQ(row->rankIcon->sprite(), "Assets/Res/rankNum/" + std::to_string(c.rank) + ".png");
        }
    }
}

TEST_F(RankItemTest, OwnRowTakesItsMaterialAndHighlight) {
    RankItem* row = Row();
    row->setMe(true);
    EXPECT_TRUE(row->isMe);
    EXPECT_EQ(row->nameLab->fontSharedMaterial(), row->meColor);
    EXPECT_EQ(row->levelLab->fontSharedMaterial(), row->meColor);
    EXPECT_TRUE(row->greenDi->activeSelf());
    row->setMe(false);
    EXPECT_EQ(row->nameLab->fontSharedMaterial(), row->otherColor);
    EXPECT_FALSE(row->greenDi->activeSelf());
    // setMe has to skip the missing highlight and still change the materials.
    row->greenDi = nullptr;  // a row without the highlight
    row->setMe(true);
    EXPECT_EQ(row->levelLab->fontSharedMaterial(), row->meColor);
}

TEST_F(RankItemTest, LevelTextAndTierPicture) {
    // Only tier picture 2 exists here, so level 35 must choose exactly that one.
    PictureRoot({"Assets/Res/rankDuan/2.png", "Assets/Res/head/1000.png"});
    RankItem* row = Row();
    row->setNum(35);
    row->setHead("");
    Frames(2);
    EXPECT_EQ(row->levelLab->text(), "35关");
    EXPECT_EQ(row->duanIcon->sprite(), "Assets/Res/rankDuan/2.png");
    EXPECT_EQ(row->headIcon->sprite(), "Assets/Res/head/1000.png");
    row->LoadAvatar("");
    // No frame runs after LoadAvatar, so the icon has to be hidden within the call.
    EXPECT_FALSE(Shown(row->headIcon.get()));
}
