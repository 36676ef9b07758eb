/*
 * Runs the server as a separate program, through a shell, to check its options, exit code and
 * state file from outside. Its output goes to files in the test's own directory, where the address
 * or the error text is picked up. Its input is a pipe: closing that ends the wait, and the program
 * then writes its state and exits. Kept batches can therefore be read only after the stop.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "FakeGameServer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAlias = "vandra_program";
constexpr const char* kKey = "program-test-key";

// The stand-in server program, started with options and ended by closing its input; its address is read
// from what it prints.
class ServerProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fake_server_program_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "sdk-settings.json")
            << engine::Json{{"gid", "wx_goose"}, {"krTaAppId", kAlias}, {"krTaAppKey", kKey}}.dump();
    }
    void TearDown() override {
        // Still set when a failed ASSERT left the test early; the child has to end before its
        // files are removed.
        if (program) Stop();
        fs::remove_all(dir);
    }
    // Starts the program; the address it serves, or "" when it printed none (and an error instead).
    std::string Start(const std::string& options) {
        // Output left by an earlier start would be taken for this one's. state.json stays, so a
        // second start loads what the first saved.
        fs::remove(dir / "url.txt");
        fs::remove(dir / "err.txt");
        const std::string cmd = std::string(VANDRA_BINARY_DIR) +
                                "/tests/sdk/server/fake_game_server --state " +
                                (dir / "state.json").string() + " " + options + " >" +
                                (dir / "url.txt").string() + " 2>" + (dir / "err.txt").string();
        program = ::popen(cmd.c_str(), "w");
        for (int i = 0; i < 3000; ++i) {
            std::ifstream in(dir / "url.txt");
            std::string url;
            if (std::getline(in, url) && !url.empty()) return url;
            std::error_code ec;
            // For a missing file file_size sets ec and returns the largest value, which is above
            // 0; without the !ec check that would count as error text.
            if (fs::file_size(dir / "err.txt", ec) > 0 && !ec) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    // Closes the program's input, which ends it; its exit code.
    int Stop() {
        // pclose waits for the child, so state.json is written by the time this returns. A child
        // ended by a signal gives -1.
        const int status = ::pclose(program);
        program = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int Post(const std::string& url, const std::string& key) {
        httplib::Client client(url);
        const std::string ts = "1767000000000";
        const std::string nonce = "0b0e7a5c-8d52-4c4f-9d7e-3c2a1f0e9b8d";
        httplib::Headers headers{{"X-Project-Alias", kAlias},
                                 {"X-Timestamp", ts},
                                 {"X-Nonce", nonce},
                                 {"X-Sign", sdktest::FakeGameServer::AnalyticsSign(kAlias, ts, nonce, key)}};
        // The event id is the signing key, so a kept batch tells which post it came from. The
        // extra braces make events a list of one object.
        const engine::Json body{
            {"project_alias", kAlias},
            {"data",
             {{"device_id", "d"},
              {"events", {{{"event_id", key}, {"properties", engine::Json::object()}}}}}}};
        auto res = client.Post("/v1/dc_api", headers, body.dump(), "application/json");
        return res ? res->status : -1;
    }
    engine::Json State() const {
        std::ifstream in(dir / "state.json");
        return engine::Json::parse(in, nullptr, false);
    }

    fs::path dir;
    FILE* program = nullptr;
};

TEST_F(ServerProgram, TheCollectorChecksSignaturesWithTheSettingsKeyAndKeepsBatchesInTheState) {
    const auto url = Start("--analytics-settings " + (dir / "sdk-settings.json").string());
    ASSERT_FALSE(url.empty());
    EXPECT_EQ(Post(url, kKey), 200);
    EXPECT_EQ(Post(url, "a-guessed-key"), 403);
    ASSERT_EQ(Stop(), 0);
    const auto kept = State().value("analytics", engine::Json::array());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["data"]["events"][0]["event_id"], kKey);

    // The next start knows the batches of the last one; a fault of the route applies to the collector.
    const auto again = Start("--analytics-settings " + (dir / "sdk-settings.json").string() +
                             " --fault v1/dc_api=status:429");
    ASSERT_FALSE(again.empty());
    // The fault answers even a rightly signed batch and keeps it out, so the count below stays at
    // the one loaded from the first run.
    EXPECT_EQ(Post(again, kKey), 429);
    ASSERT_EQ(Stop(), 0);
    EXPECT_EQ(State().value("analytics", engine::Json::array()).size(), 1u);
}

TEST_F(ServerProgram, WithoutAKeyInTheSettingsItRefusesToStart) {
    // Without krTaAppKey the program returns 2 before printing an address. Start sees the error
    // text and gives "", but the pipe stays open for Stop to collect the code.
    std::ofstream(dir / "sdk-settings.json", std::ios::trunc) << R"({"krTaAppId": "a"})";
    EXPECT_EQ(Start("--analytics-settings " + (dir / "sdk-settings.json").string()), "");
    EXPECT_EQ(Stop(), 2);
}

}  // namespace
