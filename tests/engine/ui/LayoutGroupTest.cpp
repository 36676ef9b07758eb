#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 300 box whose lower-left corner is at screen (100, 200).
class LayoutGroupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        box = MakeRect("box", canvasObject, Vec2(0.f), Vec2(100.f, 200.f), Vec2(400.f, 300.f), Vec2(0.f));
    }
    std::vector<RectTransform*> Children(int n, Vec2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(MakeRect("c" + std::to_string(i), box->gameObject(), Vec2(0.5f), Vec2(0.f), size));
        return out;
    }
    // Upper-left corner of a child on the screen, measured from the box's upper-left corner (y down).
    Vec2 FromTopLeft(RectTransform* c) {
        Rect r = c->GetScreenRect();
        return {r.x - 100.f, 500.f - r.yMax()};
    }
    RectTransform* box = nullptr;
};

}  // namespace

TEST_F(LayoutGroupTest, HorizontalGroupLinesChildrenUpWithPaddingSpacingAndAlignment) {
    auto kids = Children(3, Vec2(50.f, 40.f));
    auto* g = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->setPadding({10.f, 0.f, 20.f, 0.f});
    g->setSpacing(5.f);
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(10.f, 20.f));
    EXPECT_EQ(FromTopLeft(kids[1]), Vec2(65.f, 20.f));
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(120.f, 20.f));

    // Middle-centre: the row (160 wide) sits in the middle of the 390 x 280 inside.
    g->setChildAlignment(TextAnchor::MiddleCenter);
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(10.f + (390.f - 160.f) / 2.f, 20.f + (280.f - 40.f) / 2.f));
    // An inactive child leaves no gap.
    kids[1]->gameObject()->SetActive(false);
    EXPECT_EQ(FromTopLeft(kids[2]).x, FromTopLeft(kids[0]).x + 55.f);
}

TEST_F(LayoutGroupTest, HorizontalGroupExpandsAndControlsSizes) {
    auto kids = Children(2, Vec2(50.f, 40.f));
    auto* g = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->setChildForceExpandWidth(true);
    // Free space goes to the slots; children keep their size at the slot's start.
    EXPECT_EQ(FromTopLeft(kids[1]).x, 200.f);
    EXPECT_EQ(kids[1]->rect().width, 50.f);
    g->setChildControlWidth(true);
    g->setChildControlHeight(true);
    g->setChildForceExpandHeight(true);
    EXPECT_EQ(kids[0]->rect().width, 200.f);
    EXPECT_EQ(kids[0]->rect().height, 300.f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTop) {
    auto kids = Children(3, Vec2(80.f, 30.f));
    auto* g = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->setSpacing(10.f);
    g->setChildAlignment(TextAnchor::UpperRight);
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(320.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(320.f, 80.f));
    // Sibling order is layout order.
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(320.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(320.f, 40.f));
}

TEST_F(LayoutGroupTest, GridFillsRowsThenColumnsFromTheStartCorner) {
    auto kids = Children(5, Vec2(10.f, 10.f));
    auto* g = box->gameObject()->AddComponent<GridLayoutGroup>();
    g->setCellSize(Vec2(100.f, 50.f));
    g->setSpacing(Vec2(20.f, 10.f));
    // 400 wide: three cells of 100 with 20 between fit.
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(0.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(240.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[3]), Vec2(0.f, 60.f));
    EXPECT_EQ(kids[4]->rect().size(), Vec2(100.f, 50.f));

    g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(2);
    g->setStartCorner(GridLayoutGroup::Corner::UpperRight);
    // Two columns; the first cell in the right one.
    EXPECT_EQ(FromTopLeft(kids[0]), Vec2(120.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[1]), Vec2(0.f, 0.f));
    EXPECT_EQ(FromTopLeft(kids[4]), Vec2(120.f, 120.f));

    g->setStartAxis(GridLayoutGroup::Axis::Vertical);
    g->setStartCorner(GridLayoutGroup::Corner::UpperLeft);
    g->setConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    g->setConstraintCount(2);
    EXPECT_EQ(FromTopLeft(kids[1]), Vec2(0.f, 60.f));
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(120.f, 0.f));
}

TEST_F(LayoutGroupTest, GridWithCellsOfNoSizeDoesNotDivideByZero) {
    auto kids = Children(3, Vec2(10.f, 10.f));
    auto* g = box->gameObject()->AddComponent<GridLayoutGroup>();
    g->setCellSize(Vec2(0.f));
    g->setConstraintCount(0);
    EXPECT_EQ(g->constraintCount(), 1);
    EXPECT_EQ(FromTopLeft(kids[2]), Vec2(0.f, 0.f));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithItsRows) {
    auto* content = MakeRect("content", box->gameObject(), Vec2(0.f, 1.f), Vec2(0.f), Vec2(400.f, 0.f), Vec2(0.f, 1.f));
    auto* g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->setSpacing(10.f);
    g->setPadding({0.f, 0.f, 5.f, 5.f});
    content->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) MakeRect("row", content->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(400.f, 100.f));
    EXPECT_EQ(content->rect().height, 5.f + 4 * 100.f + 3 * 10.f + 5.f);
    EXPECT_EQ(content->GetScreenRect().yMax(), 500.f);
}
