/*
 * Forwards each call from level play to the handler installed for it and otherwise to the manager
 * that does the work. The handlers are static, so one set serves the whole program and a change is
 * seen by the next call. Where neither a handler nor a manager is there, a call does nothing or
 * answers a neutral value, except that returned objects are destroyed. Clear brings every call
 * back to this fallback.
 */
#include "game/level/services/LevelHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/effect/EffectMng.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/player/report/ReportManager.h"

namespace game {

// The handler is tested at each call, so it can be installed or removed between two sounds.
void LevelHooks::PlaySfx(const std::string& path, float volume) {
    if (playSfx)
        playSfx(path, volume);
    else if (SoundManager* sound = SoundManager::Ins())
        sound->PlaySfx(path, volume);
}
void LevelHooks::Vibrate(int32_t type) {
    if (vibrate)
        vibrate(type);
    else if (SoundManager* sound = SoundManager::Ins())
        sound->vibrate(type);
}
void LevelHooks::ShowMsg(const std::string& text) {
    if (showMsg)
        showMsg(text);
    else if (UIManager* ui = UIManager::Instance())
        ui->ShowMsg(text, false);
}
void LevelHooks::OpenView(const std::string& name, int32_t layer, bool closeOther, const std::any& param) {
    if (openView)
        openView(name, layer, closeOther, param);
    else if (UIManager* ui = UIManager::Instance())
        ui->OpenView(name, layer, closeOther, nullptr, param);
}
// A null object is dropped before the handler is asked, so handlers for this call never see one.
void LevelHooks::ReturnObject(const std::string& tag, engine::GameObject* obj) {
    if (!obj) return;
    if (returnObject)
        returnObject(tag, obj);
    else if (PoolManager* pool = PoolManager::Instance())
        pool->ReturnObject(tag, obj);
    else
        engine::Destroy(obj);
}
void LevelHooks::LoadScene(const std::string& name) {
    if (loadScene)
        loadScene(name);
    else
        ResourceManager::LoadScene(name);
}
// The handler gets the parent even when it is null; only the fallback tests it, because it takes
// the parent's transform.
void LevelHooks::ShowVertigoEff(engine::GameObject* parent, float zOffset) {
    if (showVertigoEff)
        showVertigoEff(parent, zOffset);
    else if (parent)
        EffectMng::ShowVertigoEff(&parent->transform(), zOffset);
}
void LevelHooks::ShowRippleEff(engine::GameObject* parent) {
    if (showRippleEff)
        showRippleEff(parent);
    else if (parent)
        EffectMng::ShowRippleEff(&parent->transform());
}
void LevelHooks::ShowCoinFly(engine::GameObject* target) {
    if (showCoinFly)
        showCoinFly(target);
    else if (target)
        EffectMng::ShowCoinFly(&target->transform());
}
// The callback is moved into whichever branch runs. With neither a handler nor a parent it is
// dropped without being called.
void LevelHooks::ShowTrailingEff(int32_t id, engine::GameObject* parent, std::function<void(engine::GameObject*)> cb) {
    if (showTrailingEff)
        showTrailingEff(id, parent, std::move(cb));
    else if (parent)
        EffectMng::ShowTrailingEff(id, &parent->transform(), std::move(cb));
}
void LevelHooks::ShowUFOEff(engine::GameObject* target, std::function<void()> callback) {
    if (showUFOEff) {
        showUFOEff(target, std::move(callback));
        // The callback has been moved from by now, so the fallback below must not run as well.
        return;
    }
    if (!target) return;
    // The effect's callback takes an object and the caller's takes none, so a small wrapper joins
    // them; it also accepts an empty callback.
    EffectMng::ShowUFOEff(&target->transform(), [cb = std::move(callback)](engine::GameObject*) {
        if (cb) cb();
    });
}
void LevelHooks::PlayParticles(engine::GameObject* obj) {
    if (playParticles) playParticles(obj);
}
void LevelHooks::PassChallengeLevel() {
    if (passChallengeLevel) passChallengeLevel();
}
// Without a handler the answer is false, which reads as no levels left.
bool LevelHooks::ChallengeLevelsLeft() { return challengeLevelsLeft ? challengeLevelsLeft() : false; }
void LevelHooks::UpdateChallengeCount() {
    if (updateChallengeCount) updateChallengeCount();
}
int32_t LevelHooks::ChallengeFirstTrailing() { return challengeFirstTrailing ? challengeFirstTrailing() : 0; }
void LevelHooks::ReportEvent(const std::string& name, const std::map<std::string, int32_t>& params) {
    if (reportEvent) {
        reportEvent(name, params);
        return;
    }
    // Starting from an explicit object makes an event without parameters send an empty object
    // instead of null.
    engine::Json json = engine::Json::object();
    for (const auto& [key, value] : params) json[key] = value;
    ReportManager::Ins().ReportEvent(name, json);
}
void LevelHooks::UpdateCloudCount(int32_t index, int32_t count) {
    if (updateCloudCount) updateCloudCount(index, count);
}

// Assigning nullptr empties a handler and frees what it captured. A newly added hook needs its
// line here too, or its handler would outlive Clear.
void LevelHooks::Clear() {
    playSfx = nullptr;
    vibrate = nullptr;
    showMsg = nullptr;
    openView = nullptr;
    returnObject = nullptr;
    loadScene = nullptr;
    showVertigoEff = nullptr;
    showRippleEff = nullptr;
    showCoinFly = nullptr;
    showTrailingEff = nullptr;
    showUFOEff = nullptr;
    playParticles = nullptr;
    passChallengeLevel = nullptr;
    challengeLevelsLeft = nullptr;
    updateChallengeCount = nullptr;
    challengeFirstTrailing = nullptr;
    reportEvent = nullptr;
    updateCloudCount = nullptr;
}

}  // namespace game
