/*
 * Decides whether the light casts shadows and whether the frame-rate monitor runs, both from one
 * test that joins the public configuration with the player's setting. Awake settles which light to
 * use and subscribes to ShadowSwitchFresh; each such event runs the test again and applies both
 * results. EatGameUI sends that event when it handles a shadow stutter.
 */
#include "game/fruit/scene/LightShadower.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/render/components/Light.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"
#include "game/shared/scene/FPSMonitor.h"

namespace game {

VANDRA_REGISTER_COMPONENT(LightShadower, "LightShadower")

void LightShadower::ReadFields(const engine::FieldReader& f) {
    // An absent field leaves lightObj as it was. A path that yields no light sets it to null, and
    // Awake then tries the light on this object.
    if (!f.Has("lightObj")) return;
    engine::GameObject* o = f.Object("lightObj");
    lightObj = o ? o->GetComponent<engine::Light>() : nullptr;
}

void LightShadower::Awake() {
    if (!lightObj) lightObj = GetComponent<engine::Light>();
    EventMng::addEventListener(EventCode::ShadowSwitchFresh,
                               EventListenerDelegate(this, &LightShadower::updateShaowState));
    listening_ = true;
}

void LightShadower::OnDestroy() {
    // Without an earlier Awake there is no listener to remove.
    if (listening_)
        EventMng::removeEventListener(EventCode::ShadowSwitchFresh,
                                      EventListenerDelegate(this, &LightShadower::updateShaowState));
    listening_ = false;
}

bool LightShadower::isShowShadow() const {
    // Missing public data counts as shadows off, and the player's setting is read only when
    // isShadow is above zero.
    auto pub = ConfigManager::Ins().publicData();
    return pub && pub->isShadow > 0 && UserModel::Ins().IsShadowOn();
}

void LightShadower::SetShadows(bool on) {
    if (engine::Light* light = lightObj.get())
        light->setShadows(on ? engine::LightShadows::Hard : engine::LightShadows::None);
}

void LightShadower::CheckOpenShadow() { SetShadows(isShowShadow()); }

void LightShadower::CheckEnableMonitor() {
    SetEnableMonitor(isShowShadow() && UserModel::Ins().handShadow() < 0);
}

void LightShadower::SetEnableMonitor(bool enable) {
    FPSMonitor* monitor = FPSMonitor::Ins();
    if (!monitor) return;
    monitor->SetEnableMonitor(enable);
}

void LightShadower::updateShaowState(const EventStruct& /*e*/) {
    if (isShowShadow()) {
        SetShadows(true);
        SetEnableMonitor(UserModel::Ins().handShadow() < 0);
    } else {
        SetShadows(false);
        SetEnableMonitor(false);
    }
}

}  // namespace game
