/*
 * Runs the built game as a separate process through the shell and judges it by its exit code and
 * the files it writes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {
std::string Exe() { return std::string(VANDRA_BINARY_DIR) + "/app/game/vandra"; }

int RunGame(const std::string& args) {
    int status = std::system((Exe() + " " + args + " >/dev/null 2>&1").c_str());
    // A run ended by a signal has no exit code; -1 keeps it from matching any code the tests
    // expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path TempDir(const std::string& name) {
    // The process id keeps test runs going on at the same time apart, and remove_all clears what
    // an earlier process with the same id left behind.
    fs::path p = fs::temp_directory_path() / ("vandra_cli_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}
}  // namespace

TEST(Executable, HeadlessRunWritesSceneDump) {
    auto dir = TempDir("dump");
    auto out = dir / "scene.json";
    // Fatal on failure, since the dump read below exists only after a successful run.
    ASSERT_EQ(RunGame("--headless --frames 10 --data-dir " + (dir / "data").string() + " --dump-scene " + out.string()),
              0);
    std::ifstream in(out);
    auto j = nlohmann::json::parse(in);
    EXPECT_TRUE(j.contains("scene"));
    EXPECT_TRUE(j["objects"].is_array());
    fs::remove_all(dir);
}

TEST(Executable, BadOptionExitsWithTwo) {
    EXPECT_EQ(RunGame("--frames nope"), 2);
    EXPECT_EQ(RunGame("--what"), 2);
}

TEST(Executable, InputScriptErrorsStopTheRun) {
    auto dir = TempDir("input");
    auto bad = dir / "bad.json";
    // This event has neither a frame nor a time. The temporary stream closes at the end of the
    // statement, so the text is on disk before the game starts.
    std::ofstream(bad) << R"([{"action": "click", "x": 1, "y": 2}])";
    EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + (dir / "d").string() + " --input " + bad.string()), 2);
    auto good = dir / "good.json";
    std::ofstream(good) << R"([{"frame": 1, "action": "click", "x": 10, "y": 20}])";
    EXPECT_EQ(RunGame("--headless --frames 3 --data-dir " + (dir / "d").string() + " --input " + good.string()), 0);
    fs::remove_all(dir);
}
