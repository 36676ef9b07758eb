/*
 * Tests an overlay with a hole cut over a target: its mesh, the bounds of the hole, and where
 * clicks go. Taps are sent through the engine's input, so they take the same path to the mask and
 * the buttons as real presses. Two logs are compared after each tap: clicked, filled by the
 * buttons, and raised, filled by the mask's own event.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/widget/HollowOutMask.h"

using engine::Vec2;

// A 400 x 400 overlay in the middle of a 750 x 1334 screen, over a button in its middle (the hole's target)
// and a button under its dark part.
class HollowOutMaskTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The buttons are made before the mask so that the mask lies over them. Measured from the
        // centre, the hole button covers -50 to 50 and the dark one 125 to 175 across, both inside
        // the mask's -200 to 200.
        holeButton = Button("hole", {100, 100}, {0, 0});
        darkButton = Button("dark", {50, 50}, {150, 0});
        auto* obj = Node("mask", {400, 400});
        mask = obj->AddComponent<game::HollowOutMask>();
        mask->setColor(engine::Vec4(0.f, 0.f, 0.f, 0.7f));
        mask->OnInputClick.AddListener([this](Vec2 p, bool inHole) { raised.emplace_back(p, inHole); });
        Frame();
    }
    // The listener keeps the name as a pointer and copies it only on a click, so pass string
    // literals or text that outlives the button.
    engine::ui::Button* Button(const char* name, Vec2 size, Vec2 at) {
        auto* obj = Node(name, size, at);
        obj->AddComponent<engine::ui::Image>();
        auto* b = obj->AddComponent<engine::ui::Button>();
        b->onClick().AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    // A press and release through the input queue, one frame each.
    void Tap(Vec2 p) {
        // Press and release use the same point with a frame after each, so both states are seen
        // and together they make a click.
        engine::Input::SetPointer(p, true);
        Frame();
        engine::Input::SetPointer(p, false);
        Frame();
    }
    // Fills a fresh mesh straight from the mask, so the result shows its present state without
    // waiting for a redraw.
    engine::ui::UiMesh Mesh() const {
        engine::ui::UiMesh m;
        mask->PopulateMesh(m);
        return m;
    }

    // Half of the 750 x 1334 screen: 375 and 667.
    const Vec2 centre{375.f, 667.f};
    game::HollowOutMask* mask = nullptr;
    engine::ui::Button* holeButton = nullptr;
    engine::ui::Button* darkButton = nullptr;
    std::vector<std::pair<Vec2, bool>> raised;
    std::vector<std::string> clicked;
};

// With no target the mesh is one quad of 4 vertices and no point counts as in the hole. Even the
// tap over the hole button is kept from it and raised with false.
TEST_F(HollowOutMaskTest, WithoutATargetItIsAFullOverlayThatCatchesEverything) {
    EXPECT_EQ(Mesh().vertices.size(), 4u);
    Tap(centre);
    Tap(centre + Vec2(150.f, 0.f));
    EXPECT_TRUE(clicked.empty());
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_FALSE(raised[0].second);
    EXPECT_FALSE(raised[1].second);
}

TEST_F(HollowOutMaskTest, AClickInTheHoleReachesTheControlBelow) {
    mask->SetTarget(engine::ui::RectTransform::Of(holeButton->gameObject()));
    // The bounds are in the mask's own space, centred on it, and are ready as soon as SetTarget
    // returns: a 100 x 100 button in the middle gives -50 to 50.
    EXPECT_EQ(mask->_targetMin, engine::Vec3(-50.f, -50.f, 0.f));
    EXPECT_EQ(mask->_targetMax, engine::Vec3(50.f, 50.f, 0.f));
    auto mesh = Mesh();
    // Four outer corners come first, then the four corners of the hole. The ring between them
    // takes two triangles per side, so 4 x 2 x 3 = 24 indices. Vertices 0 and 4 are the top left
    // corners of the two rectangles.
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    EXPECT_EQ(mesh.vertices[0].position, engine::Vec3(-200.f, 200.f, 0.f));
    EXPECT_EQ(mesh.vertices[4].position, engine::Vec3(-50.f, 50.f, 0.f));

    Tap(centre);
    EXPECT_EQ(clicked, (std::vector<std::string>{"hole"}));
    // The mask raises its event even though the button below takes the click. The point it hands
    // over is in screen coordinates, unlike the bounds.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, centre);
    EXPECT_TRUE(raised[0].second);
}

TEST_F(HollowOutMaskTest, AClickOnTheDarkPartStopsThereAndOutsideRaisesNothing) {
    mask->SetTarget(engine::ui::RectTransform::Of(holeButton->gameObject()));
    Tap(centre + Vec2(150.f, 0.f));
    EXPECT_TRUE(clicked.empty());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0].second);

    // 400 above the centre is y 1067, still on the screen but beyond the mask's edge at 200, so
    // the count stays at 1.
    Tap(centre + Vec2(0.f, 400.f));
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(HollowOutMaskTest, TheHoleFollowsAMovingTarget) {
    auto* rt = engine::ui::RectTransform::Of(holeButton->gameObject());
    mask->SetTarget(rt);
    rt->setAnchoredPosition({60.f, -20.f});
    // The mask takes up the target's new place during a frame. Moving by (60, -20) shifts the
    // corners from (-50, -50) and (50, 50) to (10, -70) and (110, 30).
    Frame();
    EXPECT_EQ(mask->_targetMin, engine::Vec3(10.f, -70.f, 0.f));
    EXPECT_EQ(mask->_targetMax, engine::Vec3(110.f, 30.f, 0.f));
    mask->SetTarget(nullptr);
    EXPECT_EQ(Mesh().vertices.size(), 4u);
}
