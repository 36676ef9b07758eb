#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

}  // namespace

TEST_F(UiTest, CanvasScalesToReferenceHeightAndWidthFollowsScreen) {
    struct Case {
        int w, h;
        float scale, canvasWidth;
    };
    for (Case c : {Case{750, 1334, 1.f, 750.f}, Case{1080, 1920, 1920.f / 1334.f, 1080.f * 1334.f / 1920.f},
                   Case{375, 667, 0.5f, 750.f}}) {
        SCOPED_TRACE(c.w);
        Screen::SetSize(c.w, c.h);
        auto* rt = canvasObject->GetComponent<RectTransform>();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(rt->rect().height, 1334.f, 0.01f);
        EXPECT_NEAR(rt->rect().width, c.canvasWidth, 0.01f);
        ExpectRect(rt->GetScreenRect(), 0, 0, static_cast<float>(c.w), static_cast<float>(c.h));
    }
}

TEST_F(UiTest, AnchorsAndPivotPlaceElementsAtTwoScreenSizes) {
    // A top-right badge, a bottom bar stretched across, and a centred panel with a lower-left pivot.
    auto* badge = MakeRect("badge", canvasObject, Vec2(1.f, 1.f), Vec2(-20.f, -30.f), Vec2(100.f, 60.f), Vec2(1.f, 1.f));
    auto* bar = MakeRect("bar", canvasObject, Vec2(0.f), Vec2(0.f, 0.f), Vec2(-40.f, 120.f), Vec2(0.5f, 0.f));
    bar->setAnchorMax(Vec2(1.f, 0.f));
    bar->setAnchoredPosition(Vec2(0.f, 10.f));
    auto* panel = MakeRect("panel", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(200.f, 100.f), Vec2(0.f, 0.f));

    // Reference screen: one unit per pixel.
    ExpectRect(badge->GetScreenRect(), 750 - 20 - 100, 1334 - 30 - 60, 100, 60);
    ExpectRect(bar->GetScreenRect(), 20, 10, 710, 120);
    ExpectRect(panel->GetScreenRect(), 375, 667, 200, 100);

    // A wider phone: scale 1920/1334, canvas width 1080/scale; corners keep their distance in canvas units.
    Screen::SetSize(1080, 1920);
    const float s = 1920.f / 1334.f;
    ExpectRect(badge->GetScreenRect(), 1080 - (20 + 100) * s, 1920 - (30 + 60) * s, 100 * s, 60 * s);
    ExpectRect(bar->GetScreenRect(), 20 * s, 10 * s, 1080 - 40 * s, 120 * s);
    ExpectRect(panel->GetScreenRect(), 540, 960, 200 * s, 100 * s);
    EXPECT_EQ(badge->anchoredPosition(), Vec2(-20.f, -30.f));
}

TEST_F(UiTest, AnchoredPositionAndTransformStayInStep) {
    auto* rt = MakeRect("item", canvasObject, Vec2(0.f, 1.f), Vec2(50.f, -50.f), Vec2(100.f, 100.f));
    // Setting the anchored position moves the transform at once.
    rt->setAnchoredPosition(Vec2(200.f, -300.f));
    EXPECT_NEAR(rt->transform().position().x, 200.f, 0.01f);
    EXPECT_NEAR(rt->transform().position().y, 1334.f - 300.f, 0.01f);
    // Moving the transform (as a tween does) moves the anchored position.
    Vec3 lp = rt->transform().localPosition();
    rt->transform().setLocalPosition(lp + Vec3(10.f, 5.f, 0.f));
    EXPECT_NEAR(rt->anchoredPosition().x, 210.f, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition().y, -295.f, 0.01f);
    EXPECT_NEAR(rt->GetScreenRect().center().x, 210.f, 0.01f);
    // And the moved position is kept when the screen changes.
    Screen::SetSize(1080, 1920);
    EXPECT_NEAR(rt->anchoredPosition().x, 210.f, 0.01f);
    const float s = 1920.f / 1334.f;
    EXPECT_NEAR(rt->GetScreenRect().center().y, 1920.f - 295.f * s, 0.05f);
}

// A hidden piece of a template that code places before it is first laid out (a pointer put over a board
// point, then shown) stays where it was put; an unmoved one takes the template's anchored position.
TEST_F(UiTest, ATemplateRectMovedBeforeItsFirstLayoutKeepsTheMove) {
    auto* holder = GameObject::Create("holder", canvasObject);
    holder->SetActive(false);
    const Json fields = Json::parse(
        R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [40, 40], "anchoredPosition": [30, 20]})");
    auto read = [&](const std::string& name) {
        auto* o = GameObject::Create(name, holder);
        auto* rt = o->AddComponent<RectTransform>();
        rt->ReadFields(FieldReader(fields, nullptr));
        return rt;
    };
    RectTransform* moved = read("moved");
    RectTransform* kept = read("kept");
    moved->transform().setLocalPosition(Vec3(-100.f, 50.f, 0.f));
    holder->SetActive(true);
    EXPECT_NEAR(moved->GetScreenRect().center().x, 375.f - 100.f, 0.01f);
    EXPECT_NEAR(moved->GetScreenRect().center().y, 667.f + 50.f, 0.01f);
    EXPECT_EQ(moved->anchoredPosition(), Vec2(-100.f, 50.f));
    EXPECT_NEAR(kept->GetScreenRect().center().x, 375.f + 30.f, 0.01f);
    EXPECT_NEAR(kept->GetScreenRect().center().y, 667.f + 20.f, 0.01f);
}

TEST_F(UiTest, SizeDeltaAndOffsetsOfAStretchedRect) {
    auto* rt = MakeRect("full", canvasObject, Vec2(0.f), Vec2(0.f), Vec2(0.f));
    rt->setAnchorMax(Vec2(1.f));
    rt->setOffsetMin(Vec2(10.f, 20.f));
    rt->setOffsetMax(Vec2(-30.f, -40.f));
    ExpectRect(rt->GetScreenRect(), 10, 20, 750 - 40, 1334 - 60);
    EXPECT_NEAR(rt->sizeDelta().x, -40.f, 0.01f);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.f);
    EXPECT_NEAR(rt->rect().width, 300.f, 0.01f);
}

TEST_F(UiTest, PlainContainersSpanTheirParent) {
    // "Canvas/ui/view" made as plain objects: a full-stretch child of the view fills the screen.
    auto* ui = GameObject::Create("ui", canvasObject);
    auto* view = GameObject::Create("view", ui);
    auto* full = MakeRect("dialog", view, Vec2(0.f), Vec2(0.f), Vec2(0.f));
    full->setAnchorMax(Vec2(1.f));
    ExpectRect(full->GetScreenRect(), 0, 0, 750, 1334);
    auto* corner = MakeRect("corner", view, Vec2(1.f, 0.f), Vec2(-10.f, 10.f), Vec2(20.f, 20.f), Vec2(1.f, 0.f));
    ExpectRect(corner->GetScreenRect(), 720, 10, 20, 20);
}

TEST_F(UiTest, ScaledAndRotatedParentsCarryTheirChildren) {
    auto* parent = MakeRect("parent", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(200.f, 200.f));
    parent->transform().setLocalScale(Vec3(2.f, 2.f, 1.f));
    auto* child = MakeRect("child", parent->gameObject(), Vec2(1.f, 1.f), Vec2(0.f), Vec2(10.f, 10.f), Vec2(1.f, 1.f));
    // The child's upper-right corner is the parent's: 375 + 100 * 2.
    ExpectRect(child->GetScreenRect(), 575 - 20, 867 - 20, 20, 20);

    parent->transform().setLocalEulerAngles(Vec3(0.f, 0.f, 90.f));
    auto corners = child->GetWorldCorners();
    // Turned a quarter to the left about the parent's centre: the upper-right corner goes to the upper left.
    EXPECT_NEAR(corners[2].x, 375.f - 200.f, 0.05f);
    EXPECT_NEAR(corners[2].y, 667.f + 200.f, 0.05f);
    EXPECT_TRUE(child->RectangleContainsScreenPoint(Vec2(180.f, 860.f)));
    EXPECT_FALSE(child->RectangleContainsScreenPoint(Vec2(570.f, 860.f)));
}

TEST_F(UiTest, RectInAnotherSpaceAndScreenConversions) {
    auto* a = MakeRect("a", canvasObject, Vec2(0.5f), Vec2(100.f, 50.f), Vec2(40.f, 20.f));
    auto* b = MakeRect("b", canvasObject, Vec2(0.5f), Vec2(-100.f, 0.f), Vec2(10.f, 10.f));
    b->transform().setLocalScale(Vec3(0.5f, 0.5f, 1.f));
    Rect r = a->RectInSpaceOf(*b);
    // a spans x 80..120, y 40..60 relative to the centre; b sits at x -100 at half scale.
    ExpectRect(r, (80.f + 100.f) * 2.f, 40.f * 2.f, 80.f, 40.f);

    Vec2 local;
    ASSERT_TRUE(a->ScreenPointToLocalPointInRectangle(Vec2(375.f + 110.f, 667.f + 45.f), nullptr, local));
    EXPECT_NEAR(local.x, 10.f, 0.01f);
    EXPECT_NEAR(local.y, -5.f, 0.01f);
    Vec3 world;
    ASSERT_TRUE(a->ScreenPointToWorldPointInRectangle(Vec2(10.f, 20.f), canvas->worldCamera(), world));
    EXPECT_NEAR(world.x, 10.f, 0.01f);
    EXPECT_NEAR(world.y, 20.f, 0.01f);
    // Edges: the lower-left edge is inside, the upper-right edge outside.
    EXPECT_TRUE(a->RectangleContainsScreenPoint(Vec2(375.f + 80.f, 667.f + 40.f)));
    EXPECT_FALSE(a->RectangleContainsScreenPoint(Vec2(375.f + 120.f, 667.f + 50.f)));
}

TEST_F(UiTest, CollapsedRectsAreNeverHitAndDoNotBreakConversions) {
    auto* rt = MakeRect("flat", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(100.f, 100.f));
    rt->transform().setLocalScale(Vec3(0.f, 1.f, 1.f));
    EXPECT_FALSE(rt->RectangleContainsScreenPoint(Vec2(375.f, 667.f)));
    Vec2 local;
    EXPECT_FALSE(rt->ScreenPointToLocalPointInRectangle(Vec2(375.f, 667.f), nullptr, local));
    auto* other = MakeRect("other", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(10.f, 10.f));
    EXPECT_EQ(other->RectInSpaceOf(*rt), Rect());
    // A screen of no height keeps a usable scale.
    Screen::SetSize(750, 0);
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_TRUE(std::isfinite(other->GetScreenRect().x));
}

TEST_F(UiTest, ReparentingKeepsLocalLayoutOrWorldPlace) {
    auto* left = MakeRect("left", canvasObject, Vec2(0.f, 0.5f), Vec2(100.f, 0.f), Vec2(200.f, 200.f));
    auto* item = MakeRect("item", canvasObject, Vec2(0.5f), Vec2(0.f), Vec2(20.f, 20.f));
    item->setAnchoredPosition(Vec2(30.f, 40.f));
    // Keeping local values: the anchored layout applies inside the new parent.
    item->transform().SetParent(&left->transform(), false);
    EXPECT_NEAR(item->GetScreenRect().center().x, 100.f + 30.f, 0.01f);
    EXPECT_NEAR(item->GetScreenRect().center().y, 667.f + 40.f, 0.01f);
    // Keeping the world place: the anchored position changes instead.
    item->transform().SetParent(&canvasObject->transform(), true);
    EXPECT_NEAR(item->GetScreenRect().center().x, 130.f, 0.01f);
    EXPECT_NEAR(item->anchoredPosition().x, 130.f - 375.f, 0.01f);
}
