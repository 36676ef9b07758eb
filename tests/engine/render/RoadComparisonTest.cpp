// The same scenes drawn off screen by both roads give the same picture, region by region: the GL road's
// depth buffer, lighting, shadows, coarser far meshes and glyph atlas stand in for the SDL road's painter's
// order, flat triangles and text textures without visible change.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

#include "PictureRegions.h"
#include "RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/Shape.h"
#include "engine/ui/graphics/Mask.h"

using namespace engine;

namespace {

// Pictures are cut into square regions; a region's mean colour may differ by this much per channel.
constexpr int kRegion = 50;
// A mean over 50 by 50 pixels forgives thin edges: a one-pixel seam along a whole side, 50 of 2500
// pixels wrong by the full 255, moves it by 5.1. A seam three pixels wide moves it by 15.3 and
// fails.
constexpr double kTolerance = 12.0;

struct Scene {
    const char* name;
    // The class keyword declares RoadComparisonTest ahead of its definition, which a reference
    // parameter allows.
    std::function<void(class RoadComparisonTest&)> build;
};

// Holds the scene-building helpers. The using lines make the fixture's protected ones public,
// because the scenes are built by free functions and lambdas outside the class.
class RoadComparisonTest : public RenderTest {
  public:
    using RenderTest::MakeCamera;
    using RenderTest::MakeCanvas;
    using RenderTest::MakeRect;
    using RenderTest::WritePicture;

    GameObject* AddShape(const std::string& name, ShapeKind kind, Vec3 pos, Vec3 size, Vec4 color,
                         int order = 0) {
        auto* o = GameObject::Create(name);
        o->transform().setLocalPosition(pos);
        auto* s = o->AddComponent<Shape>();
        s->setKind(kind);
        s->setSize(size);
        s->setColor(color);
        s->setSortingOrder(order);
        return o;
    }
    Light* AddLight(bool shadows) {
        auto* l = GameObject::Create("Light");
        l->transform().setLocalEulerAngles({50.f, -30.f, 0.f});
        auto* light = l->AddComponent<Light>();
        light->setShadows(shadows ? LightShadows::Hard : LightShadows::None);
        return light;
    }
    // A ground of two layers, a track over a field, as the board has.
    void AddGround() {
        // The field's upper face is at y = 0 and the track's at 0.05, while the track's lower half
        // sinks below the field. The sorting orders, -8 before -5, give the same layering to a
        // road that paints in order.
        AddShape("Field", ShapeKind::Box, {0.f, -0.01f, 0.f}, {12.f, 0.02f, 12.f}, {0.49f, 0.76f, 0.35f, 1.f},
                 -8);
        AddShape("Track", ShapeKind::Box, {0.f, 0.f, 5.f}, {12.f, 0.1f, 1.f}, {0.85f, 0.75f, 0.55f, 1.f}, -5);
    }
    // Geese-like figures in rows: a body and a head, both round.
    void AddFlock(int side, float spacing) {
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                // Centres the rows on the origin: with side 5 and spacing 1.6, x runs from -3.2 to
                // 3.2. Each figure is three shapes, so a side of 12 makes 432.
                const float x = (c - side / 2.f + 0.5f) * spacing, z = (r - side / 2.f + 0.5f) * spacing;
                AddShape("body", ShapeKind::Sphere, {x, 0.3f, z}, {0.7f, 0.55f, 0.85f}, Vec4(1.f));
                AddShape("head", ShapeKind::Sphere, {x, 0.85f, z + 0.3f}, Vec3(0.32f), Vec4(1.f));
                AddShape("beak", ShapeKind::Box, {x, 0.85f, z + 0.5f}, {0.12f, 0.08f, 0.26f},
                         {0.95f, 0.55f, 0.16f, 1.f});
            }
    }
};

// One builder for both the plain and the shadowed scene, so they differ in the light's shadow
// switch alone.
void LitSolids(RoadComparisonTest& t, bool shadows) {
    t.MakeCamera({0.f, 9.f, -9.f}, {45.f, 0.f, 0.f});
    t.AddLight(shadows);
    t.AddGround();
    t.AddShape("box", ShapeKind::Box, {-2.5f, 0.5f, 0.f}, Vec3(1.f), {0.9f, 0.2f, 0.15f, 1.f});
    t.AddShape("ball", ShapeKind::Sphere, {0.f, 0.8f, 0.f}, Vec3(1.6f), {1.f, 1.f, 1.f, 1.f});
    t.AddShape("post", ShapeKind::Cylinder, {2.5f, 0.75f, 0.f}, {0.8f, 1.5f, 0.8f}, {0.3f, 0.5f, 0.9f, 1.f});
    t.AddShape("pill", ShapeKind::Capsule, {0.f, 0.5f, 3.f}, {0.8f, 1.f, 0.8f}, {0.6f, 0.6f, 0.6f, 1.f});
}

// Each entry stresses one thing the two roads do differently. A builder runs once per picture and
// must give the same world every time, so it uses fixed numbers only.
const Scene kScenes[] = {
    {"LitSolids", [](RoadComparisonTest& t) { LitSolids(t, false); }},
    {"ShadowsOnTheGround", [](RoadComparisonTest& t) { LitSolids(t, true); }},
    {"TranslucentInFrontOfOpaque",
     [](RoadComparisonTest& t) {
         t.MakeCamera({0.f, 6.f, -8.f}, {35.f, 0.f, 0.f});
         t.AddLight(false);
         t.AddGround();
         t.AddShape("back", ShapeKind::Box, {0.f, 1.f, 2.f}, {3.f, 2.f, 0.5f}, {0.2f, 0.3f, 0.8f, 1.f});
         // Half see-through and nearer the camera than the back wall, so the wall's blue has to
         // show through it.
         t.AddShape("cloud", ShapeKind::Sphere, {0.f, 1.f, -1.f}, Vec3(2.f), {1.f, 1.f, 1.f, 0.5f});
     }},
    {"GroundLayersUnderAndOverATranslucentOne",
     [](RoadComparisonTest& t) {
         t.MakeCamera({0.f, 8.f, -8.f}, {45.f, 0.f, 0.f});
         t.AddLight(false);
         t.AddGround();
         // A glaze over the field and half the track, and a path over both.
         t.AddShape("Glaze", ShapeKind::Box, {-2.f, 0.06f, 3.f}, {6.f, 0.02f, 6.f}, {1.f, 1.f, 1.f, 0.4f},
                    -4);
         // Lies at 0.07 to 0.09, just above the glaze at 0.05 to 0.07, and sticks out past both
         // its ends. An opaque piece over a translucent one goes wrong if translucent pieces are
         // simply painted last with no regard to depth.
         t.AddShape("Path", ShapeKind::Box, {-1.f, 0.08f, 2.f}, {1.5f, 0.02f, 9.f}, {0.6f, 0.45f, 0.3f, 1.f},
                    -3);
     }},
    {"LineRibbon",
     [](RoadComparisonTest& t) {
         t.MakeCamera({0.f, 8.f, -8.f}, {45.f, 0.f, 0.f});
         t.AddGround();
         auto* o = GameObject::Create("line");
         auto* line = o->AddComponent<LineRenderer>();
         // Bent in the middle, so the join between two segments is compared too, and raised 0.2 to
         // stay clear of the field's surface.
         line->SetPositions({{-4.f, 0.2f, -2.f}, {0.f, 0.2f, 2.f}, {4.f, 0.2f, -2.f}});
         line->setWidth(0.3f);
         line->setColor({0.8f, 0.1f, 0.1f, 1.f});
     }},
    {"FlockSeenFromFar",
     [](RoadComparisonTest& t) {
         // 40 up and 20 back with a 63 degree tilt looks at the origin from about 45 units away,
         // where coarser meshes may come into use.
         t.MakeCamera({0.f, 40.f, -20.f}, {63.f, 0.f, 0.f});
         t.AddLight(true);
         t.AddShape("Field", ShapeKind::Box, {0.f, -0.01f, 0.f}, {24.f, 0.02f, 24.f},
                    {0.49f, 0.76f, 0.35f, 1.f}, -8);
         t.AddFlock(12, 1.6f);
     }},
    {"FlockSeenFromNear",
     [](RoadComparisonTest& t) {
         // The same figures from under 8 units away, again aimed at the origin, where facets and
         // shadows are large on the screen.
         t.MakeCamera({0.f, 6.f, -5.f}, {50.f, 0.f, 0.f});
         t.AddLight(true);
         t.AddShape("Field", ShapeKind::Box, {0.f, -0.01f, 0.f}, {24.f, 0.02f, 24.f},
                    {0.49f, 0.76f, 0.35f, 1.f}, -8);
         t.AddFlock(5, 1.6f);
     }},
    {"InterfaceOverTheScene",
     [](RoadComparisonTest& t) {
         LitSolids(t, false);
         GameObject* canvas = t.MakeCanvas();
         auto* panel = RoadComparisonTest::MakeRect("Panel", canvas, {375.f, 1000.f}, {500.f, 300.f});
         panel->gameObject()->AddComponent<ui::Image>()->setColor({1.f, 0.95f, 0.82f, 1.f});
         // The mask's graphic is left at its default here, so the panel is both the clip and a
         // visible backdrop.
         panel->gameObject()->AddComponent<ui::Mask>();
         auto* title =
             RoadComparisonTest::MakeRect("Title", panel->gameObject(), {250.f, 200.f}, {460.f, 90.f});
         auto* text = title->gameObject()->AddComponent<ui::Text>();
         // The colour tag splits the line into runs, so the roads must agree on where the second
         // run starts as well as on its colour.
         text->setText("第12关 <color=#E04020>开始游戏</color>");
         text->setFontSize(56);
         text->setColor({0.3f, 0.18f, 0.1f, 1.f});
         t.WritePicture("Assets/Res/test/badge.png", 16, 16, {240, 180, 40, 255});
         auto* badge =
             RoadComparisonTest::MakeRect("Badge", panel->gameObject(), {250.f, 70.f}, {100.f, 100.f});
         badge->gameObject()->AddComponent<ui::Image>()->setSprite("Assets/Res/test/badge.png");
         // Wider than the panel: its mask cuts it.
         auto* bar = RoadComparisonTest::MakeRect("Bar", panel->gameObject(), {250.f, 130.f}, {900.f, 20.f});
         // Centred at 250 in the 500-wide panel, the bar runs from -200 to 700 and should show
         // only from 0 to 500.
         bar->gameObject()->AddComponent<ui::Image>()->setColor({0.2f, 0.6f, 0.2f, 1.f});
     }},
};

// gtest finds this by argument lookup when it prints a parameter; without it a failure would show
// the struct's raw bytes.
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

// Has no world of its own: its parameter is a scene, and Draw sets up and takes down a world for
// each picture.
class RoadComparison : public testing::TestWithParam<Scene> {};

// The scene drawn off screen on one road, in a fresh world of its own.
std::vector<uint8_t> Draw(Road road, const Scene& scene, bool levelOfDetail = true) {
    // A fixture run by hand, outside gtest's own cycle. GetParam has no road to give in that case,
    // so Run takes the road as an argument and repeats the steps of RenderTest::SetUp instead of
    // calling it.
    class Fixture : public RoadComparisonTest {
      public:
        // Pure virtual in testing::Test, so it needs a body before the class can be instantiated.
        void TestBody() override {}
        std::vector<uint8_t> Run(Road road, const Scene& s, bool levelOfDetail) {
            WorldTest::SetUp();
            Screen::SetSize(750, 1334);
            std::string pattern = (std::filesystem::temp_directory_path() / "vandra-compare-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return {};
            root_ = pattern;
            AssetManager::SetRoot(root_);
            // Must be set before the renderer is made, as the settings are handed over at
            // creation.
            settings_.levelOfDetail = levelOfDetail;
            std::string error;
            renderer_ = MakeOffscreen(road, settings_, error);
            std::vector<uint8_t> pixels;
            if (renderer_) {
                // The order matters: pictures are written under the asset root set above, and
                // Frame lets the new objects settle before they are drawn.
                s.build(*this);
                Frame();
                pixels = OffscreenPixels(*renderer_);
            }
            // gtest does not call this for a hand-made fixture. It drops the renderer, restores
            // the asset root and deletes the folder, so the next Draw starts afresh.
            RenderTest::TearDown();
            return pixels;
        }
    };
    return Fixture().Run(road, scene, levelOfDetail);
}

void ExpectAlike(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const std::string& what) {
    // Also catches a picture that came back empty because its renderer could not be made. ASSERT
    // leaves only this function, so a caller's loop goes on to the next road.
    ASSERT_EQ(a.size(), 750u * 1334u * 4u) << what;
    // Each differing region is a failure of its own that doesn't stop the loop, so one run lists
    // them all.
    for (const auto& d : picture_regions::Differences(a, b, 750, 1334, kRegion, kTolerance))
        ADD_FAILURE() << what << ": " << d;
}

TEST_P(RoadComparison, BothRoadsDrawTheSamePictureRegionByRegion) {
    const Scene& scene = GetParam();
    // C++ does not fix which Draw runs first; that is fine, because each builds and drops its own
    // world.
    ExpectAlike(Draw(Road::Sdl, scene), Draw(Road::Gl, scene), scene.name);
}

// Far pieces drawn with fewer facets look as they do at their finest.
TEST_P(RoadComparison, CoarserFarMeshesShowNoVisibleLoss) {
    const Scene& scene = GetParam();
    // The finest meshes are the reference and come first. Each road is compared with itself, so a
    // difference between the roads can't hide or imitate a loss of detail.
    for (Road road : {Road::Sdl, Road::Gl})
        ExpectAlike(Draw(road, scene, false), Draw(road, scene, true),
                    std::string(scene.name) + (road == Road::Gl ? " on GL" : " on SDL"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, RoadComparison, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<Scene>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so a new scene's name has to keep to that.
                             return std::string(info.param.name);
                         });

}  // namespace
