/*
 * Draws small scenes off screen and samples the pixels, running each test once on the SDL road and
 * once on the GL road. A test builds its objects, calls Frame to let the world advance, then draws
 * the state through Pixels or SaveScreenshot. Sample points come from the camera's own projection
 * or from the canvas rects, and Row turns their upward y into a downward raster row. Checks are on
 * colour differences or narrow ranges where shading or glyph edges may vary, and on exact equality
 * where the same state is drawn again.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDump.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/Shape.h"
#include "engine/ui/graphics/Mask.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "Assets/Res/test/blue.png";

class OffscreenRenderTest : public RenderTest {
  protected:
    // A red box left of the board's centre, seen from above and behind; a Chinese label and a picture.
    void BuildScene() {
        camera = MakeCamera({0.f, 10.f, -10.f}, {45.f, 0.f, 0.f});
        auto* light = GameObject::Create("Light");
        light->transform().setLocalEulerAngles({50.f, -30.f, 0.f});
        light->AddComponent<Light>();
        box = GameObject::Create("Box");
        box->transform().setLocalPosition({-1.5f, 0.5f, 0.f});
        box->AddComponent<Shape>()->setColor({0.9f, 0.1f, 0.1f, 1.f});

        GameObject* canvas = MakeCanvas();
        label =
            MakeRect("Label", canvas, {375.f, 300.f}, {400.f, 100.f})->gameObject()->AddComponent<ui::Text>();
        label->setText("开始游戏");
        label->setFontSize(60);
        label->setColor({0.3f, 0.18f, 0.1f, 1.f});
        WritePicture(kPicture, 32, 32, {0, 160, 255, 255});
        image = MakeRect("Picture", canvas, {375.f, 1100.f}, {128.f, 128.f})
                    ->gameObject()
                    ->AddComponent<ui::Image>();
        image->setSprite(kPicture);
    }

    Camera* camera = nullptr;
    GameObject* box = nullptr;
    ui::Text* label = nullptr;
    ui::Image* image = nullptr;
};

TEST_P(OffscreenRenderTest, ScreenshotShowsTheBoxWhereTheCameraSaysTheLabelAndThePicture) {
    BuildScene();
    Frame();
    auto file = root_ / "shot.png";
    ASSERT_TRUE(renderer_->SaveScreenshot(file));
    int w = 0, h = 0;
    auto px = LoadPng(file, w, h);
    ASSERT_EQ(w, 750);
    ASSERT_EQ(h, 1334);

    // The box: where the camera puts its centre, red; away from it, the background.
    Vec3 s = camera->WorldToScreenPoint(box->transform().position());
    Rgba centre = At(px, static_cast<int>(s.x), Row(s.y));
    EXPECT_GT(centre.r, centre.g + 60) << "box colour at its projected centre";
    EXPECT_GT(centre.r, centre.b + 60);
    // 2.5 to the right of the box's centre is well past its side, so the same projection must land
    // on bare background there.
    Vec3 beside = camera->WorldToScreenPoint(box->transform().position() + Vec3(2.5f, 0.f, 0.f));
    EXPECT_TRUE(IsBackground(At(px, static_cast<int>(beside.x), Row(beside.y))));
    EXPECT_TRUE(IsBackground(At(px, 5, 5)));

    // The label's area holds dark text pixels; its surroundings stay background.
    int inked = 0, darkest = 255 * 3;
    // Covers the label's own rect, 400 by 100 round (375, 300): columns 175 to 574 and rows 984 to
    // 1083. Row flips the axis, so the upper edge, 350, gives the smaller row.
    for (int y = Row(350.f); y < Row(250.f); ++y)
        for (int x = 175; x < 575; ++x) {
            Rgba p = At(px, x, y);
            if (!IsBackground(p)) ++inked;
            darkest = std::min(darkest, p.r + p.g + p.b);
        }
    EXPECT_GT(inked, 1500) << "four CJK glyphs at 60 px";
    // The label's colour sums to about 76 + 46 + 26 = 148 over the three channels, so only pixels
    // nearly full of ink fall below 200.
    EXPECT_LT(darkest, 200) << "text in its own dark colour";
    EXPECT_TRUE(IsBackground(At(px, 100, Row(300.f))));

    // The picture fills its rect.
    Rgba pic = At(px, 375, Row(1100.f));
    EXPECT_NEAR(pic.r, 0, 2);
    EXPECT_NEAR(pic.g, 160, 2);
    EXPECT_NEAR(pic.b, 255, 2);
    // The picture is 128 wide, so its right edge is at 375 + 64 = 439, and column 445 lies just
    // outside.
    EXPECT_TRUE(IsBackground(At(px, 375 + 70, Row(1100.f))));
}

TEST_P(OffscreenRenderTest, AFrameDrawnTwiceGivesTheSamePixels) {
    BuildScene();
    Frame();
    auto first = Pixels();
    // No Frame between the two draws, so a difference could only come from something the first
    // draw left behind in the renderer.
    auto second = Pixels();
    ASSERT_EQ(first.size(), 750u * 1334u * 4u);
    EXPECT_TRUE(first == second);
    Frame();
    EXPECT_TRUE(Pixels() == first) << "a frame that changed nothing draws the same";
    box->transform().setLocalPosition({1.5f, 0.5f, 0.f});
    // Again no Frame: drawing reads the world as it stands, so the box's move must show at once.
    EXPECT_FALSE(Pixels() == first);
}

// Moves its object and changes a label each frame, so the simulation has something to lose.
class Mover : public Component {
  public:
    ui::Text* text = nullptr;

  protected:
    void Update() override {
        transform().Translate({0.1f, 0.f, 0.05f});
        // Counts before writing, so the first update shows 1. A lost or repeated update would show
        // in the text as well as in the position.
        if (text) text->setText("第" + std::to_string(++count_) + "步");
    }

  private:
    int count_ = 0;
};

TEST_P(OffscreenRenderTest, DrawingDoesNotChangeTheSimulation) {
    // Plays the same five frames from an empty world, with or without drawing after each, and
    // returns the scene dump as text. The renderer is kept across both runs; only the world is
    // reset.
    auto run = [&](bool draw) {
        Engine::Reset();
        Screen::SetSize(750, 1334);
        BuildScene();
        // BuildScene has just set box and label to this run's objects; the ones from before the
        // reset must not be used.
        box->AddComponent<Mover>()->text = label;
        for (int i = 0; i < 5; ++i) {
            Frame();
            if (draw) Pixels();
        }
        if (draw) {
            EXPECT_TRUE(renderer_->SaveScreenshot(root_ / "sim.png"));
        }
        return DumpScene().dump();
    };
    std::string quiet = run(false);
    std::string drawn = run(true);
    EXPECT_EQ(quiet, drawn);
}

TEST_P(OffscreenRenderTest, DrawPhaseRunsTheCurrentRenderer) {
    // Off screen, frames are drawn on demand; the hook must still tolerate being installed and removed.
    BuildScene();
    // Taken before the move, as the pointer is needed afterwards to recognise the installed
    // renderer.
    auto* raw = renderer_.get();
    // Ownership leaves the fixture here, so Pixels, which reads through renderer_, can't be used
    // in the rest of this test. TearDown's reset does nothing on an empty pointer.
    Renderer::SetCurrent(std::move(renderer_));
    EXPECT_EQ(Renderer::current(), raw);
    Frame();
    Frame();
    Renderer::SetCurrent(nullptr);
    EXPECT_EQ(Renderer::current(), nullptr);
    Frame();

    // Starts listening only once the drawing back end is gone, so the count below covers just the
    // NullRenderer's frame and refused screenshot.
    LogCapture log;
    Renderer::SetCurrent(std::make_unique<NullRenderer>());
    Frame();
    EXPECT_FALSE(Renderer::current()->SaveScreenshot(root_ / "none.png")) << "headless draws nothing to save";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(std::filesystem::exists(root_ / "none.png"));
    // The current renderer is shared by the whole process, so it is cleared before the next test
    // starts.
    Renderer::SetCurrent(nullptr);
}

TEST_P(OffscreenRenderTest, MasksClipTheirChildren) {
    GameObject* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {375.f, 667.f}, {200.f, 200.f});
    panel->gameObject()->AddComponent<ui::Image>()->setColor({1.f, 1.f, 1.f, 1.f});
    panel->gameObject()->AddComponent<ui::Mask>()->setShowMaskGraphic(false);
    // The child is twice as wide as the mask.
    auto* child = GameObject::Create("Wide", panel->gameObject());
    auto* crt = child->AddComponent<ui::RectTransform>();
    // Spans x 175 to 575 and y 617 to 717, while the mask spans 275 to 475 and 567 to 767. That
    // leaves an area in the child but outside the mask, and one in the mask but outside the child.
    crt->setSizeDelta({400.f, 100.f});
    child->AddComponent<ui::Image>()->setColor({0.1f, 0.6f, 0.1f, 1.f});
    Frame();
    auto px = Pixels();
    Rgba inside = At(px, 375, Row(667.f));
    EXPECT_GT(inside.g, inside.r + 60) << "the child shows inside the mask";
    // x = 525 is inside the child and 50 past the mask's right edge.
    EXPECT_TRUE(IsBackground(At(px, 375 + 150, Row(667.f)))) << "and is cut off outside it";
    // y = 747 is inside the mask but 30 above the child, so white there would be the mask's own
    // graphic.
    EXPECT_TRUE(IsBackground(At(px, 375, Row(667.f + 80.f)))) << "the mask's own graphic is hidden";
}

TEST_P(OffscreenRenderTest, PicturelessAndMissingPicturesDrawAsRoundedBorderedBlocks) {
    GameObject* canvas = MakeCanvas();
    auto* plain =
        MakeRect("Plain", canvas, {200.f, 667.f}, {200.f, 120.f})->gameObject()->AddComponent<ui::Image>();
    plain->setColor({1.f, 0.95f, 0.82f, 1.f});
    auto* missing =
        MakeRect("Missing", canvas, {550.f, 667.f}, {200.f, 120.f})->gameObject()->AddComponent<ui::Image>();
    missing->setColor({1.f, 0.95f, 0.82f, 1.f});
    missing->setSprite("Assets/Res/none/absent.png");
    // Made after setSprite, so it counts what the frame and the two draws report, not what setting
    // the address may log.
    LogCapture log;
    Frame();
    auto px = Pixels();
    // The second draw is there for the warning count: reporting on every draw would make it two.
    Pixels();
    for (int cx : {200, 550}) {
        Rgba fill = At(px, cx, Row(667.f));
        EXPECT_NEAR(fill.r, 255, 2);
        // The blue channel of the fill is 0.82 * 255, about 209.
        EXPECT_NEAR(fill.b, 209, 3);
        // The block reaches 60 above its centre, so 59 is in the outermost unit, where the border
        // is.
        Rgba edge = At(px, cx, Row(667.f + 59.f));
        EXPECT_LT(edge.r + edge.g + edge.b, fill.r + fill.g + fill.b - 60) << "a darker border at x " << cx;
        // One unit in from both the left and the upper edge: a square corner would be painted
        // here, a rounded one leaves the background.
        EXPECT_TRUE(IsBackground(At(px, cx - 99, Row(667.f + 59.f)))) << "rounded corner at x " << cx;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a missing picture is reported once";
}

TEST_P(OffscreenRenderTest, AnUnreadableFontIsLoggedAndShapesStillDraw) {
    settings_.fontPath = (root_ / "no-font.ttf").string();
    std::string error;
    // SetUp has already made a renderer with the usual font, so it is replaced for the new path to
    // count. Creation must still succeed without a readable font.
    ASSERT_TRUE(MakeRenderer(error)) << error;
    BuildScene();
    LogCapture log;
    Frame();
    auto px = Pixels();
    Pixels();
    // One error for the frame and two draws together, though the label still has text to show each
    // time.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Vec3 s = camera->WorldToScreenPoint(box->transform().position());
    Rgba centre = At(px, static_cast<int>(s.x), Row(s.y));
    EXPECT_GT(centre.r, centre.g + 60);
}

TEST_P(OffscreenRenderTest, NoCameraDrawsOnlyTheInterface) {
    auto* b = GameObject::Create("Box");
    b->AddComponent<Shape>()->setColor({0.f, 0.f, 0.f, 1.f});
    Frame();
    auto px = Pixels();
    // The raster's middle. There is no canvas either, so with no camera the whole picture should
    // be background.
    EXPECT_TRUE(IsBackground(At(px, 375, 667)));
}

TEST_P(OffscreenRenderTest, BrokenInterfacePlacementsAreSkipped) {
    BuildScene();
    // Every comparison with NaN is false, so a plain range test can let such a placement through;
    // it has to be caught for what it is.
    image->transform().setLocalScale({std::nanf(""), 1.f, 1.f});
    // A 400-wide label becomes 4e11 wide, far past what a 32-bit int can hold. Its rect now also
    // covers the picture's place, so the check below needs neither of them painted there.
    label->transform().setLocalScale({1e9f, 1e9f, 1.f});
    Frame();
    auto px = Pixels();
    ASSERT_FALSE(px.empty());
    EXPECT_TRUE(IsBackground(At(px, 375, Row(1100.f))))
        << "the picture with no number for a scale is not drawn";
}

TEST_P(OffscreenRenderTest, TheLightsShadowSwitchDarkensTheGroundWhereTheLightIsBlocked) {
    camera = MakeCamera({0.f, 10.f, -10.f}, {45.f, 0.f, 0.f});
    auto* ground = GameObject::Create("Ground");
    // Half the 0.1 thickness below zero, which puts the ground's upper face exactly at y = 0, the
    // plane the ray is followed to.
    ground->transform().setLocalPosition({0.f, -0.05f, 0.f});
    auto* g = ground->AddComponent<Shape>();
    g->setSize({20.f, 0.1f, 20.f});
    g->setColor({0.5f, 0.8f, 0.4f, 1.f});
    g->setSortingOrder(-5);
    auto* light = GameObject::Create("Light");
    // Straight down and a little along +x: the shadow falls just beside the post, on its +x side.
    light->transform().setLocalEulerAngles({70.f, 90.f, 0.f});
    auto* l = light->AddComponent<Light>();
    auto* post = GameObject::Create("Post");
    post->transform().setLocalPosition({0.f, 1.f, 0.f});
    post->AddComponent<Shape>()->setSize({0.5f, 2.f, 0.5f});
    const Vec3 dir = l->direction();
    // Where the ray through the post's top meets the ground.
    const Vec3 top(0.f, 1.9f, 0.f);
    // dir.y is negative, so the factor is positive. At 70 degrees down it is about 1.9 / 0.94 =
    // 2.02, which carries the point some 0.69 along +x, clear of the post's half width of 0.25.
    const Vec3 fall = top + dir * (-top.y / dir.y);
    Vec3 s = camera->WorldToScreenPoint(fall);
    Frame();
    // The same point is read before and after shadows are switched on, so nothing but the shadow
    // can account for the change.
    Rgba lit = At(Pixels(), static_cast<int>(s.x), Row(s.y));
    l->setShadows(LightShadows::Hard);
    Frame();
    Rgba dark = At(Pixels(), static_cast<int>(s.x), Row(s.y));
    EXPECT_LT(dark.g, lit.g - 40) << "in the shadow";
    // The shadow takes away the light's strength as a share: a lit green of 200 at strength 0.5
    // would give 100, give or take 10.
    EXPECT_NEAR(dark.g, lit.g * (1.f - l->shadowStrength()), 10);
    Vec3 away = camera->WorldToScreenPoint(Vec3(-3.f, 0.f, 0.f));
    // On the -x side, away from the shadow. Flat ground under one light has one shade, so the
    // match is exact.
    EXPECT_EQ(At(Pixels(), static_cast<int>(away.x), Row(away.y)).g, lit.g)
        << "the rest of the ground stays lit";
}

TEST_P(OffscreenRenderTest, AnOutlineRingsThePieceAndGoesWhenItsWidthIsZero) {
    camera = MakeCamera({0.f, 10.f, -10.f}, {45.f, 0.f, 0.f});
    auto* ball = GameObject::Create("Ball");
    auto* shape = ball->AddComponent<Shape>();
    shape->setKind(ShapeKind::Sphere);
    shape->setColor({1.f, 1.f, 1.f, 1.f});
    shape->setOutlineColor({0.f, 0.f, 0.f, 1.f});
    Vec3 c = camera->WorldToScreenPoint(Vec3(0.f));
    // The ball's silhouette edge on its right, on the screen.
    Vec3 e = camera->WorldToScreenPoint(Vec3(0.5f, 0.f, 0.f));
    // Three pixels outside the silhouette: in the middle of a 6-pixel ring, and background when
    // there is none. The later check at x + 12 is 15 pixels out, beyond the ring.
    const int x = static_cast<int>(e.x) + 3, y = Row(c.y);
    Frame();
    EXPECT_TRUE(IsBackground(At(Pixels(), x, y)));
    shape->setOutlineWidth(6.f);
    Frame();
    auto px = Pixels();
    Rgba ring = At(px, x, y);
    EXPECT_LT(ring.r + ring.g + ring.b, 60) << "a dark ring just outside the piece";
    Rgba inside = At(px, static_cast<int>(c.x), y);
    EXPECT_GT(inside.r, 150) << "the piece itself keeps its colour";
    EXPECT_TRUE(IsBackground(At(px, x + 12, y))) << "the ring is as wide as asked";
    shape->setOutlineWidth(0.f);
    Frame();
    // Zero must take the outline away altogether, not leave a hairline or the last ring drawn.
    EXPECT_TRUE(IsBackground(At(Pixels(), x, y)));
}

INSTANTIATE_TEST_SUITE_P(Roads, OffscreenRenderTest, testing::Values(Road::Sdl, Road::Gl), RoadName);

}  // namespace
