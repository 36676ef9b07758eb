// One full frame drawn off screen at 750 x 1334 with the software renderer: 400 boxes on a ground quad,
// seen by a tilted camera under a directional light, and 50 interface labels over them. The argument
// switches the light's shadows (0 none, 1 hard).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/Shape.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"

using namespace engine;

namespace {

constexpr int kSide = 20;  // 20 x 20 = 400 boxes
constexpr int kLabels = 50;

// Builds the same scene on every call apart from the shadow mode, so the two benchmark arguments
// differ in nothing else. Positions, angles and colours come from loop indices, not from a random
// source.
void BuildScene(bool shadows) {
    auto* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    // At a pitch of 52 degrees and a height of 28, the centre of the view meets the ground 28 /
    // tan(52), about 21.9, units ahead. Starting from z = -22, that is almost exactly the middle
    // of the board.
    cam->transform().setLocalPosition({0.f, 28.f, -22.f});
    cam->transform().setLocalEulerAngles({52.f, 0.f, 0.f});
    cam->AddComponent<Camera>();
    auto* light = GameObject::Create("Light");
    light->transform().setLocalEulerAngles({50.f, -30.f, 0.f});
    light->AddComponent<Light>()->setShadows(shadows ? LightShadows::Hard : LightShadows::None);

    auto* ground = GameObject::Create("Ground");
    ground->transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    auto* g = ground->AddComponent<Shape>();
    g->setKind(ShapeKind::Quad);
    // 22 x 22 units, which leaves a border of one unit around the 20 x 20 cells of boxes.
    g->setSize({kSide + 2.f, kSide + 2.f, 1.f});
    g->setColor({0.45f, 0.75f, 0.35f, 1.f});
    g->setSortingOrder(-1);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            auto* o = GameObject::Create("box");
            // The half-unit shift centres the board on the origin: column 0 lies at -9.5 and
            // column 19 at 9.5. A height of 0.4 is half a box's 0.8, so the boxes stand on the
            // ground.
            o->transform().setLocalPosition({c - kSide / 2.f + 0.5f, 0.4f, r - kSide / 2.f + 0.5f});
            // Gives neighbours different turns from 0 to 89 degrees: row 3, column 5 gives 86, and
            // row 4, column 5 gives 93, which wraps to 3.
            o->transform().setLocalEulerAngles({0.f, static_cast<float>((r * 7 + c * 13) % 90), 0.f});
            auto* s = o->AddComponent<Shape>();
            s->setSize(Vec3(0.8f));
            s->setColor({1.f, 0.97f - 0.01f * static_cast<float>(r), 0.9f, 1.f});
        }

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        auto* o = GameObject::Create("label", canvas);
        auto* rt = o->AddComponent<ui::RectTransform>();
        rt->setAnchorMin(Vec2(0.f));
        rt->setAnchorMax(Vec2(0.f));
        rt->setSizeDelta({300.f, 40.f});
        // Two columns, at x 160 and 590. Labels of one column are 50 apart, so their 40-high boxes
        // do not overlap, and the last one, at y 1285, is still within the 1334-high screen.
        rt->setAnchoredPosition(
            {160.f + 430.f * static_cast<float>(i % 2), 60.f + 25.f * static_cast<float>(i)});
        auto* t = o->AddComponent<ui::Text>();
        // The number makes each label's text different, and the colour tag splits it into two
        // differently coloured parts.
        t->setText("第" + std::to_string(i + 1) + "关 <color=#E04020>★" + std::to_string(i % 3 + 1) +
                   "</color>");
        t->setFontSize(28);
        t->setColor({0.3f, 0.18f, 0.1f, 1.f});
    }
}

void BM_FullFrameOffscreen(benchmark::State& state) {
    Log::SetConsole(false);
    Engine::Reset();
    Screen::SetSize(750, 1334);
    std::string error;
    auto renderer = SdlRenderer::Create(SdlRenderer::Mode::Offscreen, RenderSettings{}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildScene(state.range(0) != 0);
    // The new components get one frame step before the first drawing, and neither is timed.
    Engine::Step(1.f / 60.f);
    renderer->RenderOffscreen();  // glyph textures and layouts made once, as on a steady screen
    for (auto _ : state) {
        bool drawn = renderer->RenderOffscreen();
        benchmark::DoNotOptimize(drawn);
    }
    renderer.reset();
    Engine::Reset();
}

BENCHMARK(BM_FullFrameOffscreen)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
