/*
 * Starts the headless game at chosen clock times and checks which scene it ends in and what it has
 * stored. The runs of one test share a data directory, so each Run carries on from what the one
 * before saved. The reading helpers open their files anew at each call and so need a finished Run
 * before them. Rewrite changes the stored state between two runs, to set up a case that play alone
 * would not reach so quickly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

// Runs of the headless game over one data directory, read back through the scene dump, the log and the
// preferences file.
class StartupRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together give each test a directory of its own, even
        // when several test processes run at once.
        dir = fs::temp_directory_path() / ("vandra_startup_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One run; false when the executable did not exit with 0.
    bool Run(const std::string& now, int frames = 40) {
        // 40 frames of 1/60 s are about 0.67 s of game time, however long the run really takes.
        // The value of now goes into the shell command unquoted, so it must hold no spaces.
        const std::string cmd = std::string(VANDRA_BINARY_DIR) + "/app/game/vandra --headless --fixed-step 0.0166667" +
                                " --frames " + std::to_string(frames) + " --now " + now + " --data-dir " +
                                (dir / "data").string() + " --dump-scene " + (dir / "scene.json").string() +
                                " --log " + (dir / "run.log").string() + " >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::string SceneName() const {
        std::ifstream in(dir / "scene.json");
        // A dump without a scene name gives an empty string, while a missing or broken file makes
        // the parse throw and fails the test.
        return json::parse(in).value("scene", "");
    }
    std::string Log() const {
        std::ifstream in(dir / "run.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The game's stored dictionary, from the one entry of the preferences file.
    json Store() const {
        std::ifstream in(dir / "data" / "prefs.json");
        json prefs = json::parse(in);
        // The entry is a string that holds JSON, hence the second parse; at throws when the game
        // has stored nothing.
        return json::parse(prefs.at("vandra_game_qesh").get<std::string>());
    }
    // A stored record (kept as its JSON text).
    json Record(const std::string& key) const { return json::parse(Store().at(key).get<std::string>()); }
    // Needs an earlier Run, since the preferences file must exist. The change sees the inner
    // dictionary, where records are still JSON text: a plain value can be set directly, but a
    // record must be parsed and dumped again by the caller.
    void Rewrite(const std::function<void(json&)>& change) {
        std::ifstream in(dir / "data" / "prefs.json");
        json prefs = json::parse(in);
        in.close();
        json store = json::parse(prefs.at("vandra_game_qesh").get<std::string>());
        change(store);
        // The dictionary goes back as text, the form in which Store expects to find it.
        prefs["vandra_game_qesh"] = store.dump();
        std::ofstream(dir / "data" / "prefs.json", std::ios::trunc) << prefs.dump();
    }

    fs::path dir;
};

TEST_F(StartupRunTest, FirstRunPlaysAndLeavesTheRecordStored) {
    ASSERT_TRUE(Run("2026-12-26T10:00:00Z"));
    EXPECT_EQ(SceneName(), "Game");
    const std::string log = Log();
    EXPECT_NE(log.find("登录成功"), std::string::npos);
    EXPECT_NE(log.find("加载场景完成--------------"), std::string::npos);
    EXPECT_EQ(log.find("加载本地配置失败"), std::string::npos);

    json store = Store();
    EXPECT_EQ(store.at("user_isNew"), false);
    // 10:00 UTC on 2026-12-26 in Unix seconds, so the login time comes from --now and not from the
    // machine's clock.
    EXPECT_EQ(store.at("user_loginTime"), 1798279200);
    EXPECT_EQ(store.at("user_isOnLine"), false);
    EXPECT_EQ(store.at("user_onlineTime"), 0.0);
    json items = Record("user_item");
    EXPECT_EQ(items.at("2001"), 1);
    EXPECT_EQ(items.at("3001"), 1);
    EXPECT_EQ(Record("user_signData").at("day"), 1);
    EXPECT_EQ(Record("user_dayTaskData").at("date"), "2026-12-26");
}

TEST_F(StartupRunTest, SecondRunIsAReturningPlayer) {
    ASSERT_TRUE(Run("2026-12-26T10:00:00Z"));
    ASSERT_EQ(SceneName(), "Game");
    ASSERT_TRUE(Run("2026-12-26T11:00:00Z"));
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Store().at("user_isNew"), false);
    // 3600 more than after the first run, as the second starts one hour later.
    EXPECT_EQ(Store().at("user_loginTime"), 1798282800);
    // The base items stay owned once, not granted again.
    EXPECT_EQ(Record("user_item").at("2001"), 1);
    EXPECT_EQ(Record("user_item").at("3001"), 1);
}

TEST_F(StartupRunTest, ALaterUtcDateRollsTheDayOverTheSameDateDoesNot) {
    ASSERT_TRUE(Run("2026-12-26T10:00:00Z"));
    // A first run leaves 0.0 and false here, the same values a new day sets. Planting others is
    // what makes a reset visible.
    Rewrite([](json& store) {
        store["user_onlineTime"] = 120.0;
        store["user_isOnLine"] = true;
    });
    // Later the same UTC day (the local date may differ): nothing resets.
    ASSERT_TRUE(Run("2026-12-26T23:30:00Z"));
    EXPECT_EQ(Store().at("user_onlineTime"), 120.0);
    EXPECT_EQ(Store().at("user_isOnLine"), true);
    EXPECT_EQ(Record("user_dayTaskData").at("date"), "2026-12-26");

    // Only 40 minutes after the run before, but past midnight UTC: the change of date counts, not
    // the hours gone by.
    ASSERT_TRUE(Run("2026-12-27T00:10:00Z"));
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(Store().at("user_onlineTime"), 0.0);
    EXPECT_EQ(Store().at("user_isOnLine"), false);
    EXPECT_EQ(Record("user_dayTaskData").at("date"), "2026-12-27");
}
