// Hit-testing the pointer against a canvas of 300 elements: a top bar of badges, 12 panels of a title, a picture
// and a row of buttons with labels inside a masked scroll view, and a full-screen overlay with a hole.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"

using namespace engine;
using namespace engine::ui;

namespace {

// An image that refuses the pointer inside one rectangle. There a hit test has to go on to the
// elements underneath, while elsewhere the overlay itself can answer, so the test points exercise
// both cases.
class Hole : public Image {
public:
    bool IsRaycastLocationValid(const Vec2& p) const override { return !Rect(100.f, 100.f, 550.f, 1100.f).Contains(p); }
};

int count = 0;  // interface objects, the canvas included

// Creates one element and counts it. Both anchors are set to the same point, so the element keeps
// the given size instead of stretching with its parent; a caller that wants stretching moves an
// anchor afterwards.
RectTransform* Make(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    ++count;
    auto* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

void BuildCanvas() {
    Log::SetConsole(false);
    // The benchmarks do not reset the engine after their loops, so this call is what clears the
    // canvas of the previous run.
    Engine::Reset();
    Screen::SetSize(750, 1334);
    // Starts at 1 for the canvas, which is not created through Make. The bar and its 7 badges, the
    // view, the content, 12 panels of 24 elements each and the overlay then bring the count to
    // 300.
    count = 1;
    auto* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<Canvas>();
    auto* bar = Make("topBar", canvasObj, Vec2(0.5f, 1.f), Vec2(0.f, -40.f), Vec2(750.f, 80.f));
    bar->gameObject()->AddComponent<HorizontalLayoutGroup>()->setSpacing(10.f);
    // The badges all get the same position because the bar's layout group is there to space them:
    // 7 x 80 plus 6 gaps of 10 is 620, within the bar's 750.
    for (int i = 0; i < 7; ++i)
        Make("badge" + std::to_string(i), bar->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(80.f, 80.f))
            ->gameObject()->AddComponent<Image>();
    auto* view = Make("scroll", canvasObj, Vec2(0.5f), Vec2(0.f), Vec2(700.f, 1200.f));
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    // Twelve panels of 190 with 11 gaps of 10 take 2,390 of the 2,400 height. The view is 1,200
    // high, so about half of the content is always outside the mask.
    auto* content = Make("content", view->gameObject(), Vec2(0.5f, 1.f), Vec2(0.f, -600.f), Vec2(680.f, 2400.f));
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->setSpacing(10.f);
    for (int p = 0; p < 12; ++p) {
        auto* panel = Make("panel" + std::to_string(p), content->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(680.f, 190.f));
        panel->gameObject()->AddComponent<Image>();
        auto* title = Make("title", panel->gameObject(), Vec2(0.5f, 1.f), Vec2(0.f, -20.f), Vec2(400.f, 36.f));
        title->gameObject()->AddComponent<Text>()->setText("关卡 " + std::to_string(p));
        auto* icon = Make("icon", panel->gameObject(), Vec2(0.f, 0.5f), Vec2(60.f, 0.f), Vec2(80.f, 80.f));
        icon->gameObject()->AddComponent<Image>()->setSprite("Assets/Res/animal/2001.png");
        auto* row = Make("row", panel->gameObject(), Vec2(0.5f, 0.f), Vec2(40.f, 50.f), Vec2(520.f, 80.f));
        row->gameObject()->AddComponent<HorizontalLayoutGroup>()->setSpacing(8.f);
        // Ten buttons of 44 and 9 gaps of 8 make 512, which fits the row's 520.
        for (int b = 0; b < 10; ++b) {
            auto* btn = Make("btn" + std::to_string(b), row->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(44.f, 70.f));
            btn->gameObject()->AddComponent<Image>();
            btn->gameObject()->AddComponent<Button>();
            auto* label = Make("label", btn->gameObject(), Vec2(0.5f), Vec2(0.f), Vec2(40.f, 30.f));
            label->gameObject()->AddComponent<Text>()->setText(std::to_string(b));
        }
    }
    // Added last, after the bar and the scroll view. Make puts both anchors at the zero corner;
    // moving the upper one to 1 with a size of zero stretches the overlay over the whole canvas.
    auto* overlay = Make("overlay", canvasObj, Vec2(0.f), Vec2(0.f), Vec2(0.f));
    overlay->setAnchorMax(Vec2(1.f));
    overlay->gameObject()->AddComponent<Hole>();
}

// Spreads 64 fixed points over the screen, the same in each run. The remainders keep x in 20 to
// 729 and y in 20 to 1313, inside 750 x 1334; point 20, for example, is (50, 52).
std::vector<Vec2> Points() {
    std::vector<Vec2> pts;
    for (int i = 0; i < 64; ++i) pts.emplace_back(20.f + (i * 37) % 710, 20.f + (i * 131) % 1294);
    return pts;
}

void BM_RaycastTopmost(benchmark::State& state) {
    BuildCanvas();
    auto pts = Points();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GraphicRaycaster::Raycast(pts[i++ % pts.size()]));
    state.counters["elements"] = count;
}
BENCHMARK(BM_RaycastTopmost)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_PointerOverInterface(benchmark::State& state) {
    BuildCanvas();
    auto pts = Points();
    size_t i = 0;
    for (auto _ : state) {
        // The query below takes no position, so the pointer has to be moved first; both calls are
        // timed together.
        EventSystem::PointerMove(pts[i++ % pts.size()]);
        benchmark::DoNotOptimize(EventSystem::IsPointerOverGameObject());
    }
    state.counters["elements"] = count;
}
BENCHMARK(BM_PointerOverInterface)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
