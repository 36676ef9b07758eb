/*
 * Fills the main bar once on start and afterwards only follows coin events; the level label and
 * the choice of tip are not refreshed by them. The level's config row decides which tip is active,
 * and that tip then fills or hides itself.
 */
#include "game/levelui/topbar/NormalModeUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/topbar/LvlAwardTip.h"
#include "game/levelui/topbar/RankUpTipUI.h"
#include "game/player/model/UserModel.h"

namespace game {

void NormalModeUI::Start() {
    if (txtCoin) EffectMng::CoinFlyTarget = txtCoin->gameObject();
    const int32_t level = UserModel::Ins().level();
    // The shown number is one below the stored level, since level 1 is the tutorial: level 5 reads
    // 4. The subtraction is done in 64 bits so it cannot overflow.
    if (txtLevel)
        txtLevel->setText(level == 1 ? "新手引导" : engine::FormatText("关卡：{0}", {std::to_string(int64_t{level} - 1)}));
    checkLevel();
    // Called by hand with an empty event, so the counter is right before the first real event
    // arrives.
    OnUpdateCoin(EventStruct(EventCode::UpdateCoinUI, {}));
    EventMng::addEventListener(EventCode::UpdateCoinUI, EventListenerDelegate(this, &NormalModeUI::OnUpdateCoin));
    subscribed_ = true;
}

void NormalModeUI::OnDestroy() {
    // Start may not have run before the object is destroyed; the flag keeps removal paired with an
    // actual registration.
    if (subscribed_)
        EventMng::removeEventListener(EventCode::UpdateCoinUI, EventListenerDelegate(this, &NormalModeUI::OnUpdateCoin));
}

void NormalModeUI::OnUpdateCoin(const EventStruct&) {
    if (!txtCoin) return;
    // Once the level is won (state 1) its coins are already in the record; counting them again would show
    // them twice. While it is played or failed (a revive goes on with them) they are the level's own.
    const GameDataMng& level = GameDataMng::Ins();
    const int64_t earned = level.GameState() != 1 ? level.Coin() : 0;
    // With 100 stored and 30 earned this gives 130 during play; after the win the record holds 130
    // and earned is 0, so it stays 130.
    const int64_t total = static_cast<int64_t>(UserModel::Ins().coin()) + earned;
    txtCoin->setText(std::to_string(total));
}

void NormalModeUI::checkLevel() {
    ConfigManager& cfg = ConfigManager::Ins();
    const int32_t level = UserModel::Ins().level();
    const int32_t max = cfg.LevelMax();
    // Past the last configured level the row of a loop level is used, and the award tip is told to
    // read loop awards.
    const int32_t id = level > max ? cfg.getLoopLevel(level) : level;
    auto conf = cfg.GetLevelConfigById(id);
    if (conf && conf->lvTarget == 2) {
        if (rankUpUI) rankUpUI->gameObject()->SetActive(false);
        if (lvlAwardUI) lvlAwardUI->check(*conf, level > max);
    } else if (!conf || conf->lvTarget == 1) {
        if (lvlAwardUI) lvlAwardUI->gameObject()->SetActive(false);
        if (rankUpUI) rankUpUI->checkUp();
    }
}

void NormalModeUI::ReadFields(const engine::FieldReader& f) {
    txtCoin = UiFields::Comp<engine::ui::Text>(f, "txtCoin");
    txtLevel = UiFields::Comp<engine::ui::Text>(f, "txtLevel");
    rankUpUI = UiFields::Comp<RankUpTipUI>(f, "rankUpUI");
    lvlAwardUI = UiFields::Comp<LvlAwardTip>(f, "lvlAwardUI");
}

VANDRA_REGISTER_COMPONENT(NormalModeUI, "NormalModeUI")

}  // namespace game
