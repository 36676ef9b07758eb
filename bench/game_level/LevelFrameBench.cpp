// One simulated frame of a full board: 320 geese standing, 16 running under their own power (each with its
// forward probe every fixed step) and 4 circling the race track, plus the level state's frame work.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/services/LevelHooks.h"

namespace {

class BenchGoose : public game::MovableBase {
public:
    void InitializeSpecialProperties(const game::ConfigMechanism::Row&) override {}
    void SetPaths(const std::vector<glm::vec3>&) override {}
    void UpdateSpecialBehavior() override {}
    void HandleSpecialCollision() override {}
};

std::shared_ptr<engine::Template> GooseTemplate() {
    std::ifstream in(std::string(VANDRA_SOURCE_DIR) + "/content/Assets/3dModel/animal_2001.json");
    engine::Json j = engine::Json::parse(in);
    j["components"][0]["type"] = "BenchGoose";
    std::string error;
    return engine::Template::FromJson(j, "Assets/3dModel/animal_2001", error);
}

struct Board {
    std::vector<BenchGoose*> geese;
};

Board Build() {
    static const bool registered = [] {
        engine::ComponentRegistry::Register<BenchGoose>("BenchGoose");
        return true;
    }();
    (void)registered;
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    game::LevelHooks::Clear();
    game::LevelHooks::playSfx = [](const std::string&, float) {};
    game::LevelHooks::vibrate = [](int32_t) {};
    std::string error;
    game::ConfigManager::Ins().setJsonValue("public", {{"noOps", 5}, {"comboTime", 3}, {"followSwitch", 0}}, &error);
    auto& level = game::GameDataMng::Ins();
    level.setPlayMode(game::PlayMode::Normal);
    level.StartGame(std::make_shared<game::ConfigLevelMap>(), true);

    auto* root = engine::GameObject::Create("level");
    engine::Instantiate(engine::AssetManager::Load<engine::Template>("Assets/3dScene/RaceTrack.json"));
    auto goose = GooseTemplate();
    Board board;
    auto place = [&](int row, int col, float yaw) {
        auto* obj = engine::Instantiate(goose, root, true);
        const glm::vec2 c = game::GridData::Ins().GetWorldPosition(row, col);
        obj->transform().setLocalPosition({c.x, 0.f, c.y});
        obj->transform().setLocalEulerAngles({0.f, yaw, 0.f});
        auto* g = obj->GetComponent<BenchGoose>();
        game::MovableData data;
        data.index = std::to_string(game::GridData::Ins().GetIndex(row, col));
        g->Init(2001, data, nullptr);
        level.AddMovable(g);
        board.geese.push_back(g);
        return g;
    };
    // 20 rows x 16 columns of standing geese inside the track, facing up.
    for (int row = 5; row < 25; ++row)
        for (int col = 7; col < 23; ++col) place(row, col, 0.f);
    // Four geese sent onto the track, where they circle.
    std::vector<BenchGoose*> racers;
    for (int i = 0; i < 4; ++i) racers.push_back(place(10 + i, 5, 270.f));
    for (auto* r : racers) r->StartMoving();
    for (int f = 0; f < 240; ++f) {
        engine::Engine::Step(1.f / 60.f);
        bool all = true;
        for (auto* r : racers) {
            if (r->Runner())
                r->Runner()->SetLoop(true);
            else
                all = false;
        }
        if (all) break;
    }
    // Sixteen geese running on the spot (speed 0), so each probes ahead every fixed step.
    for (int i = 0; i < 16; ++i) {
        BenchGoose* g = board.geese[static_cast<size_t>(i * 20 + 3)];
        g->moveSpeed = 0.f;
        g->StartMoving();
    }
    return board;
}

void BM_LevelFrameFullBoard(benchmark::State& state) {
    Board board = Build();
    int running = 0, onTrack = 0;
    for (auto* g : board.geese) {
        running += g->IsMoving() ? 1 : 0;
        onTrack += g->Runner() ? 1 : 0;
    }
    for (auto _ : state) {
        engine::Engine::Step(1.f / 60.f);
        game::GameDataMng::Ins().GameUpdate();
    }
    state.counters["geese"] = static_cast<double>(board.geese.size());
    state.counters["running"] = running;
    state.counters["onTrack"] = onTrack;
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
