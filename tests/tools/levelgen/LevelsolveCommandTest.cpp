// The levelsolve program as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"

namespace {

// Runs the built program through the shell with both output streams going to the file out, which
// each run overwrites. Gives the exit code, or -1 if the program did not exit normally, so a crash
// cannot pass for an expected code.
int Solve(const std::string& args, const std::string& out) {
    const std::string exe = std::string(VANDRA_BINARY_DIR) + "/tools/levelgen/levelsolve";
    const int status = std::system((exe + " " + args + " >" + out + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LevelsolveCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Within one process
        // the tests share this path, and TearDown empties it between them.
        dir = std::filesystem::temp_directory_path() / ("levelsolve_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(LevelsolveCommand, WritesTheWinningTapsOfTheFirstLevelAsAnInputFile) {
    const std::string taps = (dir / "taps.json").string(), out = (dir / "out.txt").string();
    // An assertion, because the tap file is read right after and is of no use if the solver
    // failed.
    ASSERT_EQ(Solve("--level 1 --start 5 --input-out " + taps, out), 0) << Read(out);
    EXPECT_NE(Read(out).find("main level 1 (layout 1): solved"), std::string::npos) << Read(out);
    std::ifstream in(taps);
    const engine::Json events = engine::Json::parse(in);
    ASSERT_FALSE(events.empty());
    // The value of --start is the time of the first tap.
    EXPECT_EQ(events[0]["time"], 5.0);
    for (const auto& e : events) {
        EXPECT_EQ(e["action"], "click");
        EXPECT_GT(e["x"].get<double>(), 0.0);
        EXPECT_LT(e["x"].get<double>(), 750.0);
        EXPECT_GT(e["y"].get<double>(), 0.0);
        EXPECT_LT(e["y"].get<double>(), 1334.0);
    }
}

TEST_F(LevelsolveCommand, TheInputFileWinsTheFirstLevelInTheGame) {
    const std::string taps = (dir / "taps.json").string(), out = (dir / "out.txt").string();
    ASSERT_EQ(Solve("--level 1 --start 5 --input-out " + taps, out), 0) << Read(out);
    const std::string game = std::string(VANDRA_BINARY_DIR) + "/app/game/vandra";
    const std::string data = (dir / "data").string();
    // The first tap comes at 5 seconds, so a run of 14 leaves nine for the taps to play out and
    // the win to be saved. The fresh data folder matters as well: the check at the end counts on a
    // player who starts on level 1.
    const int status =
        std::system((game + " --headless --fixed-step 0.02 --seconds 14 --data-dir " + data + " --input " +
                     taps + " --log " + (dir / "run.log").string() + " >/dev/null 2>&1")
                        .c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(dir / "data" / "prefs.json");
    // Parsing without exceptions: a missing or broken file gives a value that contains nothing, so
    // the assertion below fails and prints the game's log.
    const engine::Json prefs = engine::Json::parse(in, nullptr, false);
    ASSERT_TRUE(prefs.contains("vandra_game_qesh")) << Read((dir / "run.log").string());
    // The entry is itself JSON kept as a string, so it takes a second parse. A store without
    // user_level reads as 0 and fails the check.
    const engine::Json store =
        engine::Json::parse(prefs["vandra_game_qesh"].get<std::string>(), nullptr, false);
    EXPECT_EQ(store.value("user_level", 0), 2) << "level 1 is won and the player is on level 2";
}

TEST_F(LevelsolveCommand, BadUseAndMissingLevelsExitWithTwo) {
    const std::string out = (dir / "out.txt").string();
    EXPECT_EQ(Solve("", out), 2);
    EXPECT_EQ(Solve("--level x", out), 2);
    // Reads the output of the "--level x" run, the last one to write the file; keep each Read
    // directly after the call it belongs to.
    EXPECT_NE(Read(out).find("whole number"), std::string::npos);
    // A main level and a hard level cannot be asked for together.
    EXPECT_EQ(Solve("--level 1 --hard 1", out), 2);
    EXPECT_EQ(Solve("--hard 999", out), 2);
    EXPECT_NE(Read(out).find("no hard level row 999"), std::string::npos) << Read(out);
    EXPECT_EQ(Solve("--level 1 --content " + (dir / "nowhere").string(), out), 2);
}

TEST_F(LevelsolveCommand, ALevelPastTheLastPlaysItsLoopedRow) {
    const std::string out = (dir / "out.txt").string();
    // Level 41 has to resolve to row 21, and the message names the row that was played, not the
    // number asked for. The node limit bounds the search, and running into it would not count as
    // solved.
    ASSERT_EQ(Solve("--level 41 --node-limit 50000", out), 0) << Read(out);
    EXPECT_NE(Read(out).find("main level 21 (layout 21): solved"), std::string::npos) << Read(out);
}

}  // namespace
