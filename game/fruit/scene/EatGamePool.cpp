/*
 * Lends out board pieces by tag and takes them back, copying a template only when no idle piece is
 * left. CheckPool tries the idle list, then the loaded templates, then a load that may outlast the
 * pool or the parent. ReturnObject hides a piece and puts it under the pool, and GetObject undoes
 * that with a reset transform. The static Return also works when no pool exists.
 */
#include "game/fruit/scene/EatGamePool.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatGamePool, "EatGamePool")

EatGamePool* EatGamePool::Instance() { return _instance.get(); }

void EatGamePool::Awake() {
    _instance = this;
    poolDictionary.clear();
}

void EatGamePool::OnDestroy() {
    // Cleared only by its current owner, so a pool going away late does not unset one that awoke
    // after it.
    if (_instance.get() == this) _instance.reset();
}

// Destroyed entries are dropped on the way to the first live one. The transform is reset before
// the piece is activated, and it stays under its old parent until the caller moves it.
engine::GameObject* EatGamePool::GetObject(const std::string& tag) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        engine::GameObject* obj = list.front().get();
        list.erase(list.begin());
        if (!obj) continue;
        engine::Transform& t = obj->transform();
        t.setLocalPosition(engine::Vec3(0.f));
        t.setLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
        t.setLocalScale(engine::Vec3(1.f));
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

engine::GameObject* EatGamePool::Copy(const std::shared_ptr<engine::Template>& tpl,
                                      engine::GameObject* parent, const std::string& tag) {
    engine::GameObject* obj = engine::Instantiate(*tpl, parent, true);
    if (obj) obj->setName(tag);
    return obj;
}

// Hands Refs and string copies to a static coroutine, since the pool, the parent and the caller's
// strings may all be gone before a load finishes.
engine::Task<engine::Ref<engine::GameObject>> EatGamePool::CheckPool(engine::Transform* parent,
                                                                     const std::string& tag,
                                                                     const std::string& path) {
    return CheckPoolAsync(engine::Ref<EatGamePool>(this),
                          engine::Ref<engine::GameObject>(parent ? parent->gameObject() : nullptr), tag,
                          path);
}

engine::Task<engine::Ref<engine::GameObject>> EatGamePool::CheckPoolAsync(
    engine::Ref<EatGamePool> self, engine::Ref<engine::GameObject> parent, std::string tag,
    std::string path) {
    if (!self) co_return engine::Ref<engine::GameObject>();
    if (engine::GameObject* idle = self->GetObject(tag)) {
        idle->transform().SetParent(parent ? &parent->transform() : nullptr, false);
        co_return engine::Ref<engine::GameObject>(idle);
    }
    std::shared_ptr<engine::Template> tpl;
    if (auto it = self->templates_.find(tag); it != self->templates_.end()) tpl = it->second;
    if (!tpl) {
        auto loading = ResourceManager::AsyncLoadRes<engine::Template>(path);
        auto loaded = co_await loading;
        tpl = loaded ? *loaded : nullptr;
        // The pool may have been destroyed during the wait, so it is tested again before
        // templates_ is touched.
        if (!self) co_return engine::Ref<engine::GameObject>();
        if (!tpl) {
            engine::Log::Error("EatGamePool: template not loaded: " + path);
            co_return engine::Ref<engine::GameObject>();
        }
        // Stored by tag alone, so a tag must go with the same path on every call; a second path
        // would get the first one's template.
        self->templates_[tag] = tpl;
    }
    // Comes after the template is stored, so a parent lost during the load costs only this copy,
    // not the load.
    if (!parent) co_return engine::Ref<engine::GameObject>();
    co_return engine::Ref<engine::GameObject>(self->Copy(tpl, parent.get(), tag));
}

void EatGamePool::ReturnObject(const std::string& tag, engine::GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    auto& list = poolDictionary[tag];
    // Listing an object twice would hand the same piece to two callers.
    for (const auto& idle : list)
        if (idle.get() == obj) return;
    obj->SetActive(false);
    obj->transform().SetParent(&transform(), false);
    list.emplace_back(obj);
}

void EatGamePool::Return(const std::string& tag, engine::GameObject* obj) {
    if (!obj) return;
    if (EatGamePool* pool = Instance())
        pool->ReturnObject(tag, obj);
    else if (!obj->destroyRequested())
        engine::Destroy(obj);
}

// Counts live entries only, as the list can still hold Refs to destroyed objects.
size_t EatGamePool::IdleCount(const std::string& tag) const {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const auto& r) { return r.get() != nullptr; }));
}

}  // namespace game
