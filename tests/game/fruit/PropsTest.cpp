/*
 * Checks the three props of the fruit level and the buttons that spend them. UseProp arms Remove
 * or Eliminate, which then wait for a tap on a goose or a fruit, while Fresh acts at once and
 * leaves nothing armed. A goose taken by Remove stays on the board until its saucer lands, so
 * tests call LandSaucers or let time pass before they expect its cell to be empty. The button
 * tests add stock and the game state, which decide whether a click spends an item, opens the
 * dialog or does nothing.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "engine/ui/graphics/Text.h"
#include "game/fruit/logic/EatModeHelper.h"
#include "game/fruit/props/EatFreshShuffleSystem.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/fruit/ui/EatPropUIItem.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using fruittest::Piece;
using game::EatPropType;

class PropsTest : public fruittest::FruitTest {
  protected:
    // Only taps the goose. The prop has to be armed with UseProp first, or this is an ordinary
    // tap.
    void Remove(game::EatAnimalBase* g) { logic().ClickHitObj(g->gameObject()); }
};

TEST_F(PropsTest, RemoveTakesAsManyGeeseAsTheTableSays) {
    struct Case {
        int fruitMoveNum;
        int removals;
        std::vector<std::string> tips;
    };
    // A table value of 0 still gives one removal. With 3 the tip counts down 3, 2, 1, and the prop
    // stays armed until the last goose is picked.
    for (const Case& c : {Case{0, 1, {"选择1只鹅鹅挪走"}}, Case{1, 1, {"选择1只鹅鹅挪走"}},
                          Case{3, 3, {"选择3只鹅鹅挪走", "选择2只鹅鹅挪走", "选择1只鹅鹅挪走"}}}) {
        SCOPED_TRACE(c.fruitMoveNum);
        SetPublic({{"noOps", 0}, {"fruitMoveNum", c.fruitMoveNum}});
        Board({Goose(5, 5, 0.f), Goose(7, 7, 0.f), Goose(9, 9, 0.f), Goose(11, 11, 0.f), Goose(13, 13, 0.f)});
        Enter();
        std::vector<std::string> tips;
        logic().UseProp(EatPropType::Remove);
        auto tipText = [this] {
            auto* tip = logic().gameUI->movableTip.get();
            return tip->transform().GetChild(1)->gameObject()->GetComponent<engine::ui::Text>()->text();
        };
        // Walks the diagonal (5, 5), (7, 7), (9, 9) and stops when the prop disarms itself. The
        // tip is read before each tap, since the tap changes it.
        for (int x = 5; logic().CurPropType() == EatPropType::Remove; x += 2) {
            tips.push_back(tipText());
            Remove(G(x, x));
        }
        EXPECT_EQ(tips, c.tips);
        // Each pick sends its own saucer, and the geese leave the list only when these land: 5 - 3
        // = 2 remain in the last case.
        EXPECT_EQ(saucers.size(), static_cast<size_t>(c.removals));
        EXPECT_FALSE(logic().gameRoot->maskPlane->activeSelf());
        LandSaucers();
        EXPECT_EQ(logic().Animals().size(), static_cast<size_t>(5 - c.removals));
    }
}

TEST_F(PropsTest, RemoveTakesTheGooseUnderItsCoverAndEveryFruitOfItsColourOnItsLine) {
    // Goose (5, 5) faces right: fruit of its colour at 8 and 20 (behind a goose) go with it; fruit of
    // another colour and fruit off its line stay.
    Board({{5 + 150, 2, 90.f, 1, 0, 1, 3},
           Fruit(8, 5, 1),
           Goose(12, 5, 0.f, 2),
           Fruit(20, 5, 1),
           Fruit(22, 5, 2),
           Fruit(5, 9, 1),
           Goose(25, 25, 0.f, 3)});
    Enter();
    // Gives the shell time to load, so that the goose is really covered when it is tapped.
    Frames(5);
    logic().UseProp(EatPropType::Remove);
    Remove(G(5, 5));
    // The fruit goes at once, but the goose is only marked and keeps its cell until the saucer
    // lands.
    EXPECT_TRUE(G(5, 5)->IsRemove());
    EXPECT_EQ(F(8, 5), nullptr);
    EXPECT_EQ(F(20, 5), nullptr);
    EXPECT_NE(F(22, 5), nullptr);
    EXPECT_NE(F(5, 9), nullptr);
    EXPECT_FALSE(logic().isStuckDead());
    LandSaucers();
    EXPECT_EQ(G(5, 5), nullptr);
    // Two fruits went together, with one sound for the pair.
    EXPECT_EQ(Count(sounds, "eatFruit"), 1);
}

TEST_F(PropsTest, ASaucerThatNeverComesStillCarriesTheGooseOff) {
    Board({Goose(5, 5, 0.f), Goose(9, 9, 0.f)});
    Enter();
    logic().UseProp(EatPropType::Remove);
    Remove(G(5, 5));
    saucers.clear();  // the saucer's template did not load: its callback never runs
    // Without the callback a timeout has to finish the removal, or the goose would keep its cell
    // for good.
    Seconds(2.6f);
    EXPECT_EQ(G(5, 5), nullptr);
    EXPECT_EQ(logic().Animals().size(), 1u);
}

TEST_F(PropsTest, EliminateClearsEveryGroundedFruitOfTheTappedColour) {
    Board({Fruit(3, 3, 1), Fruit(20, 4, 1), Fruit(9, 9, 2), Goose(15, 15, 0.f)});
    Enter();
    logic().ClickHitObj(F(3, 3)->gameObject());  // no prop: nothing
    EXPECT_NE(F(3, 3), nullptr);
    logic().UseProp(EatPropType::Eliminate);
    EXPECT_TRUE(logic().gameRoot->maskPlane->activeSelf());
    EXPECT_FALSE(logic().gameUI->propCon->activeSelf());
    // The wrong target must not use the prop up: it stays armed for the fruit tapped next.
    logic().ClickHitObj(G(15, 15)->gameObject());  // a goose takes no Eliminate
    EXPECT_EQ(logic().CurPropType(), EatPropType::Eliminate);
    logic().ClickHitObj(F(20, 4)->gameObject());
    // The two fruits share no line, so colour alone decides what goes.
    EXPECT_EQ(F(3, 3), nullptr);
    EXPECT_EQ(F(20, 4), nullptr);
    EXPECT_NE(F(9, 9), nullptr);
    EXPECT_EQ(Count(sounds, "eatFruit"), 1);
    EXPECT_EQ(logic().CurPropType(), EatPropType::None);
    EXPECT_TRUE(logic().gameUI->propCon->activeSelf());
}

TEST_F(PropsTest, FreshTurnsFarBlockedGeeseThatCanTurnSafely) {
    // The expected cells are those held before the turn, because a turned goose ends up in another
    // cell.
    struct Case {
        const char* what;
        int refresh;
        std::vector<Piece> board;
        std::vector<int> turned;  // cells of the turned geese before the turn
    };
    // The picks agree with distance from the middle of the board, not with the gap ahead: (2, 27)
    // has its fruit one cell away, yet it goes before (2, 20) with a gap of two. With a limit of
    // 3, the goose at (12, 12), nearest the middle, is left out. In the head-on case (2, 27) is
    // passed over and the turn falls to (2, 20), cell 2 + 600.
    const std::vector<Case> cases = {
        {"nothing but the track ahead: never turned", 3, {Goose(5, 5, 0.f), Goose(20, 20, 90.f)}, {}},
        {"blocked by fruit of its own colour: a candidate",
         1,
         {Goose(5, 5, 0.f, 1), Fruit(5, 8, 1)},
         {5 + 150}},
        {"farthest first, one at a time",
         1,
         {Goose(2, 2, 0.f, 1), Fruit(2, 6, 2), Goose(14, 14, 0.f, 1), Fruit(14, 16, 2)},
         {2 + 60}},
        {"three at most with 3",
         3,
         {Goose(2, 2, 0.f), Fruit(2, 6, 2), Goose(4, 4, 0.f), Fruit(4, 6, 2), Goose(8, 8, 0.f),
          Fruit(8, 12, 2), Goose(12, 12, 0.f), Fruit(12, 13, 2)},
         {2 + 60, 4 + 120, 8 + 240}},
        {"a goose below facing up would meet it head on: skipped",
         1,
         {Goose(2, 27, 0.f), Fruit(2, 28, 2), Goose(2, 20, 0.f)},
         {2 + 600}},
        {"a goose below facing sideways does not stop the turn",
         1,
         {Goose(2, 27, 0.f), Fruit(2, 28, 2), Goose(2, 20, 90.f), Fruit(4, 20, 2)},
         {2 + 810}},
        {"a goose on the bottom line facing up has no cell behind",
         1,
         {Goose(3, 0, 0.f), Fruit(3, 4, 2)},
         {}},
        {"a locked goose is not turned", 1, {{5 + 150, 2, 0.f, 1, 0, 1, 2}, Fruit(5, 8, 2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPublic({{"noOps", 0}, {"fruitRefreshNum", c.refresh}});
        Board(c.board);
        Enter();
        Frames(5);
        // Keeps pointers with the old cells, since a goose that has turned can no longer be looked
        // up by its old position.
        std::vector<std::pair<game::EatAnimalBase*, int>> before;
        for (auto* g : logic().Animals()) before.emplace_back(g, g->PrevPosIndex);
        logic().UseProp(EatPropType::Fresh);
        // Fresh needs no target, so nothing may stay armed after the call.
        EXPECT_EQ(logic().CurPropType(), EatPropType::None);
        Seconds(0.3f);
        std::vector<int> turned;
        for (auto& [g, cell] : before)
            if (g->PrevPosIndex != cell) {
                turned.push_back(cell);
                const auto [dx, dy] = game::EatModeHelper::GetFaceVector(g->faceType);
                // For the goose at (2, 2), cell 62, the new way is down, so it must now hold 62 -
                // 30 = 32. This is why a goose on the bottom line facing up cannot turn.
                EXPECT_EQ(g->PrevPosIndex, cell + dx + 30 * dy);  // one cell back, now facing away
            }
        // The geese are visited in list order, so both sides are sorted and only the set of cells
        // counts.
        std::sort(turned.begin(), turned.end());
        std::vector<int> expected = c.turned;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(turned, expected);
    }
}

TEST_F(PropsTest, FreshClearsTheFruitNoGooseOfItsColourFacesAnyMore) {
    // Goose (5, 5) of colour 1 faces up at its fruit (5, 9) behind another fruit; after the turn nobody of
    // colour 1 faces (5, 9) but goose (5, 12) facing down faces (5, 7)... keep it: (5, 7) is of colour 2.
    Board({Goose(5, 5, 0.f, 1), Fruit(5, 7, 2), Fruit(5, 9, 1), Fruit(5, 10, 1), Goose(8, 10, 270.f, 1)});
    Enter();
    logic().UseProp(EatPropType::Fresh);
    // Checked with no frame in between: the fruit goes within the UseProp call itself.
    EXPECT_EQ(F(5, 9), nullptr);   // nobody of its colour faces it
    EXPECT_NE(F(5, 10), nullptr);  // goose (8, 10) faces it
    EXPECT_NE(F(5, 7), nullptr);   // another colour
    EXPECT_EQ(Count(sounds, "eatFruit"), 1);
}

TEST_F(PropsTest, NoPropIsSpentOrAppliedOnceTheLevelIsOver) {
    Board({Goose(5, 5, 0.f), Fruit(9, 9, 2)});
    Enter();
    // Two of item 11, the stock that the Remove button spends.
    um().AddTypeAward(6, 11, 2);
    auto items = logic().gameUI->propItems;
    ASSERT_EQ(items.size(), 3u);
    game::EatPropUIItem* remove = nullptr;
    for (auto& i : items)
        if (i->propType == EatPropType::Remove) remove = i.get();
    ASSERT_NE(remove, nullptr);
    // The stock came after the level was entered, so the button is set up again before it is
    // clicked.
    remove->Init();
    // A lost level: the click must leave both the stock and the armed prop as they were.
    state().setGameState(2);
    remove->OnClick();
    EXPECT_EQ(um().getItem(11), 2);
    EXPECT_EQ(logic().CurPropType(), EatPropType::None);
    // Back in play the same click costs one item, 2 - 1 = 1, and arms the prop.
    state().setGameState(0);
    remove->OnClick();
    EXPECT_EQ(um().getItem(11), 1);
    EXPECT_EQ(logic().CurPropType(), EatPropType::Remove);
    // The level ends while the prop is armed, so the tap must send no saucer and leave the goose
    // standing.
    state().setGameState(1);
    Remove(G(5, 5));
    EXPECT_TRUE(saucers.empty());
    EXPECT_TRUE(G(5, 5)->IsGround());
}

TEST_F(PropsTest, APropButtonWithoutStockOpensTheDialog) {
    Board({Goose(5, 5, 0.f)});
    Enter();
    // Each button without stock shows its plus sign and opens one dialog, so views holds three
    // entries in button order and the third carries the third button's prop.
    for (auto& i : logic().gameUI->propItems) {
        i->Init();
        EXPECT_FALSE(i->hasNum);
        EXPECT_TRUE(i->imgAdd->activeSelf());
        i->OnClick();
    }
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].name, "SheepPropDialog");
    EXPECT_EQ(std::any_cast<EatPropType>(views[2].param), logic().gameUI->propItems[2]->propType);
}

}  // namespace
