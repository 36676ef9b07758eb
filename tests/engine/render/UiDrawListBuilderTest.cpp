/*
 * Builds small canvases, turns them into a list of draw items and checks order, geometry, colours
 * and text values. The fixture makes a canvas on a 750 x 1334 screen; Rect hangs elements on it
 * and Build runs a new builder with a lookup that knows the size of a single picture. Item
 * vertices are in pixels with y counted from the top, while UI positions count from the bottom, so
 * expected heights are written as 1334 minus a value. A drawn list doesn't follow later changes,
 * so tests build again after each one.
 */
#include "engine/render/ui/UiDrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SkeletonGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"

using namespace engine;

namespace {

constexpr const char* kKnown = "Assets/Res/known.png";

class UiDrawListBuilderTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(750, 1334);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        // The screen size is shared state and one test halves it. Putting it back keeps later
        // tests from running at the wrong scale.
        Screen::SetSize(750, 1334);
        WorldTest::TearDown();
    }
    // Both anchors sit at the parent's lower-left corner, so the position is counted from there
    // and places the rect's centre. Without a parent the element goes on the canvas.
    GameObject* Rect(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<ui::RectTransform>();
        rt->setAnchorMin(Vec2(0.f));
        rt->setAnchorMax(Vec2(0.f));
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(centre);
        return o;
    }
    UiDrawList Build() const {
        // Stands in for the picture store: kKnown is 64 x 32, and for other names nullopt says the
        // picture can't be had. The screen height passed in first is what the builder needs to
        // flip y.
        UiDrawListBuilder b(static_cast<float>(Screen::height()), [](const std::string& a) -> std::optional<Vec2> {
            if (a == kKnown) return Vec2(64.f, 32.f);
            return std::nullopt;
        });
        return b.Build();
    }
    static std::pair<Vec2, Vec2> Bounds(const UiDrawItem& item) {
        // The limits start inside out so that the first vertex replaces both. An item without
        // vertices would return them unchanged.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : item.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        return {lo, hi};
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiDrawListBuilderTest, ItemsComeInDrawOrderInRasterCoordinates) {
    Rect("back", {375.f, 1234.f}, {100.f, 50.f})->AddComponent<ui::Image>();
    auto* front = Rect("front", {375.f, 1234.f}, {100.f, 50.f})->AddComponent<ui::Image>();
    front->setSprite(kKnown);
    auto d = Build();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(d[0].picture.empty()) << "a picture-less image is a block";
    EXPECT_EQ(d[1].picture, kKnown);
    auto [lo, hi] = Bounds(d[1]);
    EXPECT_NEAR(lo.x, 325.f, 1e-3f);
    EXPECT_NEAR(hi.x, 425.f, 1e-3f);
    // The rect is centred at height 1234 and 50 tall, so its top is at 1259 and its bottom at
    // 1209. Counted from the top of the screen these become 75 and 125, with the top now the
    // smaller number.
    EXPECT_NEAR(lo.y, 1334.f - 1259.f, 1e-3f) << "top of the rect, counted from the top of the screen";
    EXPECT_NEAR(hi.y, 1334.f - 1209.f, 1e-3f);
}

TEST_F(UiDrawListBuilderTest, PreserveAspectFitsThePictureInsideItsRect) {
    auto* img = Rect("icon", {375.f, 667.f}, {100.f, 100.f})->AddComponent<ui::Image>();
    img->setSprite(kKnown);  // 64 x 32: twice as wide as tall
    img->setPreserveAspect(true);
    auto d = Build();
    ASSERT_EQ(d.size(), 1u);
    auto [lo, hi] = Bounds(d[0]);
    // At a 2:1 shape the width is the limit: 100 wide allows only 50 high, and the spare 50 is
    // split evenly so the centre stays at 667.
    EXPECT_NEAR(hi.x - lo.x, 100.f, 1e-3f);
    EXPECT_NEAR(hi.y - lo.y, 50.f, 1e-3f);
    EXPECT_NEAR((lo.y + hi.y) / 2.f, 667.f, 1e-3f);
}

TEST_F(UiDrawListBuilderTest, BlocksAreRoundedWithAWarmerDarkerBorderUnlessSmallOrTranslucent) {
    auto* panel = Rect("panel", {375.f, 667.f}, {400.f, 300.f})->AddComponent<ui::Image>();
    panel->setColor({1.f, 0.95f, 0.82f, 1.f});
    auto* bar = Rect("bar", {375.f, 300.f}, {400.f, 4.f})->AddComponent<ui::Image>();
    auto* dim = Rect("dim", {375.f, 667.f}, {750.f, 1334.f})->AddComponent<ui::Image>();
    dim->setColor({0.f, 0.f, 0.f, 0.6f});
    (void)bar;
    auto d = Build();
    ASSERT_EQ(d.size(), 3u);
    std::vector<Vec4> panelColors;
    // Collects the distinct vertex colours by exact comparison. Two means one border colour and
    // one fill colour, with no blended vertices between them.
    for (const auto& v : d[0].vertices)
        if (std::find(panelColors.begin(), panelColors.end(), v.color) == panelColors.end()) panelColors.push_back(v.color);
    ASSERT_EQ(panelColors.size(), 2u) << "border and fill";
    Vec4 border = UiDrawListBuilder::BorderColor(panel->color());
    // The panel's channels add up to 1 + 0.95 + 0.82 = 2.77, so the border has to be darker by
    // more than 0.5 in total.
    EXPECT_LT(border.r + border.g + border.b, 2.77f - 0.5f);
    EXPECT_GT(border.r, border.b) << "warm";
    EXPECT_GT(d[0].vertices.size(), 20u) << "corner arcs";
    EXPECT_EQ(d[1].vertices.size(), 5u) << "a thin bar is a plain rect (centre and four corners)";
    for (const auto& v : d[2].vertices) EXPECT_FLOAT_EQ(v.color.a, 0.6f) << "a translucent block has no border";
}

TEST_F(UiDrawListBuilderTest, FilledImagesWithoutAPictureDrawTheirFill) {
    auto* img = Rect("bar", {375.f, 667.f}, {200.f, 40.f})->AddComponent<ui::Image>();
    img->setType(ui::Image::Type::Filled);
    img->setFillMethod(ui::Image::FillMethod::Horizontal);
    img->setFillAmount(0.25f);
    auto d = Build();
    ASSERT_EQ(d.size(), 1u);
    auto [lo, hi] = Bounds(d[0]);
    // A quarter of the 200 wide rect is 50. At zero fill no item is made at all, rather than one
    // with no width.
    EXPECT_NEAR(hi.x - lo.x, 50.f, 1e-3f);
    img->setFillAmount(0.f);
    EXPECT_TRUE(Build().empty());
}

TEST_F(UiDrawListBuilderTest, TextFollowsTheCanvasScaleGroupsFadeAndGreyIsPassedOn) {
    Screen::SetSize(375, 667);  // half the reference height
    // The group covers the whole canvas, so positions inside it read the same as canvas positions.
    auto* group = Rect("group", {375.f, 667.f}, {750.f, 1334.f});
    group->AddComponent<ui::CanvasGroup>()->setAlpha(0.5f);
    auto* text = Rect("label", {375.f, 667.f}, {300.f, 60.f}, group)->AddComponent<ui::Text>();
    text->setText("设置");
    text->setFontSize(40);
    text->setAlignment(ui::TextAnchor::UpperLeft);
    text->setOutlineWidth(0.2f);
    auto* icon = Rect("icon", {100.f, 100.f}, {50.f, 50.f}, group)->AddComponent<ui::Image>();
    icon->setSprite(kKnown);
    icon->setGray(true);
    auto d = Build();
    ASSERT_EQ(d.size(), 2u);
    const TextBlock& t = d[0].text;
    EXPECT_EQ(d[0].kind, UiDrawItem::Kind::Text);
    // At half the reference size the canvas scale is 0.5: font size 40 becomes 20 pixels and the
    // 300 wide box 150. Fade is separate from this scale; the group's 0.5 multiplies the alpha of
    // text and picture alike.
    EXPECT_FLOAT_EQ(t.pixelSize, 20.f);
    EXPECT_FLOAT_EQ(t.box.w, 150.f);
    EXPECT_EQ(t.align, Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(t.tint.a, 0.5f);
    // An outline that was asked for must stay at least one pixel thick, even when the text is
    // scaled down.
    EXPECT_GE(t.outlinePixels, 1);
    // Grey travels as a flag on the item, and the vertex colours still carry the fade.
    EXPECT_TRUE(d[1].gray);
    for (const auto& v : d[1].vertices) EXPECT_FLOAT_EQ(v.color.a, 0.5f);

    text->setText("");
    icon->setColor({1.f, 1.f, 1.f, 0.f});
    EXPECT_TRUE(Build().empty()) << "empty text and invisible images draw nothing";
}

}  // namespace

// A skeleton on a canvas draws its shown slots: pictures by attachment, blocks where asked or where the
// picture cannot be had, nothing for hidden or unplaced slots; its dance moves every slot.
TEST_F(UiDrawListBuilderTest, SkeletonSlotsDrawAsPicturesOrBlocksAndMoveWithTheirDance) {
    auto* o = Rect("figure", {375.f, 600.f}, {300.f, 400.f});
    auto* sk = o->AddComponent<SkeletonAnimation>();
    sk->AddSlot("body", "body");
    // The last argument asks for a plain block, so this slot needs no picture even though it names
    // an attachment.
    sk->PlaceSlot("body", {0.f, 0.f}, {100.f, 80.f}, Vec4(1.f), true);
    sk->AddSlot("hat", "known");
    sk->PlaceSlot("hat", {0.f, 100.f}, {40.f, 40.f}, Vec4(1.f));
    sk->AddSlot("lost", "missing");
    sk->PlaceSlot("lost", {50.f, 0.f}, {20.f, 20.f}, Vec4(1.f));
    sk->AddSlot("hidden", "");
    sk->PlaceSlot("hidden", {0.f, 0.f}, {20.f, 20.f}, Vec4(1.f));
    sk->AddSlot("unplaced", "known");
    auto* g = o->AddComponent<ui::SkeletonGraphic>();
    // {0} is replaced by the slot's attachment name. "known" gives the one path the lookup can
    // answer, while "missing" gives a path it can't, so that slot falls back to a block.
    g->setAttachmentPicture("Assets/Res/{0}.png");

    auto d = Build();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(d[0].picture.empty()) << "a block slot";
    EXPECT_EQ(d[1].picture, kKnown);
    EXPECT_TRUE(d[2].picture.empty()) << "a picture that cannot be had draws as a block";
    auto [lo, hi] = Bounds(d[1]);
    // The skeleton's origin is the rect's centre (375, 600). The hat is 40 x 40 and centred 100
    // above it, at (375, 700), so it spans 355 to 395 across and its top edge is at 720.
    EXPECT_NEAR(lo.x, 355.f, 1e-3f);
    EXPECT_NEAR(hi.x, 395.f, 1e-3f);
    EXPECT_NEAR(lo.y, 1334.f - 720.f, 1e-3f) << "the hat sits 100 above the skeleton's origin";

    sk->AddAnimation("dance", 1.f);
    sk->SetMotion("dance", {0.f, 30.f});
    sk->SetAnimation(0, "dance", true);
    // A quarter of a second into a one-second loop the slots are 30 higher, which is 30 less in
    // top-down y. After another quarter they are back at rest height.
    sk->Update(0.25f);
    auto moved = Build();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_NEAR(Bounds(moved[1]).first.y, lo.y - 30.f, 1e-3f) << "a quarter of the bounce loop is its top";
    sk->Update(0.25f);
    EXPECT_NEAR(Bounds(Build()[1]).first.y, lo.y, 1e-3f);

    // Played once, the dance rests at its end rather than where its loop would be.
    sk->SetAnimation(0, "dance", false);
    // 1.25 seconds runs past the end of the one-second dance. Looped, that would be the same as
    // 0.25 and lift the hat by 30; played once, time stops at the end and the hat is at rest.
    sk->Update(1.25f);
    EXPECT_NEAR(Bounds(Build()[1]).first.y, lo.y, 1e-3f);
}

// A picture named by the skin: one slot shows the picture of whichever skin is set.
TEST_F(UiDrawListBuilderTest, ASkeletonsSkinPicksItsSlotsPicture) {
    auto* o = Rect("figure", {375.f, 600.f}, {240.f, 240.f});
    auto* sk = o->AddComponent<SkeletonAnimation>();
    for (const char* skin : {"kno", "lost"}) sk->AddSkin(skin);
    sk->AddSlot("figure", "figure");
    sk->PlaceSlot("figure", {0.f, 0.f}, {240.f, 240.f}, Vec4(1.f));
    // {1} is replaced by the skin's name, so "kno" completes the known path and "lost" makes one
    // the lookup can't answer. The slot's own attachment name plays no part in this pattern.
    o->AddComponent<ui::SkeletonGraphic>()->setAttachmentPicture("Assets/Res/{1}wn.png");
    ASSERT_TRUE(sk->SetSkin("kno"));
    auto d = Build();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].picture, kKnown);
    ASSERT_TRUE(sk->SetSkin("lost"));
    d = Build();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].picture.empty()) << "another skin's picture that cannot be had draws as a block";
}
