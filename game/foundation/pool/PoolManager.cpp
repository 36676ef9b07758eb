/*
 * Hands out scene objects by tag and takes them back for reuse. The idle lists in poolDictionary
 * and the component records in idleParts_ move together: a return adds to both, a take removes
 * from both. Definitions in pools supply copies when a list runs dry or a broken object needs
 * replacing. Loading runs in static coroutines that hold references instead of raw pointers, since
 * the pool or the parent may be destroyed while they are suspended.
 */
#include "game/foundation/pool/PoolManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Wait.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

Ref<PoolManager>& Registered() {
    static Ref<PoolManager> instance;
    return instance;
}

// An object whose destruction was requested still exists for a while, so a null test alone would
// let it be pooled or handed out.
bool Gone(const GameObject* obj) { return !obj || obj->destroyed() || obj->destroyRequested(); }

}  // namespace

PoolManager* PoolManager::Instance() { return Registered().get(); }

void PoolManager::Awake() {
    // A second pool leaves here without a listener or persistence; its unloadToken_ stays 0, which
    // OnDestroy relies on.
    if (Registered()) return;
    Registered() = this;
    // The root is what gets kept, so the pool survives scene loads even when it sits below another
    // object.
    engine::DontDestroyOnLoad(transform().root()->gameObject());
    // The listener captures a reference, not this, so a call after the pool is gone does nothing.
    unloadToken_ =
        engine::World::Get().AddSceneUnloadedListener([self = Ref<PoolManager>(this)](const std::string&) {
            if (self) self->RepairPools();
        });
}

void PoolManager::OnDestroy() {
    if (unloadToken_) engine::World::Get().RemoveSceneUnloadedListener(unloadToken_);
    unloadToken_ = 0;
    // Destroying a duplicate must not unregister the real pool.
    if (Registered().get() == this) Registered().reset();
}

// --- taking ---

engine::Task<Ref<GameObject>> PoolManager::CheckPool(engine::Transform* parent, const std::string& tag,
                                                     const std::string& address) {
    // Whether a parent was given is passed separately: once the parent is destroyed, its empty
    // reference would look the same as no parent at all.
    Ref<GameObject> parentRef = parent ? parent->gameObject() : nullptr;
    return CheckPoolAsync(this, parentRef, parent != nullptr, tag, address);
}

engine::Task<Ref<GameObject>> PoolManager::CheckPoolAsync(Ref<PoolManager> self, Ref<GameObject> parent,
                                                          bool hasParent, std::string tag,
                                                          std::string address) {
    // GetObject also copies from the tag's definition, so the address is loaded only when it
    // yields neither an idle object nor a copy.
    if (GameObject* obj = self ? self->GetObject(tag) : nullptr) {
        if (!hasParent)
            obj->transform().SetParent(nullptr, true);
        else if (parent)
            obj->transform().SetParent(&parent->transform(), true);
        co_return Ref<GameObject>(obj);
    }

    auto loading = ResourceManager::AsyncLoadRes<engine::Template>(address);
    // Nothing after this await uses self, so the load can still deliver its object if the pool has
    // gone meanwhile. The parent is needed, and is checked again below.
    auto loaded = co_await loading;
    std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
    if (!tpl) {
        engine::Log::Error(engine::FormatText("对象池 '{0}' 创建对象失败, 模板未加载: {1}", {tag, address}));
        co_return Ref<GameObject>();
    }
    if (hasParent && !parent) {
        engine::Log::Warning(engine::FormatText("对象池 '{0}' 的父节点已销毁, 不再创建", {tag}));
        co_return Ref<GameObject>();
    }
    GameObject* obj = engine::Instantiate(*tpl, hasParent ? parent.get() : nullptr, true);
    if (!obj) {
        engine::Log::Error(engine::FormatText("对象池 '{0}' 创建对象失败: {1}", {tag, address}));
        co_return Ref<GameObject>();
    }
    // The name lets the caller give the object back with ReturnObject(obj->name(), obj). Unlike
    // objects from GetObject, this copy has not been through ResetObject.
    obj->setName(tag);
    co_return Ref<GameObject>(obj);
}

bool PoolManager::HasPool(const std::string& tag) const {
    const Pool* def = FindPool(tag);
    return def && def->prefab;
}

GameObject* PoolManager::GetObject(const std::string& tag) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return nullptr;
    auto& list = it->second;
    GameObject* obj = nullptr;
    // Oldest first; an entry destroyed behind the pool's back is dropped, never handed out.
    while (!obj && !list.empty()) {
        GameObject* candidate = list.front().get();
        // Removed before it is examined, so each turn shortens the list and the loop ends even if
        // all entries are gone.
        list.erase(list.begin());
        if (Gone(candidate)) {
            // The candidate may be null here, leaving no id to look its record up by, so the
            // records are swept instead.
            PruneIdleParts();
            continue;
        }
        // The record describes idle objects only; once in use, the object may gain or lose
        // components freely.
        idleParts_.erase(candidate->id());
        obj = candidate;
    }
    if (!obj) {
        const Pool* def = FindPool(tag);
        if (!def || !def->prefab) return nullptr;
        obj = engine::Instantiate(*def->prefab, nullptr, true);
        if (!obj) return nullptr;
        obj->setName(tag);  // every object the pool makes carries its tag, so it comes back under it
    }
    // An idle object is reset while still inactive, so it does not become active with its previous
    // placement or motion.
    ResetObject(obj, tag);
    obj->SetActive(true);
    return obj;
}

// --- giving back ---

void PoolManager::ReturnObject(const std::string& tag, GameObject* obj) {
    if (Gone(obj)) {
        engine::Log::Warning(engine::FormatText("对象池 '{0}' 回收的对象已销毁, 忽略", {tag}));
        return;
    }
    // The search covers the lists of all tags, so giving the same object back under a different
    // tag is refused too. Otherwise two takers could receive one object.
    if (IsIdle(obj)) {
        engine::Log::Warning(engine::FormatText("对象池 '{0}' 重复回收对象 {1}, 忽略", {tag, obj->name()}));
        return;
    }
    // Creates the list when the tag is new, so objects without a definition can be pooled as well.
    auto& list = poolDictionary[tag];
    obj->SetActive(false);
    obj->transform().SetParent(&transform(), true);
    list.emplace_back(obj);
    // The components are recorded as they are now; one lost during use does not make the object
    // broken.
    MarkIdle(obj);
}

// Scans every list, so the cost grows with all idle objects. Rule out a null obj first, as the
// callers do with Gone: it would match an entry whose reference is empty.
bool PoolManager::IsIdle(const GameObject* obj) const {
    for (const auto& [tag, list] : poolDictionary)
        for (const auto& entry : list)
            if (entry.get() == obj) return true;
    return false;
}

// --- prewarming ---

engine::Task<int32_t> PoolManager::PrewarmPoolAsync(const std::string& tag, int32_t count,
                                                    const std::string& address, CountCallback onComplete) {
    return PrewarmAsync(this, tag, count, address, std::move(onComplete));
}

engine::Task<int32_t> PoolManager::PrewarmAsync(Ref<PoolManager> self, std::string tag, int32_t count,
                                                std::string address, CountCallback onComplete) {
    if (!self || count <= 0 || self->PrewarmPoolDic.count(tag)) co_return 0;
    // Marked before the first await, so an overlapping call for the tag returns 0 instead of
    // filling the list twice. The mark stays when loading fails.
    self->PrewarmPoolDic[tag] = true;
    // A list that already holds something is not topped up: with 3 idle and count 5 the result is
    // 3, and onComplete is not called.
    if (size_t held = self->poolDictionary[tag].size(); held > 0) co_return static_cast<int32_t>(held);

    std::shared_ptr<engine::Template> tpl;
    if (const Pool* def = self->FindPool(tag); def && def->prefab) {
        // Sharing ownership keeps the template alive over the following frames even if pools is
        // replaced.
        tpl = def->prefab;
    } else {
        auto loading = ResourceManager::AsyncLoadRes<engine::Template>(address);
        auto loaded = co_await loading;
        tpl = loaded ? *loaded : nullptr;
        if (!self) co_return 0;
    }
    if (!tpl) {
        engine::Log::Error("Prefab for tag " + tag + " not found.");
        co_return 0;
    }

    int32_t created = 0;
    for (int32_t i = 0; i < count; ++i) {
        GameObject* copy = self->MakeIdleCopy(*tpl, tag);
        if (!copy) break;
        // The list is looked up again for each copy, because ClearPools may run between frames and
        // would leave a held reference dangling.
        self->poolDictionary[tag].emplace_back(copy);
        ++created;
        co_await engine::NextFrame();
        // If the pool dies during the wait, the count so far is returned and onComplete is
        // skipped.
        if (!self) co_return created;
    }
    engine::Log::Info(
        engine::FormatText("对象池 '{0}' 异步预热完成，创建了 {1} 个对象", {tag, std::to_string(created)}));
    if (onComplete) onComplete(created);
    co_return created;
}

// --- definitions ---

void PoolManager::SetPools(const std::vector<Pool>& list) {
    // An empty list leaves the current definitions in place.
    if (!list.empty()) pools = list;
}

void PoolManager::AddPool(const std::string& tag, std::shared_ptr<engine::Template> prefab,
                          int32_t initialSize) {
    // For a tag that already has a list, just the template is exchanged: idle copies of the old
    // one stay, and initialSize makes no new ones.
    if (poolDictionary.count(tag)) {
        if (Pool* def = FindPool(tag))
            def->prefab = std::move(prefab);
        else
            pools.push_back({tag, std::move(prefab), initialSize});
        return;
    }
    pools.push_back({tag, prefab, initialSize});
    auto& list = poolDictionary[tag];
    // Without a template the definition and an empty list are still kept, but no copies are made.
    for (int32_t i = 0; prefab && i < initialSize; ++i)
        if (GameObject* copy = MakeIdleCopy(*prefab, tag)) list.emplace_back(copy);
}

void PoolManager::InitializePools() {
    // One existing list, even an empty one, is enough to make this do nothing.
    if (pools.empty() || !poolDictionary.empty()) return;
    for (const Pool& def : pools) {
        auto& list = poolDictionary[def.tag];
        for (int32_t i = 0; def.prefab && i < def.initialPoolSize; ++i)
            if (GameObject* copy = MakeIdleCopy(*def.prefab, def.tag)) list.emplace_back(copy);
    }
    for (auto& [tag, list] : poolDictionary) {
        // A second pass drops copies that were destroyed or lost a component since they were made.
        std::erase_if(list, [this](const Ref<GameObject>& entry) {
            GameObject* obj = entry.get();
            if (CheckObjectIntegrity(obj)) return false;
            if (!Gone(obj)) engine::Destroy(obj);
            return true;
        });
    }
}

void PoolManager::ClearPools() {
    if (poolDictionary.empty()) return;
    RepairPools();
    // Objects in use are in no list, so they survive; returning one later starts a new list for
    // its tag.
    for (auto& [tag, list] : poolDictionary)
        for (auto& entry : list)
            if (GameObject* obj = entry.get()) engine::Destroy(obj);
    poolDictionary.clear();
    pools.clear();
    idleParts_.clear();
}

// --- repair and reset ---

void PoolManager::RepairPools() {
    for (auto& [tag, list] : poolDictionary) {
        // Walks backwards so that erasing is harmless: removing index 1 of 3 moves entry 2,
        // already checked, into its place.
        for (size_t i = list.size(); i-- > 0;) {
            GameObject* obj = list[i].get();
            if (Gone(obj)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (CheckObjectIntegrity(obj)) {
                ResetObject(obj, tag);
                continue;
            }
            // Broken: nobody else holds an idle object, so it goes either way.
            idleParts_.erase(obj->id());
            engine::Destroy(obj);
            const Pool* def = FindPool(tag);
            GameObject* fresh = def && def->prefab ? MakeIdleCopy(*def->prefab, tag) : nullptr;
            // The replacement takes the same slot, which preserves the order of the list.
            if (fresh)
                list[i] = fresh;
            else
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Has to come last: MakeIdleCopy records a fresh copy before it is in the list, and sweeping
    // in between would discard that record.
    PruneIdleParts();
}

void PoolManager::PruneIdleParts() {
    std::erase_if(idleParts_, [this](const auto& entry) {
        GameObject* obj = entry.second.object.get();
        return Gone(obj) || !IsIdle(obj);
    });
}

bool PoolManager::CheckObjectIntegrity(GameObject* obj) const {
    if (Gone(obj)) return false;
    auto it = idleParts_.find(obj->id());
    // No record means the object is not idle, and existing is then enough to count as sound.
    if (it == idleParts_.end()) return true;
    const auto& parts = it->second.parts;
    return std::all_of(parts.begin(), parts.end(), [](const Ref<engine::Component>& c) { return bool(c); });
}

void PoolManager::ResetObject(GameObject* obj, const std::string& tag) {
    if (!obj) return;
    engine::Transform& t = obj->transform();
    // Placement is local, thus relative to the current parent, and the scale becomes 1 whatever
    // the template had.
    t.setLocalPosition(engine::Vec3(0.f));
    t.setLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    t.setLocalScale(engine::Vec3(1.f));
    if (auto* body = obj->GetComponent<engine::Rigidbody>()) {
        body->velocity = engine::Vec3(0.f);
        body->angularVelocity = engine::Vec3(0.f);
        // Bodies are left kinematic; a caller that wants physics to move the object has to switch
        // this off after taking it.
        body->isKinematic = true;
    }
    if (auto* body = obj->GetComponent<engine::Rigidbody2D>()) {
        body->velocity = engine::Vec2(0.f);
        body->angularVelocity = 0.f;
        body->isKinematic = true;
    }
    if (auto* animator = obj->GetComponent<engine::Animator>()) {
        animator->Rebind();
        animator->Update(0.f);
    }
    // Goes by the tag passed in, not the object's name; skeletons under other tags keep their
    // tracks.
    if (tag == "xingxing")
        if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) skeleton->ClearTracks();
}

size_t PoolManager::IdleCount(const std::string& tag) const {
    auto it = poolDictionary.find(tag);
    return it == poolDictionary.end() ? 0 : it->second.size();
}

const Pool* PoolManager::FindPool(const std::string& tag) const {
    for (const Pool& def : pools)
        if (def.tag == tag) return &def;
    return nullptr;
}

// The result points into pools, so adding or replacing definitions invalidates it. With duplicate
// tags the first one wins.
Pool* PoolManager::FindPool(const std::string& tag) {
    for (Pool& def : pools)
        if (def.tag == tag) return &def;
    return nullptr;
}

// The caller must put the copy into a list at once, or the next PruneIdleParts drops its record.
GameObject* PoolManager::MakeIdleCopy(const engine::Template& prefab, const std::string& tag) {
    GameObject* obj = engine::Instantiate(prefab, nullptr, true);
    if (!obj) return nullptr;
    obj->setName(tag);
    obj->SetActive(false);
    obj->transform().SetParent(&transform(), true);
    MarkIdle(obj);
    return obj;
}

void PoolManager::MarkIdle(GameObject* obj) {
    IdleRecord& record = idleParts_[obj->id()];
    record.object = obj;
    record.parts.clear();
    for (const auto& c : obj->components()) record.parts.emplace_back(c.get());
}

VANDRA_REGISTER_COMPONENT(PoolManager, "PoolManager")

}  // namespace game
