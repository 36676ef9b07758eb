#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

using Json = nlohmann::ordered_json;

// Runs of the real game executable over one fresh data directory: headless, a fixed step of 1/60 s, a
// fixed clock and random seed, and a scripted input. What a run leaves behind is read back: the interface
// and scene dumps, the log and the preferences file.
class GameRun {
  public:
    static constexpr const char* kFirstDay = "2026-12-26T10:00:00Z";
    // The stored sign-in record once all seven days are taken.
    static constexpr const char* kSignInDone = R"({"day": 8, "receive": 1, "targetIdx": -1, "awardIds": []})";
    // The stored step of the challenge guide once it is over.
    static constexpr int kGuideDone = 4;
    // The close button of the sign-in dialog, which opens by itself at home on a day it is due.
    static constexpr const char* kSignInClose = "Canvas/ui/dialog/LuckySignDialog/bg/btnClose";

    explicit GameRun(const std::string& name);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // One run of `seconds` of game time; the exit code (124 when it did not end by itself in time).
    int Play(double seconds, const Json& script = Json::array(), const std::string& extra = "");
    // The clock of the next runs (--now).
    void SetNow(const std::string& now) { now_ = now; }
    // Environment assignments ("NAME=value ...") the next runs start with.
    void SetEnvironment(const std::string& assignments) { environment_ = assignments; }
    // Options every next run adds (such as "--sdk-settings FILE").
    void SetExtraArgs(const std::string& args) { extraArgs_ = args; }

    // A returning player at `level` (the home screen comes first), past the seven sign-in days and the
    // challenge guide, so that neither opens by itself over the home screen.
    void WriteReturningPlayer(int level);
    // The same player with further stored values (keys without the "user_" prefix; records, lists and maps
    // are stored as their JSON text, as the game stores them: {"signData", {{"day", 1}, {"receive", 0}}}
    // brings the sign-in back) and local-store entries ({"ChallengeGuide", 1} brings the guide back).
    void WritePlayer(int level, const Json& values, const Json& local = Json::object());
    // Keeps a copy of the data directory, and puts it back.
    void SaveData();
    void RestoreData();

    const std::filesystem::path& dir() const { return dir_; }
    Json Ui() const;
    Json Scene() const;
    std::string Log() const;
    // The game's stored dictionary (the one entry of the preferences file).
    Json Store() const;

    // Interface elements of the last dump whose path ends with `suffix` (active ones only, unless asked).
    std::vector<Json> Elements(const std::string& suffix, bool activeOnly = true) const;
    bool Shows(const std::string& suffix) const { return !Elements(suffix).empty(); }
    std::string TextOf(const std::string& suffix) const;
    std::string SceneName() const;
    // Stand-in labels ("lbl" children naming an icon) still shown over an icon whose picture loaded.
    std::vector<std::string> LabelsOverPictures() const;

    static Json Click(double time, const std::string& target);
    static Json Tap(double time, double x, double y);
    static Json ReadJson(const std::filesystem::path& p);

  private:
    std::filesystem::path dir_;
    std::string now_ = kFirstDay;
    std::string environment_;
    std::string extraArgs_;
};

}  // namespace e2e
