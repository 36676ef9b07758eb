/*
 * Builds analytics events from the player record and PlayerHooks and passes them to ReportEvent,
 * which merges in the common parameters and calls eventSink if one is set. Values are read at the
 * moment of the call, so a builder must run while the level it describes is still current. The
 * skin and trail change events also compare with lists remembered by init() or by their own last
 * call.
 */
#include "game/player/report/ReportManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"
#include "game/player/sign/DayTaskType.h"

namespace game {

std::unique_ptr<ReportManager> ReportManager::_instance;

namespace {

// An empty string counts as blank too, since all_of is true over no characters. The lambda takes
// unsigned char because isspace is undefined for the negative values that UTF-8 bytes can have as
// plain char.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Row names of the ids that have a non-basic row.
template <class Table>
std::vector<std::string> NamesOf(const std::vector<int32_t>& ids) {
    // A missing table or row yields no name, so the result can be shorter than ids or empty. For
    // ids {1, 2, 3} where 1 is basic and 2 has a blank name, only the name of 3 comes back.
    std::vector<std::string> names;
    auto table = ConfigManager::Ins().getConfig<Table>();
    if (!table) return names;
    for (int32_t id : ids) {
        auto row = table->find(std::to_string(id));
        if (!row || row->isBasic == 1 || Blank(row->name)) continue;
        names.push_back(row->name);
    }
    return names;
}

}  // namespace

ReportManager& ReportManager::Ins() {
    // The flag outlives the instance, so the handler is added once however often the instance is
    // remade. A reset destroys the object, so a reference from Ins() must not be kept across it.
    static bool resetHooked = false;
    if (!resetHooked) {
        resetHooked = true;
        engine::Engine::AddResetHandler([] { ResetInstance(); });
    }
    if (!_instance) _instance.reset(new ReportManager());
    return *_instance;
}

void ReportManager::ResetInstance() { _instance.reset(); }

void ReportManager::init() {
    // Gives change_skin and change_trailing their starting point; without it their first call with
    // tp 1 compares with an empty list.
    setCurSkins(UserModel::Ins().useAnimal());
    setCurTrailings(UserModel::Ins().useTrailing());
}

void ReportManager::ReportEvent(const std::string& name, std::optional<engine::Json> param) {
    // Anything but an object is replaced by an empty one, because the keyed writes below need an
    // object. They come last and overwrite a key of the same name in param.
    engine::Json params = param && param->is_object() ? std::move(*param) : engine::Json::object();
    auto& user = UserModel::Ins();
    params["level_id"] = user.level();
    if (PlayerHooks::IsChallengeMode()) params["challenge_id"] = PlayerHooks::CurChallengeLevel();
    params["challenge_coin"] = user.challengeCoin();
    // No analytics leave the device.
    if (eventSink) eventSink(name, params);
}

void ReportManager::ReportUserInfo(const std::string&, const engine::Json&) {}

std::string ReportManager::AdScene() {
    if (!PlayerHooks::IsChallengeMode()) return "关卡";
    bool fruit = false;
    // A set hook decides alone; the day's record is consulted only without one. Then cType 2 gives
    // "吃水果", and another cType or no day record gives "高难度".
    if (PlayerHooks::isFruitChallenge) {
        fruit = PlayerHooks::isFruitChallenge();
    } else if (auto* day = UserModel::Ins().challengeDayData()) {
        fruit = day->cType == 2;
    }
    return fruit ? "吃水果" : "高难度";
}

engine::Json ReportManager::AdParams(const std::string& adName) const {
    engine::Json p = engine::Json::object();
    p["ad_name"] = adName;
    p["schedule"] = PlayerHooks::Progress();
    p["ad_scene"] = AdScene();
    return p;
}

void ReportManager::adRequest(const std::string& adName) {
    // The pause outlasts this call; adSuccess is the counterpart that lifts it.
    PlayerHooks::SetPause(true);
    ReportEvent("ad_request", AdParams(adName));
}

void ReportManager::adSuccess(const std::string& adName) {
    UserModel::Ins().AddDayTaskNum(DayTaskType::videoSuccess, 1, true);
    PlayerHooks::SetPause(false);
    ReportUserInfo("user_add", engine::Json{{"reward_num", 1}});
    ReportEvent("ad_Click", AdParams(adName));
}

void ReportManager::level_win(bool is_skip) {
    engine::Json p = engine::Json::object();
    p["duration"] = PlayerHooks::GameTime();
    p["revive_count"] = PlayerHooks::PlayReportCount("revive_count");
    p["stuck_count"] = PlayerHooks::PlayReportCount("stuck_count");
    p["is_skip"] = is_skip;
    ReportEvent("level_win", std::move(p));
}

void ReportManager::level_Lose(const std::string& type) {
    engine::Json p = engine::Json::object();
    p["type"] = type;
    p["duration"] = PlayerHooks::GameTime();
    p["revive_count"] = PlayerHooks::PlayReportCount("revive_count");
    p["stuck_count"] = PlayerHooks::PlayReportCount("stuck_count");
    p["schedule"] = PlayerHooks::Progress();
    ReportEvent("level_lose", std::move(p));
}

void ReportManager::level_stuck() {
    engine::Json p = engine::Json::object();
    p["duration"] = PlayerHooks::GameTime();
    p["schedule"] = PlayerHooks::Progress();
    ReportEvent("level_stuck", std::move(p));
}

void ReportManager::task_done(int32_t taskId, int32_t type, int32_t schedule) {
    engine::Json p = engine::Json::object();
    p["id"] = taskId;
    p["type"] = type;
    p["schedule"] = schedule;
    ReportEvent("task_done", std::move(p));
}

void ReportManager::signin_done(int32_t day) { ReportEvent("signin_done", engine::Json{{"days", day}}); }

void ReportManager::use_props(const std::string& type, bool is_close, bool is_use) {
    engine::Json p = engine::Json::object();
    p["is_close"] = is_close;
    p["is_use"] = is_use;
    p["type"] = type;
    p["schedule"] = PlayerHooks::Progress();
    ReportEvent("use_props", std::move(p));
}

void ReportManager::AddChallengeTimes(int32_t type) {
    ReportEvent("add_challengeTimes", engine::Json{{"type", type == 1 ? "分享" : "广告"}});
}

void ReportManager::check_dailog_ui(const std::string& name) { ReportEvent(name); }

std::vector<std::string> ReportManager::SkinNames(const std::vector<int32_t>& ids) { return NamesOf<ConfigAnimal>(ids); }
std::vector<std::string> ReportManager::TrailNames(const std::vector<int32_t>& ids) {
    return NamesOf<ConfigTrailing>(ids);
}
std::vector<std::string> ReportManager::ClothesNames(const std::vector<int32_t>& ids) {
    return NamesOf<ConfigClothes>(ids);
}

void ReportManager::change_clothes(int32_t tp) {
    const auto& worn = UserModel::Ins().clothes();
    // Nothing is remembered for clothes, so unlike skins and trails, tp 1 is reported even when
    // the outfit is unchanged.
    auto names = ClothesNames(std::vector<int32_t>(worn.begin(), worn.end()));
    if (names.empty()) return;
    engine::Json p = engine::Json::object();
    p["clothes_name"] = names;
    p["type"] = ChangeType(tp);
    ReportEvent("change_clothes", std::move(p));
}

void ReportManager::change_trailing(int32_t tp) {
    const auto& current = UserModel::Ins().useTrailing();
    // Only tp 1 is held back when nothing changed. Order matters in the comparison: {3, 5} against
    // {5, 3} counts as a change.
    if (tp == 1 && current == _curTrailings) return;
    // Remembered before the names are checked, so a switch to a basic trail, which sends no event,
    // still counts: going from 3 to a basic one and back to 3 reports 3 again.
    _curTrailings = current;
    auto names = TrailNames(current);
    if (names.empty()) return;
    engine::Json p = engine::Json::object();
    p["trailing_name"] = names;
    p["type"] = ChangeType(tp);
    ReportEvent("change_trailing", std::move(p));
}

void ReportManager::change_skin(int32_t tp) {
    const auto& current = UserModel::Ins().useAnimal();
    if (tp == 1 && current == _curkins) return;
    _curkins = current;
    auto names = SkinNames(current);
    if (names.empty()) return;
    engine::Json p = engine::Json::object();
    p["skin_name"] = names;
    p["type"] = ChangeType(tp);
    ReportEvent("change_skin", std::move(p));
}

void ReportManager::trailing_use() {
    // Leaves _curTrailings alone, so this event does not affect what change_trailing holds back.
    auto names = TrailNames(UserModel::Ins().useTrailing());
    if (names.empty()) return;
    ReportEvent("trailing_use", engine::Json{{"trailing_name", names}});
}

void ReportManager::skin_use() {
    auto names = SkinNames(UserModel::Ins().useAnimal());
    if (names.empty()) return;
    ReportEvent("skin_use", engine::Json{{"skin_name", names}});
}

}  // namespace game
