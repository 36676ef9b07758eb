// One simulated frame of a full fruit board in the shipped fruit scene: 100 geese and 60 fruit, 20 of the
// geese running on the spot (each casting its ray every fixed step), plus the rule engine's idle hint.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/level/services/LevelHooks.h"

namespace {

// Puts a made-up level into the configuration, loads the scene on it, waits until the board stands
// and sets 20 geese running. Returns the number of pieces put into the level, 160.
int Build() {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_SOURCE_DIR) / "content");
    game::LevelHooks::Clear();
    // Empty hooks keep sound, vibration and trail effects out of the measured frame.
    game::LevelHooks::playSfx = [](const std::string&, float) {};
    game::LevelHooks::vibrate = [](int32_t) {};
    game::LevelHooks::showTrailingEff = [](int32_t, engine::GameObject*,
                                           std::function<void(engine::GameObject*)>) {};
    auto& config = game::ConfigManager::Ins();
    std::string error;
    config.setJsonValue("public", {{"noOps", 5}}, &error);
    // A piece's cell is written as x + 30 * y, so column 5 of row 4 is index 125. Colours stay
    // within 1 to 7: the goose on that cell gets 1 + 9 % 7 = 3.
    engine::Json objs = engine::Json::array();
    int pieces = 0;
    // Geese on the even cells of rows 4..23 and columns 5..24 facing up, fruit between them.
    for (int y = 4; y < 24; y += 2)
        for (int x = 5; x < 25; x += 2)
            objs.push_back(
                {{"index", x + 30 * y}, {"objType", 2}, {"eulerAngles", 0.0}, {"color", 1 + (x + y) % 7}});
    // Rows 5 to 23 in steps of two and columns 5 to 15 in steps of two give 10 x 6 = 60 fruit.
    // Their odd rows never meet the even rows of the geese.
    for (int y = 5; y < 24; y += 2)
        for (int x = 5; x < 17; x += 2)
            objs.push_back({{"index", x + 30 * y}, {"objType", 1}, {"color", 1 + x % 7}});
    pieces = static_cast<int>(objs.size());
    config.setJsonValue("sheeplevel",
                        {{"1", {{"level", 1}, {"invokeId", 1}, {"lvProp", 0.9}, {"isRotate", 0}}}}, &error);
    config.setJsonValue("sheepLevelMap", {{"1", {{"level", 1}, {"objs", objs}}}}, &error);
    // The level's rows have to be in the configuration before the scene is loaded and stepped.
    game::ResourceManager::LoadScene("EatSheepGame");
    // Waits at most 600 frames, ten simulated seconds. The root is looked up anew in each frame
    // because it may not exist yet.
    for (int f = 0; f < 600; ++f) {
        engine::Engine::Step(1.f / 60.f);
        auto* root = engine::World::Get().FindObjectOfType<game::EatGameRoot>();
        if (root && root->Built()) break;
    }
    for (int f = 0; f < 120; ++f) engine::Engine::Step(1.f / 60.f);  // the camera's drop
    auto& logic = game::EatGamepLogic::Instance();
    const auto geese = logic.Animals();
    // Takes every fifth goose, 0, 5, up to 95, to spread the runners over the board; the second
    // condition ends the loop early if there are fewer geese.
    for (size_t i = 0; i < 20 && i * 5 < geese.size(); ++i) {
        game::EatAnimalBase* g = geese[i * 5];
        logic.ClickHitObj(g->gameObject());
        // Without speed a running goose stays where it is, so the load does not thin out through
        // geese leaving the board.
        g->moveSpeed = 0.f;
    }
    return pieces;
}

void BM_FruitFrameFullBoard(benchmark::State& state) {
    const int pieces = Build();
    int running = 0;
    const auto geese = game::EatGamepLogic::Instance().Animals();
    // Counted before the timed loop, so the counter shows how many geese were really running at
    // its start.
    for (auto* g : geese) running += g->IsMoving() ? 1 : 0;
    for (auto _ : state) engine::Engine::Step(1.f / 60.f);
    state.counters["pieces"] = pieces;
    state.counters["geese"] = static_cast<double>(geese.size());
    state.counters["running"] = running;
    engine::Engine::Reset();
}
BENCHMARK(BM_FruitFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
