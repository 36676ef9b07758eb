#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/foundation/pool/Pool.h"

namespace game {

// Keeps scene objects that come and go often (geese, effects, scenery, ranking rows) for reuse, sorted by
// a text tag. Idle objects are inactive children of the pool's persistent object, oldest first; a take
// resets one and hands it out, or loads the template at the address and makes a new copy named with the
// tag. After every scene unload the idle lists are checked: destroyed entries go, broken ones are rebuilt
// from their definition or dropped. Lives on the start scene's "PoolManager" (PoolRootBuilder makes it).
//
//   auto taking = PoolManager::Instance()->CheckPool(&parent->transform(), "Gold", "3dEffect/Gold.json");
//   auto taken = co_await taking;   // named first: GCC 12 destroys co_await temporaries twice
//   engine::GameObject* gold = taken ? taken->get() : nullptr;   // none when the template did not load
//   ...
//   PoolManager::Instance()->ReturnObject(gold->name(), gold);
class PoolManager : public engine::Component {
  public:
    static inline const std::string Tag_WinRankItem = "WinRankItem";

    using CountCallback = std::function<void(int32_t)>;

    // The first pool to come to life; none before (or after it is destroyed).
    static PoolManager* Instance();

    // Definitions; empty unless set.
    std::vector<Pool> pools;
    // Idle objects by tag, oldest first.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolDictionary;
    // Tags prewarmed in this run.
    std::map<std::string, bool> PrewarmPoolDic;

    // An idle object of the tag moved under parent keeping its world placement, or a new copy of the
    // template at "Assets/{address}" made under parent and named with the tag. Completes with the object,
    // or with none (logged) when the template does not load; it never fails.
    engine::Task<engine::Ref<engine::GameObject>> CheckPool(engine::Transform* parent, const std::string& tag,
                                                            const std::string& address);
    // Takes the oldest idle object of the tag (or a copy of the tag's definition when its list is empty),
    // reset and active, still under the pool; none when there is neither.
    engine::GameObject* GetObject(const std::string& tag);
    // Makes the object idle under the tag. An object that is gone, or already idle in the pool, is ignored.
    void ReturnObject(const std::string& tag, engine::GameObject* obj);
    // Once per tag: makes up to count idle copies, one per frame, from the tag's definition or the template
    // at "Assets/{address}"; completes with the number made (the list's size when it already held some,
    // 0 when prewarmed before or without a template).
    engine::Task<int32_t> PrewarmPoolAsync(const std::string& tag, int32_t count, const std::string& address,
                                           CountCallback onComplete = nullptr);

    void SetPools(const std::vector<Pool>& list);
    void AddPool(const std::string& tag, std::shared_ptr<engine::Template> prefab, int32_t initialSize);
    void InitializePools();
    void ClearPools();

    // The scene-unload repair: drops destroyed idle objects, resets sound ones, rebuilds or drops broken
    // ones.
    void RepairPools();
    // Whether the object exists with every component it had when it went idle.
    bool CheckObjectIntegrity(engine::GameObject* obj) const;
    // Puts an object back to its start: placement, still bodies, animator at its default state.
    static void ResetObject(engine::GameObject* obj, const std::string& tag);
    // Idle objects of the tag.
    size_t IdleCount(const std::string& tag) const;
    // Whether the tag has a definition with a template, so GetObject can always make one at once.
    bool HasPool(const std::string& tag) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Task<engine::Ref<engine::GameObject>> CheckPoolAsync(
        engine::Ref<PoolManager> self, engine::Ref<engine::GameObject> parent, bool hasParent,
        std::string tag, std::string address);
    static engine::Task<int32_t> PrewarmAsync(engine::Ref<PoolManager> self, std::string tag, int32_t count,
                                              std::string address, CountCallback onComplete);
    const Pool* FindPool(const std::string& tag) const;
    Pool* FindPool(const std::string& tag);
    // A copy of the template made idle under the pool: named with the tag, inactive.
    engine::GameObject* MakeIdleCopy(const engine::Template& prefab, const std::string& tag);
    void MarkIdle(engine::GameObject* obj);
    bool IsIdle(const engine::GameObject* obj) const;

    // Drops the records of objects that are gone or no longer idle.
    void PruneIdleParts();

    // Components each idle object had when it went idle, by object id; a lost one makes it broken.
    struct IdleRecord {
        engine::Ref<engine::GameObject> object;
        std::vector<engine::Ref<engine::Component>> parts;
    };
    std::map<uint64_t, IdleRecord> idleParts_;
    int unloadToken_ = 0;
};

}  // namespace game
