/*
 * Prepares a private temporary directory, runs the game binary over it through the shell and reads
 * back the files the run left. The data folder is kept between runs, so a later Play continues
 * from what the earlier one stored unless the preferences are rewritten or restored in between.
 * The dumps and the log are deleted before each run, so they describe the latest one. Readers open
 * their file anew on every call and need a Play first.
 */
#include "GameRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace e2e {
namespace {

constexpr const char* kSeed = "20261226";
// A run that does not end by itself within this many real seconds is stopped.
constexpr int kWallLimitSeconds = 60;

// The size test comes first because the subtraction would wrap around for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

GameRun::GameRun(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id = name;
    if (test) id += std::string("_") + test->test_suite_name() + "_" + test->name();
    // Names of parameterized tests contain slashes, which would otherwise turn the one directory
    // name into nested directories.
    for (char& c : id)
        if (c == '/') c = '_';
    // The process id keeps apart test processes that run the same test at the same time.
    dir_ = fs::temp_directory_path() / ("vandra_e2e_" + id + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
}

GameRun::~GameRun() {
    // The overload with an error code does not throw for file system errors; an exception leaving
    // a destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

int GameRun::Play(double seconds, const Json& script, const std::string& extra) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts.
    std::ofstream(dir_ / "input.json", std::ios::trunc) << script.dump(1);
    // Without this, a run that wrote no dump would be judged by the files of the run before it.
    for (const char* f : {"ui.json", "scene.json", "run.log"}) fs::remove(dir_ / f);
    std::ostringstream cmd;
    if (!environment_.empty()) cmd << "env " << environment_ << " ";
    // The shell splits this line at spaces, which lets one extra string carry an option together
    // with its value.
    cmd << "timeout " << kWallLimitSeconds << " " << VANDRA_BINARY_DIR << "/app/game/vandra --headless"
        << " --fixed-step 0.0166667 --seconds " << seconds << " --now " << now_ << " --seed " << kSeed
        << " --data-dir " << (dir_ / "data").string() << " --input " << (dir_ / "input.json").string()
        << " --dump-ui " << (dir_ / "ui.json").string() << " --dump-scene " << (dir_ / "scene.json").string()
        << " --log " << (dir_ / "run.log").string() << " " << extraArgs_ << " " << extra
        << " >/dev/null 2>&1";
    const int status = std::system(cmd.str().c_str());
    // The result of system is a wait status, not an exit code; -1 stands for a shell that did not
    // exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GameRun::WriteReturningPlayer(int level) { WritePlayer(level, Json::object()); }

void GameRun::WritePlayer(int level, const Json& values, const Json& local) {
    Json record = {{"user_isNew", false},          {"user_level", level},
                   {"user_awardLevel", level - 1}, {"user_loginTime", 1798274650},
                   {"user_signData", kSignInDone}, {"ChallengeGuide", kGuideDone}};
    // Objects and arrays become strings here: {"coin", 1234} is stored as the number user_coin,
    // while an array under "clothes" is stored as text. A key that is already in the record
    // replaces its default.
    for (const auto& [key, value] : values.items())
        record["user_" + key] = value.is_object() || value.is_array() ? Json(value.dump()) : value;
    for (const auto& [key, value] : local.items()) record[key] = value;
    // The record is serialized twice, as a string inside the outer object, and Store undoes both
    // layers. Truncating drops whatever earlier runs had stored.
    std::ofstream(dir_ / "data" / "prefs.json", std::ios::trunc)
        << Json{{"vandra_game_qesh", record.dump()}}.dump();
}

void GameRun::SaveData() {
    fs::remove_all(dir_ / "saved");
    fs::copy(dir_ / "data", dir_ / "saved", fs::copy_options::recursive);
}

void GameRun::RestoreData() {
    // Clearing first also removes files that a run added after SaveData, which must have been
    // called before.
    fs::remove_all(dir_ / "data");
    fs::copy(dir_ / "saved", dir_ / "data", fs::copy_options::recursive);
}

Json GameRun::ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) {
        ADD_FAILURE() << "missing " << p;
        return Json::object();
    }
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    return Json::parse(in, nullptr, false);
}

Json GameRun::Ui() const { return ReadJson(dir_ / "ui.json"); }
Json GameRun::Scene() const { return ReadJson(dir_ / "scene.json"); }

std::string GameRun::Log() const {
    std::ifstream in(dir_ / "run.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json GameRun::Store() const {
    Json prefs = ReadJson(dir_ / "data" / "prefs.json");
    if (!prefs.contains("vandra_game_qesh")) return Json::object();
    return Json::parse(prefs["vandra_game_qesh"].get<std::string>(), nullptr, false);
}

std::vector<Json> GameRun::Elements(const std::string& suffix, bool activeOnly) const {
    std::vector<Json> out;
    const Json ui = Ui();
    if (!ui.contains("elements")) return out;
    for (const auto& e : ui["elements"]) {
        if (activeOnly && !e.value("active", false)) continue;
        if (EndsWith(e.value("path", ""), suffix)) out.push_back(e);
    }
    return out;
}

std::string GameRun::TextOf(const std::string& suffix) const {
    auto found = Elements(suffix);
    return found.empty() ? "<none>" : found.front().value("text", "");
}

std::vector<std::string> GameRun::LabelsOverPictures() const {
    std::vector<std::string> out, pictured;
    const Json ui = Ui();
    if (!ui.contains("elements")) return out;
    for (const auto& e : ui["elements"])
        if (e.value("active", false) && !e.value("sprite", "").empty())
            pictured.push_back(e["path"].get<std::string>());
    // A second pass is needed because a picture may come after its label in the dump.
    for (const auto& e : ui["elements"]) {
        const std::string path = e.value("path", "");
        if (!e.value("active", false) || !EndsWith(path, "/lbl")) continue;
        // Four is the length of "/lbl", so "a/icon/lbl" gives "a/icon".
        const std::string parent = path.substr(0, path.size() - 4);
        for (const auto& p : pictured)
            if (p == parent) out.push_back(path);
    }
    return out;
}

std::string GameRun::SceneName() const { return Scene().value("scene", ""); }

Json GameRun::Click(double time, const std::string& target) {
    return {{"time", time}, {"action", "click"}, {"target", target}};
}

Json GameRun::Tap(double time, double x, double y) {
    return {{"time", time}, {"action", "click"}, {"x", x}, {"y", y}};
}

}  // namespace e2e
