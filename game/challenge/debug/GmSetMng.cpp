/*
 * Carries out the debug panel's shortcuts. ReadFields finds the toggles and ties the handler names
 * in the template to methods; from then on a click runs a handler, which works on the shared
 * UserModel and keeps no progress here. Handlers that change the level also clear the play report
 * and load the game scene, so that play restarts on the new level.
 */
#include "game/challenge/debug/GmSetMng.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/challenge/debug/GMMgr.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/platform/AdManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/model/SatMath.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {

namespace {

constexpr const char* kGameScene = "Game";
constexpr const char* kSetDialog = "SetDialog";
constexpr int32_t kGmCoins = 99999;

// Does nothing while there is no UIManager.
void CloseSetDialog() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseView(kSetDialog);
}

}  // namespace

void GmSetMng::ReadFields(const engine::FieldReader& f) {
    // An object missing from the template leaves the reference empty; the two switch handlers
    // check for that before reading it.
    if (auto* o = f.Object("gmSwithSkip")) gmSwithSkip = o->GetComponent<engine::ui::Toggle>();
    if (auto* o = f.Object("gmSwithGreenBg")) gmSwithGreenBg = o->GetComponent<engine::ui::Toggle>();
    gmClickCount = f.Get<int32_t>("gmClickCount", gmClickCount);
    BindClicks(f);
}

// "clicks": {"ClickAddCoin": "btnCoin", ...}: a button's click or a toggle's change runs the handler.
void GmSetMng::BindClicks(const engine::FieldReader& f) {
    if (!f.Has("clicks") || !f.json().at("clicks").is_object()) return;
    // The keys are the names used by the template, so renaming a method must leave its key alone
    // or change the template with it.
    const std::map<std::string, void (GmSetMng::*)()> handlers{
        {"OnClickGm", &GmSetMng::OnClickGm},
        {"ClickGmLevel", &GmSetMng::ClickGmLevel},
        {"ClickGmLvUp", &GmSetMng::ClickGmLvUp},
        {"ClickGmLvDown", &GmSetMng::ClickGmLvDown},
        {"ClickSkip", &GmSetMng::ClickSkip},
        {"ClickGetAllReward", &GmSetMng::ClickGetAllReward},
        {"ClickNextDay", &GmSetMng::ClickNextDay},
        {"ClickAddCoin", &GmSetMng::ClickAddCoin},
        {"ClickSwitchSkipLvl", &GmSetMng::ClickSwitchSkipLvl},
        {"ClickSwitchGreenBg", &GmSetMng::ClickSwitchGreenBg},
        {"OnBtnCopyLocalData", &GmSetMng::OnBtnCopyLocalData},
        {"ClickChallengeDay", &GmSetMng::ClickChallengeDay},
    };
    for (const auto& [method, path] : f.json().at("clicks").items()) {
        auto handler = handlers.find(method);
        engine::GameObject* target = path.is_string() ? f.Resolve(path.get<std::string>()) : nullptr;
        // A bad entry is logged and skipped, and the remaining ones are still bound.
        if (handler == handlers.end() || !target) {
            engine::Log::Warning("GmSetMng: 无法绑定 " + method);
            continue;
        }
        // Holds a Ref instead of a bare this, because the button may outlive the panel; a click
        // after that does nothing.
        auto run = [self = engine::Ref<GmSetMng>(this), fn = handler->second] {
            if (self) (self.get()->*fn)();
        };
        // An object carrying both widgets is bound as a button. The toggle's new value is not
        // passed on, so its handler has to read isOn() itself.
        if (auto* button = target->GetComponent<engine::ui::Button>())
            button->onClick().AddListener(run);
        else if (auto* toggle = target->GetComponent<engine::ui::Toggle>())
            toggle->onValueChanged().AddListener([run](bool) { run(); });
        else
            engine::Log::Warning("GmSetMng: " + method + " 的按钮不存在");
    }
}

// gmOpened is looked at only here; changing it later does not show or hide an existing panel.
void GmSetMng::Awake() { gameObject()->SetActive(GMMgr::Instance().gmOpened); }

void GmSetMng::OnClickGm() { gameObject()->SetActive(false); }

void GmSetMng::ClickGmLevel() {
    UserModel& user = UserModel::Ins();
    user.setLevel(SatAdd(user.level(), 1));
    GameDataMng::Ins().clearPlayReport();
    ResourceManager::LoadScene(kGameScene);
    CloseSetDialog();
}

// Goes back one level, stopping at level 1, and leaves the settings dialog open.
void GmSetMng::ClickGmLvUp() {
    UserModel& user = UserModel::Ins();
    if (user.level() < 2) return;
    user.setLevel(user.level() - 1);
    // level() is already the lowered one here, so the award level ends two below the starting
    // level: from 10 the level becomes 9 and the award level 8, from 2 they become 1 and 0.
    user.setAwardLevel(user.level() - 1 > 0 ? user.level() - 1 : 0);
    GameDataMng::Ins().clearPlayReport();
    ResourceManager::LoadScene(kGameScene);
}

// The same step forward as ClickGmLevel, but without closing the settings dialog.
void GmSetMng::ClickGmLvDown() {
    UserModel& user = UserModel::Ins();
    user.setLevel(SatAdd(user.level(), 1));
    GameDataMng::Ins().clearPlayReport();
    ResourceManager::LoadScene(kGameScene);
}

void GmSetMng::ClickSkip() {
    ReportManager::Ins().adRequest(kSkipPlacement);
    AdManager::Ins().ShowAd(kSkipPlacement, 0, [](bool success) {
        // Comes before the success check, because a failed or cancelled ad must lift the pause
        // too.
        GameDataMng::Ins().setIsPause(false);
        if (!success) return;
        ReportManager::Ins().adSuccess(kSkipPlacement);
        ReportManager::Ins().level_win(true);
        GameDataMng::Ins().clearPlayReport();
        UserModel& user = UserModel::Ins();
        // Kept before the level moves, since the award and the settlement belong to the level
        // being skipped: at 12, level 12 is paid and settled, and then the player is put on 13.
        const int32_t skipped = user.level();
        PlayerHelper::GetLevelAward(skipped);
        user.SettleSkippedLevel(skipped);
        user.setLevel(SatAdd(skipped, 1));
        user.LevelWinTask();
        ResourceManager::LoadScene(kGameScene);
        CloseSetDialog();
    });
}

void GmSetMng::ClickGetAllReward() {
    std::vector<int32_t> ids;
    // Gathers the ids first, so that all awards are handed over in a single receiveReward call.
    for (const auto& [key, row] : ConfigManager::Ins().getAllAwardAll()) ids.push_back(row->awardId);
    UserModel::Ins().receiveReward(ids);
}

void GmSetMng::ClickNextDay() {
    UserModel& user = UserModel::Ins();
    // Edits a copy; the record changes only when setSignData is called with it.
    SignDataType sign = user.signData();
    sign.day = SatAdd(sign.day, 1);
    sign.receive = 0;
    user.setSignData(sign);
}

void GmSetMng::ClickAddCoin() {
    UserModel& user = UserModel::Ins();
    user.setCoin(SatAdd(user.coin(), kGmCoins));
}

void GmSetMng::ClickSwitchSkipLvl() {
    if (engine::ui::Toggle* t = gmSwithSkip.get()) GMMgr::Instance().SetOpenSkipLvl(t->isOn());
}

void GmSetMng::ClickSwitchGreenBg() {
    // Has an effect only while a level controller has registered its backdrop handler.
    if (engine::ui::Toggle* t = gmSwithGreenBg.get()) GMMgr::Instance().ShowGreenBg(t->isOn());
}

void GmSetMng::ClickChallengeDay() {
    UserModel::Ins().GmChallengeDay();
    // Sent after the record has changed, so listeners that read it on this event find the new
    // state.
    EventMng::dispatchEvent(kUpdateChallenge);
}

VANDRA_REGISTER_COMPONENT(GmSetMng, "GmSetMng")

}  // namespace game
