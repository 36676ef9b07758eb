/*
 * Places shapes, lines, lights and labels in a small world, projects them through one camera and
 * checks the resulting draw list of triangles and labels. The fixture owns the world setup; tests
 * change objects or the camera and then call Build, which takes a new view and a new projector, so
 * later changes show in the next list. Several tests recognise objects in the list by alpha, since
 * shading changes colour but leaves alpha alone. Draw-list y counts down from the top of the 750 x
 * 1334 screen, while camera y counts up, hence the 1334 - y in the checks.
 */
#include "engine/render/scene/SceneProjector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/Shape.h"
#include "engine/render/components/TextMesh.h"
#include "engine/render/scene/MainView.h"

using namespace engine;

namespace {

class SceneProjectorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(750, 1334);
        auto* go = GameObject::Create("Main Camera");
        go->setTag("MainCamera");
        // Ten up, ten back and pitched 45 degrees down, the camera looks straight at the world
        // origin, which lies about 14.1 units away and lands at the screen centre (375, 667). The
        // expected positions and depths below build on this pose.
        go->transform().setLocalPosition({0.f, 10.f, -10.f});
        go->transform().setLocalEulerAngles({45.f, 0.f, 0.f});
        camera = go->AddComponent<Camera>();
    }
    RenderView View() const { return MainView::FromCamera(*camera, 750.f, 1334.f); }
    SceneDrawList Build() const { return SceneProjector(View()).Build(); }

    static Shape* MakeShape(const std::string& name, Vec3 pos, ShapeKind kind = ShapeKind::Box) {
        auto* go = GameObject::Create(name);
        go->transform().setLocalPosition(pos);
        auto* s = go->AddComponent<Shape>();
        s->setKind(kind);
        return s;
    }
    // Averages the corners in draw-list pixels. An empty list would divide zero by zero and give
    // NaN, so make sure there are triangles before relying on the result.
    static Vec2 Centroid(const std::vector<ScreenTriangle>& tris) {
        Vec2 sum(0.f);
        for (const auto& t : tris)
            for (const auto& p : t.points) sum += p;
        return sum / static_cast<float>(tris.size() * 3);
    }
    // Picks triangles by the alpha of their first corner. A test using this must give the thing it
    // looks for an alpha that nothing else in the scene has.
    static std::vector<ScreenTriangle> Colored(const SceneDrawList& d, float alpha) {
        std::vector<ScreenTriangle> out;
        for (const auto& t : d.triangles)
            if (std::abs(t.colors[0].a - alpha) < 1e-4f) out.push_back(t);
        return out;
    }

    Camera* camera = nullptr;
};

TEST_F(SceneProjectorTest, ProjectionAgreesWithTheCamera) {
    RenderView v = View();
    // All four points lie in front of the camera, at depths from about 8.5 for (1, 5, -3) to 19.1
    // for (-4, 0, 7). Here z is the distance along the view axis, so it has a tighter tolerance
    // than the pixel values.
    for (Vec3 p : {Vec3(0.f), Vec3(3.f, 1.f, 2.f), Vec3(-4.f, 0.f, 7.f), Vec3(1.f, 5.f, -3.f)}) {
        Vec3 a = v.WorldToScreenPoint(p), b = camera->WorldToScreenPoint(p);
        EXPECT_NEAR(a.x, b.x, 1e-2f);
        EXPECT_NEAR(a.y, b.y, 1e-2f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    camera->orthographic = true;
    camera->orthographicSize = 7.f;
    // The view is taken again after the switch to orthographic, so that both sides of the
    // comparison use the new camera settings.
    v = View();
    Vec3 a = v.WorldToScreenPoint({2.f, 1.f, 3.f}), b = camera->WorldToScreenPoint({2.f, 1.f, 3.f});
    EXPECT_NEAR(a.x, b.x, 1e-2f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);
}

struct KindCase {
    ShapeKind kind;
    size_t maxVisible;  // of a closed solid, at most about half its triangles face the camera
};

// Joining the fixture with the parameter interface gives each kind its own fresh world and camera.
class ShapeKindTest : public SceneProjectorTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ShapeKindTest, SolidsShowOnlyTheirFrontAndSitWhereTheCameraSays) {
    Shape* s = MakeShape("S", {2.f, 0.5f, 1.f}, GetParam().kind);
    auto d = Build();
    ASSERT_FALSE(d.triangles.empty());
    EXPECT_LE(d.triangles.size(), GetParam().maxVisible);
    Vec3 expect = camera->WorldToScreenPoint(s->transform().position());
    Vec2 c = Centroid(d.triangles);
    // The centroid of the visible faces leans towards the camera a little; a few pixels at most.
    EXPECT_NEAR(c.x, expect.x, 12.f);
    EXPECT_NEAR(c.y, 1334.f - expect.y, 25.f);
}

// A box has 12 triangles and shows at most three faces at once, so 6 is its limit. A quad is flat,
// so both of its triangles may face the camera. The limits are upper bounds, not exact counts,
// which leaves room for a change in how finely the round solids are divided.
INSTANTIATE_TEST_SUITE_P(Kinds, ShapeKindTest,
                         ::testing::Values(KindCase{ShapeKind::Box, 6}, KindCase{ShapeKind::Sphere, 140},
                                           KindCase{ShapeKind::Cylinder, 40}, KindCase{ShapeKind::Capsule, 160},
                                           KindCase{ShapeKind::Quad, 2}));

// There is no depth buffer in a plain triangle list, so later triangles cover earlier ones and
// order decides what is seen. Along the view axis the near box is about 12.4 units away and the
// far one about 18.0.
TEST_F(SceneProjectorTest, FartherShapesDrawFirst) {
    Shape* nearBox = MakeShape("near", {0.f, 0.5f, -2.f});
    nearBox->setColor({1.f, 0.f, 0.f, 0.5f});
    Shape* farBox = MakeShape("far", {0.f, 0.5f, 6.f});
    farBox->setColor({0.f, 0.f, 1.f, 0.25f});
    auto d = Build();
    // firstNear starts one past the end so that min can only lower it. With an empty list both
    // values are 0 and the strict comparison below fails, as it should.
    size_t lastFar = 0, firstNear = d.triangles.size();
    for (size_t i = 0; i < d.triangles.size(); ++i) {
        if (std::abs(d.triangles[i].colors[0].a - 0.25f) < 1e-4f) lastFar = i;
        if (std::abs(d.triangles[i].colors[0].a - 0.5f) < 1e-4f) firstNear = std::min(firstNear, i);
    }
    EXPECT_LT(lastFar, firstNear);
}

TEST_F(SceneProjectorTest, GroundLayersDrawBeforeNearerShapesAndShadowsBetween) {
    // A large ground quad under a box: by depth alone its centre is nearer than the box's back.
    Shape* ground = MakeShape("ground", {0.f, 0.f, 0.f}, ShapeKind::Quad);
    ground->transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    ground->setSize({30.f, 30.f, 1.f});
    // The ground's centre is about 14.1 units deep and the box's about 19.4, so sorting by depth
    // alone would draw the box first and then paint the ground over it. The lower sorting order
    // must win over depth.
    ground->setSortingOrder(-1);
    ground->setColor({0.f, 1.f, 0.f, 0.75f});
    Shape* box = MakeShape("box", {0.f, 0.5f, 8.f});
    box->setColor({1.f, 1.f, 1.f, 0.5f});
    auto* light = GameObject::Create("light");
    light->transform().setLocalEulerAngles({50.f, -30.f, 0.f});
    light->AddComponent<Light>()->setShadows(LightShadows::Hard);

    auto d = Build();
    std::vector<int> order;  // 0 ground, 1 shadow, 2 box, in draw order
    for (const auto& t : d.triangles) {
        float a = t.colors[0].a;
        // Alpha names the kind: 0.75 is the ground, 0.5 the box, and whatever is left counts as
        // shadow. Another object added here with a different alpha would be read as a shadow.
        int kind = std::abs(a - 0.75f) < 1e-4f ? 0 : std::abs(a - 0.5f) < 1e-4f ? 2 : 1;
        // Runs of one kind collapse into a single entry, so triangle counts don't matter but
        // interleaving does: ground, box, ground would give {0, 2, 0} and fail.
        if (order.empty() || order.back() != kind) order.push_back(kind);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(SceneProjectorTest, ShadowsFollowTheLightsSwitchAndFallAwayFromIt) {
    Shape* box = MakeShape("box", {0.f, 1.f, 0.f});
    auto* lightObj = GameObject::Create("light");
    // The light falls at 45 degrees, so a point at height 1 throws its shadow 1 unit towards +x on
    // a floor at height 0. From this camera +x is to the right, which is why the shadow's centroid
    // is expected at a larger screen x.
    lightObj->transform().setLocalEulerAngles({45.f, 90.f, 0.f});  // shining down towards +x
    auto* light = lightObj->AddComponent<Light>();
    // The strength becomes the alpha of the black shadow triangles, and 0.4 is then the value
    // Colored searches for.
    light->setShadowStrength(0.4f);
    EXPECT_TRUE(Colored(Build(), 0.4f).empty()) << "no shadows while off";

    light->setShadows(LightShadows::Hard);
    auto shadow = Colored(Build(), 0.4f);
    ASSERT_FALSE(shadow.empty());
    for (const auto& t : shadow) EXPECT_EQ(t.colors[0], Vec4(0.f, 0.f, 0.f, 0.4f));
    Vec3 boxOnScreen = camera->WorldToScreenPoint(box->transform().position());
    EXPECT_GT(Centroid(shadow).x, boxOnScreen.x + 20.f) << "the shadow falls on the far side from the light";

    box->setCastShadows(false);
    EXPECT_TRUE(Colored(Build(), 0.4f).empty());
    // Casting is turned back on before the light is switched off, so the last empty result can
    // only come from the light.
    box->setCastShadows(true);
    lightObj->SetActive(false);
    EXPECT_TRUE(Colored(Build(), 0.4f).empty()) << "an inactive light casts nothing";
}

TEST_F(SceneProjectorTest, FacesTowardTheLightAreBrighter) {
    auto* lightObj = GameObject::Create("light");
    lightObj->transform().setLocalEulerAngles({90.f, 0.f, 0.f});  // straight down
    lightObj->AddComponent<Light>();
    SceneProjector p(View());
    std::vector<const Light*> lights{lightObj->GetComponent<Light>()};
    // Shade is called directly here, without Build, so the lights have to be handed over first.
    p.SetLights(lights);
    Vec4 c(0.8f, 0.4f, 0.2f, 0.6f);
    // Against light falling straight down, the three normals give cosines of 1, 0 and -1. Side and
    // underside must come out equal: a negative cosine is held at zero, otherwise faces turned
    // away would drop below the ambient level.
    Vec4 top = p.Shade(c, {0.f, 1.f, 0.f}), side = p.Shade(c, {1.f, 0.f, 0.f}), under = p.Shade(c, {0.f, -1.f, 0.f});
    EXPECT_FLOAT_EQ(top.r, 0.8f) << "full light gives the shape's own colour";
    EXPECT_FLOAT_EQ(side.r, 0.8f * SceneProjector::kAmbient);
    EXPECT_FLOAT_EQ(under.r, side.r);
    EXPECT_FLOAT_EQ(top.a, 0.6f) << "alpha passes through";
}

TEST_F(SceneProjectorTest, PartsBehindTheCameraAreClippedAndHiddenObjectsSkipped) {
    // A long quad on the ground reaching from behind the camera to far ahead.
    Shape* strip = MakeShape("strip", {0.f, 0.f, 0.f}, ShapeKind::Quad);
    strip->transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    // Laid flat, the strip runs from z = -30 to 30. A ground point's depth is (z + 20) x 0.707, so
    // the strip's ends lie at about -7.1 and 35.4 and it crosses the camera plane at z = -20.
    // Without clipping, the perspective divide would meet zero there and mirror whatever lies
    // behind.
    strip->setSize({2.f, 60.f, 1.f});
    auto d = Build();
    ASSERT_FALSE(d.triangles.empty());
    for (const auto& t : d.triangles) EXPECT_GE(t.depth, camera->nearClipPlane);

    // Three separate ways to hide a shape are set up together: an inactive object, a disabled
    // component and a layer the camera leaves out. The list is empty only if each of them works.
    strip->gameObject()->SetActive(false);
    Shape* off = MakeShape("off", {0.f, 0.5f, 0.f});
    off->setEnabled(false);
    Shape* hidden = MakeShape("culled", {0.f, 0.5f, 0.f});
    hidden->gameObject()->setLayer(5);
    // Bit n of the mask stands for layer n, so this clears layer 5 and leaves the others visible.
    camera->cullingMask = ~(1 << 5);
    EXPECT_TRUE(Build().triangles.empty());
}

TEST_F(SceneProjectorTest, LinesAreRibbonsOfTheirWidthInWorldOrLocalSpace) {
    auto* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-2.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}});
    line->setWidth(0.5f);
    auto d = Build();
    ASSERT_EQ(d.triangles.size(), 4u) << "two triangles per segment";
    float ppu = View().PixelsPerUnit(camera->WorldToScreenPoint(Vec3(0.f)).z);
    float top = 1e9f, bottom = -1e9f;
    // The middle point, world x = 0, projects to x = 375, so corners within a pixel of that column
    // are the ribbon's two edges there. The full width is expected because the ribbon turns to the
    // camera; lying flat on the ground it would look only about 0.71 as wide from this angle.
    for (const auto& t : d.triangles)
        for (const auto& p : t.points)
            if (std::abs(p.x - 375.f) < 1.f) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    EXPECT_NEAR(bottom - top, 0.5f * ppu, 1.f) << "width in world units at that depth";

    line->setUseWorldSpace(false);
    go->transform().setLocalPosition({0.f, 0.f, 5.f});
    // Moving the object along z shifts the line up the screen but not sideways, so y alone is
    // compared.
    Vec2 moved = Centroid(Build().triangles);
    Vec3 expect = camera->WorldToScreenPoint({0.f, 0.f, 5.f});
    EXPECT_NEAR(moved.y, 1334.f - expect.y, 2.f) << "local points follow the object";

    // A single point has no segment, so nothing is drawn.
    line->setPositionCount(1);
    EXPECT_TRUE(Build().triangles.empty());
}

TEST_F(SceneProjectorTest, WorldLabelsSitOverTheirObjectAtAWorldSize) {
    auto* go = GameObject::Create("bomb");
    go->transform().setLocalPosition({1.f, 0.f, 2.f});
    auto* label = go->AddComponent<TextMesh>();
    label->setText("3");
    label->setOffset({0.f, 1.f, 0.f});
    label->setCharacterSize(0.5f);
    auto d = Build();
    ASSERT_EQ(d.labels.size(), 1u);
    // The anchor is the object's position plus the offset: (1, 0, 2) + (0, 1, 0) = (1, 1, 2). The
    // pixel height is taken at that point's depth, not at the object's.
    Vec3 s = camera->WorldToScreenPoint({1.f, 1.f, 2.f});
    EXPECT_NEAR(d.labels[0].center.x, s.x, 1e-2f);
    EXPECT_NEAR(d.labels[0].center.y, 1334.f - s.y, 1e-2f);
    EXPECT_NEAR(d.labels[0].pixelHeight, 0.5f * View().PixelsPerUnit(s.z), 1e-2f);

    // With the offset the anchor is at (0, 1, -30), about 7.8 units behind the camera plane.
    // Projected anyway, it would turn up mirrored on the screen.
    go->transform().setLocalPosition({0.f, 0.f, -30.f});  // behind the camera
    EXPECT_TRUE(Build().labels.empty());
}

TEST_F(SceneProjectorTest, TemplatesMakeDrawablesByNameWithTheirFields) {
    auto shape = ComponentRegistry::Make("Shape");
    ASSERT_NE(shape, nullptr);
    Json j = Json::parse(R"({"kind":"sphere","color":"#FF000080","size":[2,3,4],"offset":[0,1,0],
                              "castShadows":false,"sortingOrder":-1})");
    // The colour's last two hex digits are alpha: 80 is 128, so 128 / 255 or about 0.502.
    shape->ReadFields(FieldReader(j, nullptr));
    auto* s = dynamic_cast<Shape*>(shape.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind(), ShapeKind::Sphere);
    EXPECT_NEAR(s->alpha(), 128.f / 255.f, 1e-4f);
    EXPECT_EQ(s->size(), Vec3(2.f, 3.f, 4.f));
    EXPECT_FALSE(s->castShadows());
    EXPECT_EQ(s->sortingOrder(), -1);

    auto light = ComponentRegistry::Make("Light");
    Json lj = Json::parse(R"({"shadows":"Hard","intensity":0.5})");
    light->ReadFields(FieldReader(lj, nullptr));
    EXPECT_EQ(dynamic_cast<Light*>(light.get())->shadows(), LightShadows::Hard);

    auto line = ComponentRegistry::Make("LineRenderer");
    // One "width" must reach the end of the line as well as its start, and the alignment name
    // "Local" is read as TransformZ.
    Json linej = Json::parse(R"({"positions":[[0,0,0],[1,2,3]],"width":0.2,"useWorldSpace":false,"alignment":"Local"})");
    line->ReadFields(FieldReader(linej, nullptr));
    auto* l = dynamic_cast<LineRenderer*>(line.get());
    EXPECT_EQ(l->positionCount(), 2);
    EXPECT_EQ(l->GetPosition(1), Vec3(1.f, 2.f, 3.f));
    EXPECT_FLOAT_EQ(l->endWidth(), 0.2f);
    EXPECT_EQ(l->alignment(), LineAlignment::TransformZ);

    auto label = ComponentRegistry::Make("TextMesh");
    // The text is a JSON number on purpose: it must be turned into the string "5", not dropped.
    Json tj = Json::parse(R"({"text":5,"characterSize":0.3})");
    label->ReadFields(FieldReader(tj, nullptr));
    EXPECT_EQ(dynamic_cast<TextMesh*>(label.get())->text(), "5");
}

TEST_F(SceneProjectorTest, ExtremeOrBrokenPlacementsStayWithinTheGuardBand) {
    // Right at the camera and hugely wide: projected corners would run to millions of pixels.
    Shape* wall = MakeShape("wall", camera->transform().position() + camera->transform().forward() * 0.5f,
                            ShapeKind::Quad);
    wall->transform().setRotation(camera->transform().rotation());
    wall->setSize({1e6f, 1e6f, 1.f});
    Shape* broken = MakeShape("broken", {0.f, 0.f, 0.f});
    // NaN compares false with everything, so an ordinary range test can let it through. Such a
    // shape must not put a non-finite corner into the list.
    broken->transform().setLocalPosition({std::nanf(""), 0.f, 0.f});
    camera->nearClipPlane = 0.f;  // a camera setting that cannot project is brought into range
    auto d = Build();
    ASSERT_FALSE(d.triangles.empty()) << "the wall still covers the view";
    const float g = SceneProjector::kGuardBand;
    for (const auto& t : d.triangles)
        for (const auto& p : t.points) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            // The band lets corners run past each screen edge by g times the screen's size on that
            // axis. If g were 1, x could go from -750 to 1500. The extra hundredth of a pixel
            // allows for rounding in the clipping.
            EXPECT_GE(p.x, -750.f * g - 1e-2f);
            EXPECT_LE(p.x, 750.f * (1.f + g) + 1e-2f);
            EXPECT_GE(p.y, -1334.f * g - 1e-2f);
            EXPECT_LE(p.y, 1334.f * (1.f + g) + 1e-2f);
        }
}

}  // namespace
