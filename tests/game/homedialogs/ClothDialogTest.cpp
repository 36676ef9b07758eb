/*
 * Runs the dress-up dialog against a prepared player record and compares three things: the outfit
 * being tried on (curClothes), the stored outfit, and the panels and marks on screen. Player loads
 * the record before the dialog opens; a click on a slot then fills the list, and Choose clicks a
 * cell in it. Choices change curClothes only, while the keep button writes the outfit to storage,
 * so the tests read both sides.
 */
#include <gtest/gtest.h>

#include "HomeDialogFixture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/home/cloth/ClothDialog.h"
#include "game/home/cloth/ClothPartPos.h"
#include "game/home/cloth/ClothPropItem.h"

namespace homedialogs {
namespace {

using game::ClothDialog;
using Outfit = std::array<int32_t, 6>;
// The default piece of each of the six parts, with the hat at index 0. Taking everything off must
// lead back to this outfit.
const Outfit kBasic = {101, 201, 301, 401, 501, 601};

class ClothTest : public HomeDialogTest {
  protected:
    ClothDialog* OpenCloth() { return OpenView<ClothDialog>("ClothDialog"); }
    static std::string Slot(const char* name) { return std::string("bg/slotsPanel/partCon/") + name; }
    // The shown list cell of an id.
    static game::ClothPropItem* Cell(ClothDialog* d, int32_t id) {
        // Null and hidden cells are passed over, so an id that is not on view gives nullptr.
        for (auto& c : d->propItems)
            if (c && c->gameObject()->activeSelf() && c->PartId == id) return c.get();
        return nullptr;
    }
    // The ASSERT leaves this helper but not the calling test, which goes on after the failure is
    // recorded.
    void Choose(ClothDialog* d, int32_t id) {
        auto* cell = Cell(d, id);
        ASSERT_NE(cell, nullptr) << id;
        Click(cell->gameObject(), "");
    }
    static float Y(ClothDialog* d, const std::string& path) {
        return Find(d->gameObject(), path)->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
    }
    // Eleven decorations at one each, plus 2001 and 3001. The collected label reads 11, so those
    // two and the default pieces are not counted. The set holds the four pieces of suit 1 (103,
    // 203, 303, 403) and of suit 2 (104, 204, 304, 404).
    Json kOwnAll() {
        Json items = {{"2001", 1}, {"3001", 1}};
        for (int id : {102, 103, 104, 203, 204, 303, 304, 403, 404, 502, 602}) items[std::to_string(id)] = 1;
        return items;
    }
};

// The open list sits half the canvas height down (1334 gives -667) and the closed one 580 lower,
// at -1247. A canvas 100 taller therefore moves the closed list by 50, to -1297.
TEST(ClothPanels, SlideToTheirPlacesForTheCanvasHeight) {
    EXPECT_FLOAT_EQ(ClothDialog::PanelsAt(true, 1334).list, -667.f);
    EXPECT_FLOAT_EQ(ClothDialog::PanelsAt(true, 1434).slots, 0.f);
    EXPECT_FLOAT_EQ(ClothDialog::PanelsAt(false, 1334).list, -1247.f);
    EXPECT_FLOAT_EQ(ClothDialog::PanelsAt(false, 1434).list, -1297.f);
    EXPECT_FLOAT_EQ(ClothDialog::PanelsAt(false, 1434).slots, -80.f);
}

TEST_F(ClothTest, OpeningShowsTheWornOutfitSavedWithTheListAway) {
    Player({{"level", 9}, {"item", kOwnAll()}, {"clothes", {103, 201, 301, 401, 501, 601}}});
    auto* d = OpenCloth();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextAt(d->gameObject(), "bg/collectLab"), "已收集的装扮数量：11");
    EXPECT_EQ(d->curClothes, (Outfit{103, 201, 301, 401, 501, 601}));
    EXPECT_TRUE(d->IsSaved());
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/stateCon/saved"));
    EXPECT_FALSE(ShownAt(d->gameObject(), "bg/stateCon/btnKeep"));
    EXPECT_FLOAT_EQ(Y(d, "bg/listPanel"), -1247.f);
    EXPECT_FLOAT_EQ(Y(d, "bg/slotsPanel"), -80.f);
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/pictureBtn"));
    // Only the hat differs from the defaults here, so it shows its icon while the cloth slot shows
    // flagImage.
    EXPECT_TRUE(ShownAt(d->gameObject(), Slot("hat") + "/icon"));
    EXPECT_TRUE(ShownAt(d->gameObject(), Slot("cloth") + "/flagImage"));
}

TEST_F(ClothTest, ChoosingAPieceThenTheWornOneBringsBackTheSavedLook) {
    Player({{"level", 9}, {"item", kOwnAll()}});
    auto* d = OpenCloth();
    Click(d->gameObject(), Slot("hat"));
    // The list slides into place, so its position is read after these frames.
    Frames(20);
    EXPECT_FLOAT_EQ(Y(d, "bg/listPanel"), -667.f);
    EXPECT_FALSE(ShownAt(d->gameObject(), "bg/pictureBtn"));
    // The hat slot lists its basic row and the owned hats, in table order.
    std::vector<int32_t> ids;
    for (auto& c : d->propItems) ids.push_back(c->PartId);
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 102, 103, 104}));
    Choose(d, 102);
    EXPECT_EQ(d->curClothes[0], 102);
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/stateCon/btnKeep"));
    EXPECT_TRUE(Cell(d, 102)->isSelect());
    // Saved means equal to the stored outfit, not untouched: 102 made a difference and going back
    // to 101 removes it, without a click on the keep button.
    Choose(d, 101);
    EXPECT_TRUE(d->IsSaved());
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/stateCon/saved"));
    Click(d->gameObject(), "bg/listPanel/btnCloseList");
    Frames(20);
    EXPECT_EQ(d->curPart.get(), nullptr);
    EXPECT_FLOAT_EQ(Y(d, "bg/listPanel"), -1247.f);
}

TEST_F(ClothTest, ChangeSuitPutsTheSuitOnOverTheDefaultsAndNoneTakesItOff) {
    struct Case {
        const char* name;
        Outfit start;
        std::vector<int32_t> suits;  // chosen in order
        Outfit after;
    };
    // Putting a suit on fills the first four parts and returns the last two to 501 and 601. Taking
    // it off returns only the first four, so 502 and 602 survive in the third case, where the worn
    // suit is recognised from the stored outfit alone. With no suit worn, 0 leaves even a single
    // 102 in place.
    const Case cases[] = {
        {"a suit resets the other parts",
         {102, 201, 301, 401, 502, 602},
         {1},
         {103, 203, 303, 403, 501, 601}},
        {"none with no suit worn changes nothing",
         {102, 201, 301, 401, 502, 601},
         {0},
         {102, 201, 301, 401, 502, 601}},
        {"none takes the worn suit off", {103, 203, 303, 403, 502, 602}, {0}, {101, 201, 301, 401, 502, 602}},
        {"one suit after another", {101, 201, 301, 401, 501, 601}, {1, 2}, {104, 204, 304, 404, 501, 601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player({{"level", 9}, {"item", kOwnAll()}, {"clothes", c.start}});
        auto* d = OpenCloth();
        for (int32_t suit : c.suits) d->ChangeSuit(suit);
        EXPECT_EQ(d->curClothes, c.after);
        // The dialog goes away before the next case, because Player replaces the DataManager and
        // UserModel instances.
        d->hide();
        Frames(2);
    }
}

TEST_F(ClothTest, TheSuitListStartsWithNoneAndListsOwnedSuits) {
    Player({{"level", 9}, {"item", kOwnAll()}});
    auto* d = OpenCloth();
    Click(d->gameObject(), Slot("suit"));
    std::vector<int32_t> ids;
    for (auto& c : d->propItems) ids.push_back(c->PartId);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(TextAt(Cell(d, 0)->gameObject(), "nameLab"), "无");
    // The none row has no suit picture of its own and borrows that of the default hat, 101.
    EXPECT_EQ(Cell(d, 0)->iconImage->sprite(), "Assets/Res/clothes/101.png");
    Choose(d, 2);
    EXPECT_EQ(d->curClothes[0], 104);
    EXPECT_EQ(d->suitPart->partId, 2);
}

TEST_F(ClothTest, TakeOffAllSaysSoWhenNothingIsWornAndKeepStoresTheOutfit) {
    Player({{"level", 9}, {"item", kOwnAll()}});
    auto* d = OpenCloth();
    Click(d->gameObject(), "bg/stateCon/btnUnload");
    EXPECT_TRUE(Toasted("无可卸下的装扮"));

    // Listening starts before the click on keep, so the counter sees that event.
    int& kept = Listen(game::EventCode::keepClothes);
    Click(d->gameObject(), Slot("suit"));
    Choose(d, 1);
    Click(d->gameObject(), "bg/stateCon/btnKeep");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(Stored("clothes"), Json({103, 203, 303, 403, 501, 601}));
    EXPECT_EQ(um().GetDayTaskNum(game::DayTaskType::changeClothes), 1);
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/stateCon/saved"));

    // The suit is now the stored outfit, so taking it off is an unsaved change: curClothes goes
    // back to the defaults and the keep button returns.
    Click(d->gameObject(), "bg/stateCon/btnUnload");
    EXPECT_EQ(d->curClothes, kBasic);
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/stateCon/btnKeep"));
    d->hide();  // left without keeping: the stored outfit stays
    Frames(2);
    EXPECT_EQ(Stored("clothes"), Json({103, 203, 303, 403, 501, 601}));
}

TEST_F(ClothTest, NewMarksShowAsRedDotsAndAChoiceClearsThemForGood) {
    Player({{"level", 9}, {"item", kOwnAll()}});
    // The mark is set before the dialog opens. It has to show on the slot of its part alone, hence
    // the check that the cloth slot has no dot.
    game::DataManager::Instance().UpdateNewClothes(102, 0);
    auto* d = OpenCloth();
    EXPECT_TRUE(ShownAt(d->gameObject(), Slot("hat") + "/redImg"));
    EXPECT_FALSE(ShownAt(d->gameObject(), Slot("cloth") + "/redImg"));
    Click(d->gameObject(), Slot("hat"));
    EXPECT_TRUE(Cell(d, 102)->isNew());
    Choose(d, 102);
    // One choice clears the mark in three places: the cell, the dot on the slot and the stored
    // list of new pieces.
    EXPECT_FALSE(Cell(d, 102)->isNew());
    EXPECT_FALSE(ShownAt(d->gameObject(), Slot("hat") + "/redImg"));
    EXPECT_TRUE(game::DataManager::Instance().GetData<std::vector<int32_t>>("newClothes", {1}).empty());
}

}  // namespace
}  // namespace homedialogs
