#include "game/player/sign/OnlineTimeManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/player/model/UserModel.h"

namespace game {

VANDRA_REGISTER_COMPONENT(OnlineTimeManager, "OnlineTimeManager")

OnlineTimeManager& OnlineTimeManager::Ins() {
    if (auto* known = _instance.get()) return *known;
    auto* found = engine::World::Get().FindObjectOfType<OnlineTimeManager>(true);
    if (!found) {
        auto* obj = engine::GameObject::Create("OnlineTimeManager");
        found = obj->AddComponent<OnlineTimeManager>();
        engine::DontDestroyOnLoad(obj);
    }
    _instance = found;
    return *found;
}

void OnlineTimeManager::Start() { _lastUpdateTime = static_cast<float>(engine::Time::time()); }

void OnlineTimeManager::Update() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - _lastUpdateTime < _updateInterval) return;
    // Exactly one interval, however late the frame; the next one is due an interval after this frame.
    UserModel::Ins().addOnLineTime(_updateInterval);
    _lastUpdateTime = now;
}

void OnlineTimeManager::OnDestroy() {
    // Nothing is saved here: every addition was already written through.
    engine::Log::Info("OnlineTimeManager: 应用退出");
}

}  // namespace game
