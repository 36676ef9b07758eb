#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// The game's analytics entry: one builder per event makes the event's parameters from the player record
// and the level state and hands them to ReportEvent, which adds the common parameters and sends nothing.
// Parameters are an ordered JSON object (keys in the order added). Two builders also carry game
// behaviour: adRequest pauses the level, adSuccess counts the video for the daily task.
class ReportManager {
public:
    static ReportManager& Ins();
    static void ResetInstance();

    // Remembers the skins and trails in use (start-up).
    void init();
    void setCurSkins(const std::vector<int32_t>& skins) { _curkins = skins; }
    void setCurTrailings(const std::vector<int32_t>& trails) { _curTrailings = trails; }

    // The sink: adds "level_id", "challenge_id" (challenge mode only) and "challenge_coin", then stops.
    void ReportEvent(const std::string& name, std::optional<engine::Json> param = std::nullopt);
    // The sink for user properties; does nothing.
    void ReportUserInfo(const std::string& name, const engine::Json& param);

    void adRequest(const std::string& adName);
    void adSuccess(const std::string& adName);
    void level_win(bool is_skip);
    void level_Lose(const std::string& type);
    void level_stuck();
    void task_done(int32_t taskId, int32_t type, int32_t schedule);
    void signin_done(int32_t day);
    void use_props(const std::string& type, bool is_close, bool is_use);
    void AddChallengeTimes(int32_t type);
    void check_dailog_ui(const std::string& name);
    void change_clothes(int32_t tp);
    void change_trailing(int32_t tp);
    void change_skin(int32_t tp);
    void trailing_use();
    void skin_use();

    // Where finished events would go: none sends them. Tests (or a future transport) may listen here.
    static inline std::function<void(const std::string&, const engine::Json&)> eventSink;

private:
    ReportManager() = default;
    engine::Json AdParams(const std::string& adName) const;
    static std::string AdScene();
    // Names of the non-basic rows of the ids, in order; blank names dropped.
    static std::vector<std::string> SkinNames(const std::vector<int32_t>& ids);
    static std::vector<std::string> TrailNames(const std::vector<int32_t>& ids);
    static std::vector<std::string> ClothesNames(const std::vector<int32_t>& ids);
    static const char* ChangeType(int32_t tp) { return tp == 1 ? "界面切换" : "结算推荐"; }

    static std::unique_ptr<ReportManager> _instance;
    std::vector<int32_t> _curTrailings;
    std::vector<int32_t> _curkins;
};

}  // namespace game
