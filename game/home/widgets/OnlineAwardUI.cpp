/*
 * Shows progress towards the online-time award and hands the award out on a click. Each refresh,
 * whether from enabling, the claim event or the time event, runs setUI, which passes the user
 * model's time and the configured need through Compute and writes the resulting View to the
 * widgets. Compute touches no widget or shared state, so the rules for minutes, fill and state sit
 * in one place.
 */
#include "game/home/widgets/OnlineAwardUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

void OnlineAwardUI::ReadFields(const engine::FieldReader& f) {
    curLab = UiFields::Comp<engine::ui::Text>(f, "curLab");
    needLab = UiFields::Comp<engine::ui::Text>(f, "needLab");
    proImg = UiFields::Comp<engine::ui::Image>(f, "proImg");
    btnCon = UiFields::Obj(f, "btnCon");
    UiFields::BindButtons(f, this,
                          {{"onGetBtn", [this] { onGetBtn(); }}, {"onTipBtn", [this] { onTipBtn(); }}});
}

void OnlineAwardUI::Awake() {
    EventMng::addEventListener(EventCode::onLineReceive,
                               EventListenerDelegate(this, &OnlineAwardUI::receiveFresh));
    EventMng::addEventListener(EventCode::onLineTimeFresh,
                               EventListenerDelegate(this, &OnlineAwardUI::timeUpdate));
}

void OnlineAwardUI::OnDestroy() {
    EventMng::removeEventListener(EventCode::onLineReceive,
                                  EventListenerDelegate(this, &OnlineAwardUI::receiveFresh));
    EventMng::removeEventListener(EventCode::onLineTimeFresh,
                                  EventListenerDelegate(this, &OnlineAwardUI::timeUpdate));
}

void OnlineAwardUI::OnEnable() {
    setUI();
    // Enabling the widget closes the help box, which onTipBtn only ever opens.
    setTipKuang(false);
}

void OnlineAwardUI::receiveFresh(const EventStruct& /*es*/) { setUI(); }
void OnlineAwardUI::timeUpdate(const EventStruct& /*es*/) { setUI(); }

OnlineAwardUI::View OnlineAwardUI::Compute(float onlineSeconds, int32_t neededSeconds, bool taken) {
    View v;
    // Halves round to even (the default rounding mode).
    v.reached = static_cast<int32_t>(std::nearbyint(onlineSeconds / 60.f));
    // Less than a minute configured would need 0 minutes and divide by it: a minute at least.
    v.need = std::max<int32_t>(1, static_cast<int32_t>(std::floor(static_cast<float>(neededSeconds) / 60.f)));
    // With 240 seconds online and 600 needed, 4 of 10 minutes give a fill of 0.4 and state 0; from
    // 10 minutes on the fill stays at 1.
    v.fill = std::clamp(static_cast<float>(v.reached) / static_cast<float>(v.need), 0.f, 1.f);
    v.state = v.reached >= v.need ? 1 : 0;
    // This comes last because a taken award overrides the computed values: the bar is full and the
    // minutes equal the need, however long the player was online.
    if (taken) {
        v.fill = 1.f;
        v.state = 2;
        v.reached = v.need;
    }
    return v;
}

void OnlineAwardUI::setUI() {
    auto cfg = ConfigManager::Ins().publicData();
    const UserModel& user = UserModel::Ins();
    const View v = Compute(user.onlineTime(), cfg ? cfg->onlineTime : 0, user.isOnLine());
    if (needLab) needLab->setText(engine::FormatText("/{0}分钟", {std::to_string(v.need)}));
    if (proImg) proImg->setFillAmount(v.fill);
    // The shown minutes stop at the need, so 12 of 10 reads as 10.
    if (curLab) curLab->setText(std::to_string(std::min(v.need, v.reached)));
    if (!btnCon) return;
    const auto& children = btnCon->transform().children();
    // The child's position under btnCon is its state number, so reordering the children changes
    // which display belongs to which state. Any child past the third stays hidden.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->gameObject()->SetActive(static_cast<int32_t>(i) == v.state);
}

void OnlineAwardUI::setTipKuang(bool show) {
    if (engine::Transform* box = transform().Find(kHelpBox)) box->gameObject()->SetActive(show);
}

void OnlineAwardUI::onTipBtn() { setTipKuang(true); }

void OnlineAwardUI::onGetBtn() {
    // The claim goes to the user model before the config lookup, so a missing award row costs only
    // the pop-up.
    UserModel::Ins().OnLineAwardReceive();
    auto row = ConfigManager::Ins().noAdAwardConf();
    if (!row) {
        engine::Log::Warning("OnlineAwardUI: no award row of the no-ad kind");
        return;
    }
    GameHelper::ShowAwardDialog(std::vector<int32_t>{row->awardId}, nullptr);
}

VANDRA_REGISTER_COMPONENT(OnlineAwardUI, "OnlineAwardUI")

}  // namespace game
