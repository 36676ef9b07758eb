/*
 * Runs the game on damaged saves, preference files, content tables and input scripts, and checks
 * how each run ends. One parameterized test walks a table of cases: the case's prepare step writes
 * its input into the run's directory and returns extra options, the game plays with the case's
 * script, and the exit status is compared before the case's check reads what the run left in its
 * log, scene or stored data. Preparing must come before playing, and checking after it. A separate
 * test starts the executable through the shell to try malformed option values.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>

#include "GameRun.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

constexpr const char* kSaveKey = "vandra_game_qesh";
constexpr const char* kBackupKey = "vandra_game_qesh_backup";

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Nested(3) gives "[[[]]]": the brackets balance, so the text is well-formed JSON and only its
// depth can make a reader refuse it. The depth must not be negative, since the cast would turn it
// into a huge size.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

void WritePrefs(GameRun& run, const std::string& entry) {
    // The entry is stored as a JSON string, so the file itself parses even when the text inside
    // the entry does not. The temporary stream closes at the end of the statement, which puts the
    // whole file on disk before the game starts.
    std::ofstream(run.dir() / "data" / "prefs.json", std::ios::trunc) << Json{{kSaveKey, entry}}.dump();
}

void WriteRecord(GameRun& run, const Json& record) { WritePrefs(run, record.dump()); }

// A copy of the shipped content to break, used by the run through --assets.
fs::path CopyContent(GameRun& run) {
    const fs::path to = run.dir() / "content";
    // Without the overwrite option, fs::copy throws on files that already exist, so an earlier
    // copy has to go first.
    fs::remove_all(to);
    fs::copy(fs::path(VANDRA_SOURCE_DIR) / "content", to, fs::copy_options::recursive);
    return to;
}

// Must name the same folder that CopyContent fills.
std::string ContentOption(GameRun& run) { return "--assets " + (run.dir() / "content").string(); }

Json Prefs(GameRun& run) { return GameRun::ReadJson(run.dir() / "data" / "prefs.json"); }

struct Hostile {
    const char* name;
    // Writes the bad input; answers the extra command-line options.
    std::function<std::string(GameRun&)> prepare;
    Json script;
    int exitCode;
    // Checks the message or fallback after the run.
    std::function<void(GameRun&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Hostile; otherwise failures would print the parameter as raw bytes.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

const Json kReturning = {{"user_isNew", false}, {"user_loginTime", 1798274650}};

Json ReturningAt(int64_t level, int64_t awardLevel) {
    Json r = kReturning;
    r["user_level"] = level;
    r["user_awardLevel"] = awardLevel;
    return r;
}

// The level the top bar would show and the stored record read back after a run.
void ExpectLevelRead(GameRun& run, int64_t level, int64_t awardLevel) {
    EXPECT_EQ(run.SceneName(), "Home");
    const Json store = run.Store();
    // The default of -99 matches no case's expected award level, so a record without the key fails
    // here.
    EXPECT_EQ(store.value("user_awardLevel", int64_t{-99}), awardLevel) << store.dump();
    EXPECT_NE(run.Log().find("out of range, read as " + std::to_string(level)), std::string::npos)
        << run.Log();
}

void ExpectBrokenLevelGoesHome(GameRun& run) {
    EXPECT_EQ(run.SceneName(), "Home");
    EXPECT_EQ(run.TextOf("Canvas/ui/tips/TipUI/lblDesc"), "关卡加载失败");
}

// Also serves runs that carry on: the deeply nested rank table expects its message in the log
// although the run ends with status 0.
void ExpectRefused(GameRun& run, const std::string& message) {
    EXPECT_NE(run.Log().find(message), std::string::npos) << run.Log();
}

const Hostile kCases[] = {
    {"SaveEntryNestedDeep",
     [](GameRun& run) {
         // The depth sits inside the string value, so the preferences file stays shallow and the
         // record's own text is what cannot be read.
         WritePrefs(run, "{\"user_level\":" + Nested(5000) + "}");
         return std::string();
     },
     Json::array(), 0,
     [](GameRun& run) {
         const Json prefs = Prefs(run);
         // Has to stop the check when the key is absent, because operator[] on a const Json
         // requires the key to exist.
         ASSERT_TRUE(prefs.contains(kBackupKey)) << prefs.dump().substr(0, 200);
         EXPECT_EQ(prefs[kBackupKey].get<std::string>(), "{\"user_level\":" + Nested(5000) + "}");
         // Started over on an empty record, saved under the entry's own key.
         const Json store = run.Store();
         EXPECT_EQ(store.value("user_isNew", true), false);
         EXPECT_FALSE(store.contains("user_level") && store["user_level"].is_array());
     }},
    {"PreferencesFileNestedDeep",
     [](GameRun& run) {
         // Here the file itself is too deep, so there is no entry to back up under a key, and the
         // check looks for a second file instead.
         std::ofstream(run.dir() / "data" / "prefs.json", std::ios::trunc) << Nested(50000);
         return std::string();
     },
     Json::array(), 0,
     [](GameRun& run) {
         bool keptAside = false;
         for (const auto& f : fs::directory_iterator(run.dir() / "data"))
             if (f.path().filename() != "prefs.json") {
                 std::ifstream in(f.path());
                 std::stringstream ss;
                 ss << in.rdbuf();
                 // The name of the file set aside is not assumed: it is enough that one other file
                 // in the folder holds exactly the text written.
                 keptAside = keptAside || ss.str() == Nested(50000);
             }
         EXPECT_TRUE(keptAside);
         EXPECT_EQ(run.Store().value("user_isNew", true), false);
     }},
    {"ConfigurationRowNestedDeep",
     [](GameRun& run) {
         const fs::path content = CopyContent(run);
         std::ofstream(content / "Assets" / "Config" / "rank.json", std::ios::trunc)
             << "{\"rank\":{\"1\":{\"ID\":" + Nested(20000) + "}}}";
         WriteRecord(run, ReturningAt(5, 4));
         return ContentOption(run);
     },
     Json::array(), 0,
     [](GameRun& run) {
         EXPECT_EQ(run.SceneName(), "Home");
         ExpectRefused(run, "加载配置文件 rank 失败, 错误信息: nesting deeper than 64 levels");
     }},
    {"BadValueInATableIsShownCut",
     [](GameRun& run) {
         const fs::path content = CopyContent(run);
         // Gives an array of 50001 sevens, about 100000 characters, which the log line must not
         // repeat in full.
         std::ofstream(content / "Assets" / "Config" / "rank.json", std::ios::trunc)
             << "{\"rank\":{\"1\":{\"ID\":[" + Repeated("7,", 50000) + "7]}}}";
         WriteRecord(run, ReturningAt(5, 4));
         return ContentOption(run);
     },
     Json::array(), 0,
     [](GameRun& run) {
         const std::string log = run.Log();
         const auto at = log.find("expected a 32-bit integer, got array [");
         ASSERT_NE(at, std::string::npos) << log.substr(0, 2000);
         // Measures from the start of the message to the end of its line. If no newline follows,
         // npos makes the difference huge and the check fails.
         EXPECT_LT(log.find('\n', at) - at, 120u);
     }},
    {"LevelNearTheTopOfItsRange",
     [](GameRun& run) {
         // One below the 32-bit maximum is still accepted as it is; the award level is expected to
         // rise from 0 to one below the level, 2147483645.
         WriteRecord(run, ReturningAt(2147483646, 0));
         return std::string();
     },
     Json::array(), 0,
     [](GameRun& run) {
         EXPECT_EQ(run.SceneName(), "Home");
         EXPECT_EQ(run.Store().value("user_awardLevel", int64_t{0}), 2147483645);
     }},
    {"LevelAtTheTopOfItsRange",
     [](GameRun& run) {
         WriteRecord(run, ReturningAt(std::numeric_limits<int32_t>::max(), 0));
         return std::string();
     },
     Json::array(), 0, [](GameRun& run) { ExpectLevelRead(run, 2147483646, 2147483645); }},
    {"AwardLevelAtTheBottomOfItsRange",
     [](GameRun& run) {
         // The value logged as read as 0 is the award level this time. The level stays 5, so the
         // stored award level ends at 4.
         WriteRecord(run, ReturningAt(5, std::numeric_limits<int32_t>::min()));
         return std::string();
     },
     Json::array(), 0, [](GameRun& run) { ExpectLevelRead(run, 0, 4); }},
    {"LevelAtTheBottomOfItsRange",
     [](GameRun& run) {
         WriteRecord(run, ReturningAt(std::numeric_limits<int32_t>::min(), 0));
         return std::string();
     },
     Json::array(), 0, [](GameRun& run) { ExpectLevelRead(run, 1, 0); }},
    {"LevelBelowOne",
     [](GameRun& run) {
         // Fits easily in 32 bits, yet is expected to be read as 1: the lower bound is the first
         // level, not the type's minimum.
         WriteRecord(run, ReturningAt(-5, 0));
         return std::string();
     },
     Json::array(), 0, [](GameRun& run) { ExpectLevelRead(run, 1, 0); }},
    {"InputActionOfTheWrongType", [](GameRun&) { return std::string(); },
     Json::array({{{"time", 0.5}, {"action", 5}, {"x", 1}, {"y", 1}}}), 2,
     [](GameRun& run) { ExpectRefused(run, "input event 0: \"action\" must be"); }},
    {"InputActionNull", [](GameRun&) { return std::string(); },
     Json::array(
         {{{"frame", 1}, {"x", 1}, {"y", 1}}, {{"frame", 2}, {"action", nullptr}, {"x", 1}, {"y", 1}}}),
     2, [](GameRun& run) { ExpectRefused(run, "input event 1: \"action\" must be"); }},
    {"InputScrollByAWord", [](GameRun&) { return std::string(); },
     Json::array({{{"time", 0.5}, {"action", "scroll"}, {"dy", "up"}}}), 2,
     [](GameRun& run) { ExpectRefused(run, "input event 0: \"dy\" must be a number"); }},
    {"InputEmptyTarget", [](GameRun&) { return std::string(); },
     Json::array({{{"time", 0.5}, {"action", "click"}, {"target", ""}}}), 2,
     [](GameRun& run) { ExpectRefused(run, "input event 0: \"target\" must be"); }},
    {"BrokenLevelTable",
     [](GameRun& run) {
         const fs::path content = CopyContent(run);
         std::ofstream(content / "Assets" / "Config" / "level.json", std::ios::trunc) << "{\"level\": [";
         return ContentOption(run);
     },
     Json::array(), 0, ExpectBrokenLevelGoesHome},
    {"MissingLayoutTable",
     [](GameRun& run) {
         const fs::path content = CopyContent(run);
         fs::remove(content / "Assets" / "Config" / "levelMap.json");
         return ContentOption(run);
     },
     Json::array(), 0, ExpectBrokenLevelGoesHome},
    {"MissingConfigurationFolder",
     [](GameRun& run) {
         const fs::path content = CopyContent(run);
         // The Assets folder itself remains, so the run still starts and falls back to home with
         // status 0, unlike the empty folder of the next case, which is refused with status 2.
         fs::remove_all(content / "Assets" / "Config");
         return ContentOption(run);
     },
     Json::array(), 0, ExpectBrokenLevelGoesHome},
    {"AssetsFolderWithoutContent",
     [](GameRun& run) {
         fs::create_directories(run.dir() / "content");
         return ContentOption(run);
     },
     Json::array(), 2, [](GameRun& run) { ExpectRefused(run, "holds no Assets folder"); }},
};

class HostileInput : public ::testing::TestWithParam<Hostile> {};

// Each bad input ends its run by itself (no crash, no hang), with the message or fallback the player or
// tester can act on, and a save the game could not read is kept as it was.
TEST_P(HostileInput, EndsTheRunWithAClearOutcome) {
    const Hostile& c = GetParam();
    GameRun run(std::string("hostile_") + c.name);
    const std::string extra = c.prepare(run);
    const int code = run.Play(1.0, c.script, extra);
    // The timeout command exits with 124 when time runs out, so a hang is reported as such before
    // the general status comparison.
    ASSERT_NE(code, 124) << "the run did not end";
    ASSERT_EQ(code, c.exitCode);
    c.check(run);
}

// Case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Runs, HostileInput, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Options the executable refuses before it starts anything, with exit status 2.
TEST(HostileOptions, AreRefusedWithStatusTwo) {
    // The values cover non-finite numbers, overflow (1e999), a positive but tiny step, a day that
    // does not exist, signs inside time fields and text after a valid value. The shell turns the
    // last one into an empty argument.
    const char* bad[] = {"--seconds nan",
                         "--seconds inf",
                         "--seconds 1e999",
                         "--fixed-step nan",
                         "--fixed-step 1e-300",
                         "--now 2026-02-31T10:00:00Z",
                         "--now 2026-12-26T-1:-5:-9Z",
                         "--now 2026-12-26T10:00:00Zjunk",
                         "--tz +-5:-3",
                         "--tz +08:00xyz",
                         "--data-dir ''"};
    for (const char* option : bad) {
        const std::string cmd = std::string("timeout 30 ") + VANDRA_BINARY_DIR +
                                "/app/game/vandra --headless --frames 1 " + option + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS means something only after a normal exit. A hang gives 124 and a missing
        // executable 127, so neither passes as a refusal, and EXPECT lets the remaining options
        // still be tried.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << option;
    }
}

}  // namespace
}  // namespace e2e
