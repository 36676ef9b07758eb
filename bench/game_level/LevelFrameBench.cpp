// Frames of a level's board: geese standing, running (each with its forward probe every fixed step),
// bumping and circling the race track, and the dead-board check, on the full board and as boards grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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
    std::vector<BenchGoose*> runners;  // free ahead: they run on the spot for as long as the benchmark lasts
    std::vector<BenchGoose*> blocked;  // one row of geese, each with a standing goose right ahead
};

// The idle hint would stop a runner after a few quiet seconds, so it waits for ever here.
void Setup() {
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
    game::ConfigManager::Ins().setJsonValue(
        "public", {{"noOps", 1000000}, {"comboTime", 3}, {"followSwitch", 0}}, &error);
    auto& level = game::GameDataMng::Ins();
    level.setPlayMode(game::PlayMode::Normal);
    level.StartGame(std::make_shared<game::ConfigLevelMap>(), true);
}

// A block of `count` geese around the board's centre, `side` (16 or more) columns wide, facing up. When
// `dead`, the goose at the top of each column faces down instead, so no goose has a way out; otherwise 16
// geese in the middle row have an empty cell ahead and are the runners. Blocks of more than 900 geese spill
// past the grid's 30 x 30 cells, which only the benchmark does.
Board Build(int count, int side, bool dead, bool withTrack, int topRow = -1) {
    Setup();
    auto& level = game::GameDataMng::Ins();
    auto* root = engine::GameObject::Create("level");
    if (withTrack)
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
        const int r = std::clamp(row, 0, game::GridData::ROW - 1),
                  k = std::clamp(col, 0, game::GridData::COL - 1);
        data.index = std::to_string(game::GridData::Ins().GetIndex(r, k));
        g->Init(2001, data, nullptr);
        level.AddMovable(g);
        board.geese.push_back(g);
        return g;
    };
    const int cells = dead ? count : count + 16;
    const int rows = (cells + side - 1) / side;
    const int row0 = topRow < 0 ? 15 - rows / 2 : topRow - (rows - 1), col0 = 15 - side / 2;
    const int holeRow = row0 + rows / 2 + 1, holeCol0 = col0 + side / 2 - 8;
    auto isHole = [&](int row, int col) {
        return !dead && row == holeRow && col >= holeCol0 && col < holeCol0 + 16;
    };
    for (int i = 0; i < cells; ++i) {
        const int row = row0 + i / side, col = col0 + i % side;
        if (isHole(row, col)) continue;
        const bool top = i + side >= cells;  // no goose above it
        BenchGoose* g = place(row, col, dead && top ? 180.f : 0.f);
        if (isHole(row + 1, col))
            board.runners.push_back(g);
        else if (row == row0 + 2 && !top)
            board.blocked.push_back(g);
    }
    return board;
}

void SendRacersRound(Board& board) {
    // Four geese sent onto the track, where they circle.
    std::vector<BenchGoose*> racers;
    for (int i = 0; i < 4; ++i) {
        auto* obj = engine::Instantiate(GooseTemplate(), engine::GameObject::Find("level"), true);
        const glm::vec2 c = game::GridData::Ins().GetWorldPosition(10 + i, 5);
        obj->transform().setLocalPosition({c.x, 0.f, c.y});
        obj->transform().setLocalEulerAngles({0.f, 270.f, 0.f});
        auto* g = obj->GetComponent<BenchGoose>();
        game::MovableData data;
        data.index = std::to_string(game::GridData::Ins().GetIndex(10 + i, 5));
        g->Init(2001, data, nullptr);
        game::GameDataMng::Ins().AddMovable(g);
        board.geese.push_back(g);
        racers.push_back(g);
    }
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
}

void StartRunners(Board& board, size_t count) {
    // Speed 0: they stay on their cells, probing ahead every fixed step.
    for (size_t i = 0; i < board.runners.size() && i < count; ++i) {
        board.runners[i]->moveSpeed = 0.f;
        board.runners[i]->StartMoving();
    }
}

int Running(const Board& board) {
    int running = 0;
    for (auto* g : board.geese) running += g->IsMoving() && !g->Runner() ? 1 : 0;
    return running;
}

// Times one level frame per iteration; the count of running geese is read outside the timing, and the
// benchmark fails when fewer than 16 kept running in any frame.
int TimeRunningFrames(benchmark::State& state, const Board& board) {
    int leastRunning = 1 << 30;
    for (auto _ : state) {
        engine::Engine::Step(1.f / 60.f);
        game::GameDataMng::Ins().GameUpdate();
        state.PauseTiming();
        leastRunning = std::min(leastRunning, Running(board));
        state.ResumeTiming();
    }
    if (leastRunning < 16) state.SkipWithError("fewer than 16 geese kept running");
    return leastRunning;
}

// One frame of a full board: 320 standing geese, 16 running through every timed frame and 4 circling the
// race track, plus the level state's frame work.
void BM_LevelFrameFullBoard(benchmark::State& state) {
    Board board = Build(320, 16, false, true, 23);
    SendRacersRound(board);
    StartRunners(board, 16);
    const int leastRunning = TimeRunningFrames(state, board);
    state.counters["geese"] = static_cast<double>(board.geese.size());
    state.counters["running"] = leastRunning;
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelFrameFullBoard)->Unit(benchmark::kMicrosecond);

// The worst frame: 16 geese of the full board start at once and bump into the goose ahead in it.
void BM_LevelFrameSixteenBump(benchmark::State& state) {
    Board board = Build(320, 16, false, true, 23);
    int leastBumped = 1 << 30;
    std::vector<BenchGoose*> sixteen(board.blocked.begin(), board.blocked.begin() + 16);
    for (auto _ : state) {
        state.PauseTiming();
        for (int f = 0; f < 30; ++f) engine::Engine::Step(1.f / 60.f);  // the last bump's clips settle
        for (auto* g : sixteen) {
            g->moveSpeed = 0.f;
            g->StartMoving();
        }
        state.ResumeTiming();
        engine::Engine::Step(1.f / 60.f);
        game::GameDataMng::Ins().GameUpdate();
        state.PauseTiming();
        int bumped = 0;
        for (auto* g : sixteen) bumped += g->IsMoving() ? 0 : 1;
        leastBumped = std::min(leastBumped, bumped);
        state.ResumeTiming();
    }
    if (leastBumped < 16) state.SkipWithError("not every goose bumped in the timed frame");
    state.counters["bumped"] = leastBumped;
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelFrameSixteenBump)->Unit(benchmark::kMicrosecond);

int SideFor(int64_t count) {
    return std::max(16, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
}

// The running frame as the board grows: the cost should grow no faster than the board.
void BM_LevelFrameRunningScaling(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Board board = Build(count, SideFor(count), false, false);
    StartRunners(board, 16);
    const int leastRunning = TimeRunningFrames(state, board);
    state.counters["running"] = leastRunning;
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelFrameRunningScaling)
    ->Arg(120)
    ->Arg(320)
    ->Arg(920)
    ->Arg(2020)
    ->Unit(benchmark::kMicrosecond);

// The dead-board check on a board where no goose has a way out, so every goose is asked.
void BM_DeadBoardCheckScaling(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Board board = Build(count, SideFor(count), true, false);
    engine::Engine::Step(1.f / 60.f);
    bool dead = true;
    for (auto _ : state) dead = game::GameDataMng::Ins().isDead() && dead;
    if (!dead) state.SkipWithError("the board was not dead");
    state.counters["geese"] = count;
    engine::Engine::Reset();
}
BENCHMARK(BM_DeadBoardCheckScaling)->Arg(120)->Arg(320)->Arg(920)->Arg(2020)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
