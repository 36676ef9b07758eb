#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Calls from the player record into parts of the game built on top of it (dialogs, the level state, the
// challenge run, the frame-rate monitor, the platform record). Those parts install their handler once;
// until then each call does nothing and each read answers the neutral value noted.
struct PlayerHooks {
    // The award pop-up "ShowAwardDialog" for these award ids, without a close callback.
    static inline std::function<void(const std::vector<int32_t>&)> showAwardDialog;
    // The same with the count shown for each award (instead of its row's).
    static inline std::function<void(const std::vector<int32_t>&, const std::vector<int32_t>&)>
        showAwardCounts;
    // Opens a view by name on the dialog layer with one parameter (e.g. "SlotAwardDialog", an award id).
    static inline std::function<void(const std::string&, const std::any&)> openDialog;
    // Hands a won level to the platform's user record.
    static inline std::function<void(int32_t)> setUserRecord;
    // Starts the frame-rate monitor at the end of start-up.
    static inline std::function<void()> fpsMonitorInit;

    // Level state: the play mode is the challenge (false when none).
    static inline std::function<bool()> isChallengeMode;
    // Today's challenge kind is the fruit kind (falls back to the stored challenge day's kind).
    static inline std::function<bool()> isFruitChallenge;
    // Writes the level's pause flag (which also sends "PauseGame").
    static inline std::function<void(bool)> setPause;
    // The level's progress value, 0 to 100 (0 when none).
    static inline std::function<int32_t()> progress;
    // Seconds played in the level (0 when none).
    static inline std::function<float()> gameTime;
    // A play-report counter: "revive_count", "stuck_count", "count" (0 when none).
    static inline std::function<int32_t(const std::string&)> playReportCount;
    // The running challenge level (1, the challenge model's start value, when none).
    static inline std::function<int32_t()> curChallengeLevel;

    static void ShowAwardDialog(const std::vector<int32_t>& ids) {
        if (showAwardDialog) showAwardDialog(ids);
    }
    static void ShowAwardDialog(const std::vector<int32_t>& ids, const std::vector<int32_t>& nums) {
        if (showAwardCounts) showAwardCounts(ids, nums);
    }
    static void OpenDialog(const std::string& name, const std::any& param) {
        if (openDialog) openDialog(name, param);
    }
    static void SetUserRecord(int32_t level) {
        if (setUserRecord) setUserRecord(level);
    }
    static void FpsMonitorInit() {
        if (fpsMonitorInit) fpsMonitorInit();
    }
    static bool IsChallengeMode() { return isChallengeMode ? isChallengeMode() : false; }
    static void SetPause(bool pause) {
        if (setPause) setPause(pause);
    }
    static int32_t Progress() { return progress ? progress() : 0; }
    static float GameTime() { return gameTime ? gameTime() : 0.f; }
    static int32_t PlayReportCount(const std::string& name) {
        return playReportCount ? playReportCount(name) : 0;
    }
    static int32_t CurChallengeLevel() { return curChallengeLevel ? curChallengeLevel() : 1; }

    // Removes every handler (tests).
    static void Clear();
};

}  // namespace game
