#include "game/level/services/LevelHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"

namespace game {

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
void LevelHooks::ShowVertigoEff(engine::GameObject* parent, float zOffset) {
    if (showVertigoEff) showVertigoEff(parent, zOffset);
}
void LevelHooks::ShowRippleEff(engine::GameObject* parent) {
    if (showRippleEff) showRippleEff(parent);
}
void LevelHooks::ShowCoinFly(engine::GameObject* target) {
    if (showCoinFly) showCoinFly(target);
}
void LevelHooks::ShowTrailingEff(int32_t id, engine::GameObject* parent, std::function<void(engine::GameObject*)> cb) {
    if (showTrailingEff) showTrailingEff(id, parent, std::move(cb));
}
void LevelHooks::ShowUFOEff(engine::GameObject* target, std::function<void()> callback) {
    if (showUFOEff) {
        showUFOEff(target, std::move(callback));
        return;
    }
    if (callback) engine::DelayedCall(0.f, std::move(callback));
}
void LevelHooks::PlayParticles(engine::GameObject* obj) {
    if (playParticles) playParticles(obj);
}
void LevelHooks::PassChallengeLevel() {
    if (passChallengeLevel) passChallengeLevel();
}
bool LevelHooks::ChallengeLevelsLeft() { return challengeLevelsLeft ? challengeLevelsLeft() : false; }
void LevelHooks::UpdateChallengeCount() {
    if (updateChallengeCount) updateChallengeCount();
}
int32_t LevelHooks::ChallengeFirstTrailing() { return challengeFirstTrailing ? challengeFirstTrailing() : 0; }
void LevelHooks::ReportEvent(const std::string& name, const std::map<std::string, int32_t>& params) {
    if (reportEvent) reportEvent(name, params);
}
void LevelHooks::UpdateCloudCount(int32_t index, int32_t count) {
    if (updateCloudCount) updateCloudCount(index, count);
}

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
