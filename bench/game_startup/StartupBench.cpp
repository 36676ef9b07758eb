// Start-up to the first frame of the next scene, headless.
//
// BM_StartupInProcess: from an empty world to the end of the first frame the next scene runs ("Game" for
// a new player, "Home" for a returning one), in this process: the start scene, the tables, the record and
// the scene load.
// BM_StartupProcess: the same from process start: the game executable run headless for exactly the frames
// that take it into the first frame of its next scene (a new player's), then its exit.
// BM_StartupMinimalSdl: the peer it is held against, a program that loads SDL2 alone, starts it as a
// headless run does and exits. Both are started the same way (no shell) and timed by the wall clock; on a
// busy machine run them with --benchmark_enable_random_interleaving=true so that both meet the same load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/startup/StartScene.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kMaxFrames = 120;

// Steps from a fresh world until the first frame of the next scene has run; the frames taken.
int StartUp() {
    engine::Engine::Reset();
    game::StartScene::Register();
    engine::SceneLoader::LoadSceneAsync(game::StartScene::kName);
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        const std::string before = engine::World::Get().activeSceneName();
        engine::Engine::Step(kStep);
        // The scene that was active when this frame began is the next scene: this was its first frame.
        if (before == "Game" || before == "Home") return frame;
    }
    return -1;
}

void BM_StartupInProcess(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
    const bool returning = state.range(0) == 1;
    std::shared_ptr<engine::MemoryPreferences> seeded;
    if (returning) {
        seeded = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(seeded);
        StartUp();
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new player starts from nothing; a returning one from the record of an earlier run.
        auto prefs = std::make_shared<engine::MemoryPreferences>();
        if (seeded) prefs->SetString("vandra_game_qesh", seeded->GetString("vandra_game_qesh"));
        engine::Preferences::Set(prefs);
        state.ResumeTiming();
        frames = StartUp();
        if (frames < 0) state.SkipWithError("the next scene never ran");
    }
    state.counters["frames"] = frames;
    state.SetLabel(returning ? "Home" : "Game");
    engine::Engine::Reset();
}
BENCHMARK(BM_StartupInProcess)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Starts the program with its output thrown away and waits for it; true when it exited with 0.
bool RunToExit(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupProcess(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vandra_startup_bench_" + std::to_string(::getpid()));
    // The frames an in-process start-up takes, so the run ends in the first frame of the next scene.
    engine::Log::SetConsole(false);
    engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
    engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    const int frames = StartUp();
    engine::Engine::Reset();
    if (frames < 0) {
        state.SkipWithError("the next scene never ran");
        return;
    }
    // VANDRA_STARTUP_GAME names another build's executable, to hold two builds side by side.
    const char* other = std::getenv("VANDRA_STARTUP_GAME");
    const std::vector<std::string> args = {
        other && *other ? std::string(other) : std::string(VANDRA_BINARY_DIR) + "/app/game/vandra",
        "--headless",
        "--fixed-step",
        "0.0166667",
        "--now",
        "2026-12-26T10:00:00Z",
        "--frames",
        std::to_string(frames),
        "--data-dir",
        (dir / "data").string()};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        if (!RunToExit(args)) state.SkipWithError("the game run failed");
    }
    std::filesystem::remove_all(dir);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_StartupMinimalSdl(benchmark::State& state) {
    for (auto _ : state) {
        if (!RunToExit({MINIMAL_SDL_BIN})) state.SkipWithError("the minimal SDL2 program failed");
    }
}
BENCHMARK(BM_StartupMinimalSdl)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
