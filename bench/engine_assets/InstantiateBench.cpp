/*
 * Measures how long it takes to create 100 copies of a template with 20 objects. MakeTemplate
 * builds the template once from JSON, with a Marker on each object so that field reading and
 * object references are part of the cost. The benchmark times only the creation and destroys the
 * copies while the clock is paused.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// A component with a few plain fields and one object reference, like most template components.
class Marker : public Component {
public:
    // Runs for each Marker that is instantiated. The second argument of a getter is the value used
    // when the field is missing.
    void ReadFields(const FieldReader& f) override {
        speed = f.Get<float>("speed", 0.f);
        label = f.Get<std::string>("label", "");
        tint = f.GetColor("tint", Vec4(1.f));
        target = f.Object("target");
    }
    float speed = 0.f;
    std::string label;
    Vec4 tint{1.f};
    Ref<GameObject> target;
};

VANDRA_REGISTER_COMPONENT(Marker, "Marker")

Json MarkerFields(const std::string& label, const std::string& target) {
    return Json{{"type", "Marker"}, {"speed", 1.5}, {"label", label}, {"tint", "#FFAA00"}, {"target", target}};
}

// "l3"; written so to keep GCC 12 from a false -Wrestrict on literal + string.
std::string Numbered(const char* prefix, int n) {
    std::string out = prefix;
    out += std::to_string(n);
    return out;
}

// 20 objects: a root, four groups, and 4 + 4 + 4 + 3 leaves, each with a component.
Template MakeTemplate() {
    Json root{{"name", "Board"}, {"components", Json::array({MarkerFields("root", "g0/l0")})}};
    Json groups = Json::array();
    const int leaves[] = {4, 4, 4, 3};
    for (int g = 0; g < 4; ++g) {
        const std::string gname = Numbered("g", g);
        Json children = Json::array();
        for (int l = 0; l < leaves[g]; ++l)
            children.push_back({{"name", Numbered("l", l)},
                                {"position", {l, 0, g}},
                                {"components", Json::array({MarkerFields("leaf", "")})}});
        groups.push_back({{"name", gname}, {"components", Json::array({MarkerFields(gname, gname + "/l0")})},
                          {"children", children}});
    }
    root["children"] = groups;
    std::string error;
    auto t = Template::FromJson(root, "bench/Board", error);
    // If parsing fails, an empty template is returned and the object count test in the benchmark
    // reports it.
    return t ? *t : Template();
}

void BM_Instantiate20ObjectTemplate100Times(benchmark::State& state) {
    // Keeps console output out of the measured time.
    Log::SetConsole(false);
    Engine::Reset();
    const Template t = MakeTemplate();
    // After SkipWithError the timed loop below does not run.
    if (t.objectCount() != 20) state.SkipWithError("template is not 20 objects");
    std::vector<GameObject*> copies;
    // Room for a full batch, so push_back does not reallocate while timed; clear keeps the
    // capacity for the next round.
    copies.reserve(100);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) copies.push_back(Instantiate(t));
        benchmark::DoNotOptimize(copies.data());
        state.PauseTiming();
        // Each round destroys its own copies and ends the frame, so the next one does not start
        // with a fuller world.
        for (GameObject* c : copies) DestroyImmediate(c);
        copies.clear();
        World::Get().EndFrame();
        state.ResumeTiming();
    }
    // An item is one copy of the template, not one object: 10 iterations count as 1000 items.
    state.SetItemsProcessed(state.iterations() * 100);
    Engine::Reset();
}
// Repeated ten times, with only the summary figures such as mean and deviation printed.
BENCHMARK(BM_Instantiate20ObjectTemplate100Times)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
