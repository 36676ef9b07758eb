#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "DumpedBoard.h"
#include "GameRun.h"

extern char** environ;

namespace fs = std::filesystem;

namespace e2e {
namespace {

constexpr int kRounds = 50;
constexpr double kRunSeconds = 12.0;

struct Committed {
    int64_t level = 0;
    int64_t loginTime = 0;
    bool started = false;  // the record of a started game exists (no longer new)
};

// Starts the game on the run's data directory; answers its process id.
pid_t Start(const GameRun& run, const std::string& now) {
    const std::string binary = std::string(VANDRA_BINARY_DIR) + "/app/game/vandra";
    const std::string data = (run.dir() / "data").string();
    const std::string input = (run.dir() / "input.json").string();
    const std::string seconds = std::to_string(kRunSeconds);
    std::vector<std::string> args = {
        binary, "--headless", "--fixed-step", "0.0166667",  "--seconds", seconds,   "--now",
        now,    "--seed",     "20261226",     "--data-dir", data,        "--input", input};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The process's exit status, or -1 when it was killed.
int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string NowOfRound(int round) {
    // One hour later each round, so a start-up always has a newer login time to save.
    const int hours = 10 + round;
    char text[32];
    std::snprintf(text, sizeof text, "2026-12-%02dT%02d:00:00Z", 26 + hours / 24, hours % 24);
    return text;
}

// Runs that save (start-ups and a scripted win of the first level) are killed at random moments, over and
// over on one data directory: the preferences file always parses, nothing is set aside as unreadable, and no
// value a finished save committed goes back.
TEST(KillEndToEnd, ASaveKilledAtAnyMomentLeavesTheLastCommittedRecord) {
    GameRun run("kill");
    // A returning player at level 1: every run starts at home, whose start button opens the level reached.
    // Where the geese of level 1 stand once its entry is over, from a throwaway run.
    run.WriteReturningPlayer(1);
    run.SaveData();
    Json script = Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")});
    ASSERT_EQ(run.Play(6.0, script), 0);
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    const auto taps = board.WinningTaps(6.0, 1.5);
    ASSERT_TRUE(taps.has_value());
    for (const auto& t : *taps) script.push_back(t);
    run.RestoreData();
    std::ofstream(run.dir() / "input.json", std::ios::trunc) << script.dump();

    // How long one whole run takes here, so the kills spread over all of it.
    auto begin = std::chrono::steady_clock::now();
    pid_t whole = Start(run, NowOfRound(0));
    ASSERT_GT(whole, 0);
    ASSERT_EQ(WaitFor(whole), 0);
    ASSERT_EQ(run.Store().value("user_level", 0), 2) << "the scripted run does not win: " << script.dump();
    const auto span =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    run.RestoreData();

    std::mt19937 random(20261226);
    std::uniform_int_distribution<int64_t> moment(0, span.count() * 9 / 10);
    Committed last{1, 0, true};
    int killed = 0;
    for (int round = 1; round <= kRounds; ++round) {
        pid_t pid = Start(run, NowOfRound(round));
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(pid, SIGKILL);
        if (WaitFor(pid) == -1) ++killed;

        const fs::path file = run.dir() / "data" / "prefs.json";
        const Json prefs = GameRun::ReadJson(file);
        ASSERT_TRUE(prefs.is_object()) << "round " << round << ": the file does not parse";
        ASSERT_EQ(prefs.size(), prefs.contains("vandra_game_qesh") ? 1u : 0u)
            << "round " << round << ": something was set aside: " << prefs.dump().substr(0, 300);
        const Json store = run.Store();
        ASSERT_TRUE(store.is_object()) << "round " << round;
        Committed now;
        now.level = store.value("user_level", int64_t{0});
        now.loginTime = store.value("user_loginTime", int64_t{0});
        now.started = store.contains("user_isNew") && !store["user_isNew"].get<bool>();
        EXPECT_GE(now.level, last.level) << "round " << round;
        EXPECT_GE(now.loginTime, last.loginTime) << "round " << round;
        EXPECT_TRUE(now.started || !last.started) << "round " << round;
        last = now;
    }
    // The kills did land inside runs, and the saves did happen between them.
    EXPECT_GE(killed, kRounds / 5);
    EXPECT_TRUE(last.started);
    // On a loaded machine every kill may land before the win; a run left to finish on the same data then
    // still saves it over whatever the kills left.
    if (last.level < 2) {
        pid_t pid = Start(run, NowOfRound(kRounds + 1));
        ASSERT_GT(pid, 0);
        ASSERT_EQ(WaitFor(pid), 0);
        last.level = run.Store().value("user_level", int64_t{0});
    }
    EXPECT_EQ(last.level, 2) << "the win was never saved";
}

}  // namespace
}  // namespace e2e
