#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Every live object and component, the roots of the active scene and of the kept set, the creation order
// that updates follow, and the end-of-frame destroy queue.
class World {
  public:
    static World& Get();
    // Destroys everything and forgets all listeners (tests).
    static void Reset();

    GameObject* Create(const std::string& name, GameObject* parent);
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Start (first time) and Update for every enabled component on an active object, in creation order.
    void UpdateComponents();
    void LateUpdateComponents();
    void FlushDestroys();
    // Frees what was destroyed; called when no component code is running.
    void EndFrame();

    void RequestDestroy(GameObject* obj);
    void RequestDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyNow(Component* c);
    void Keep(GameObject* obj);

    // While deferred, added components do not wake; EndDeferAwake wakes them all in order, then enables.
    void BeginDeferAwake() { ++deferDepth_; }
    void EndDeferAwake();

    // Scenes: one active scene; unloading destroys every root that is not kept.
    const std::string& activeSceneName() const { return sceneName_; }
    void SetActiveSceneName(const std::string& n) { sceneName_ = n; }
    void UnloadScene();
    int AddSceneUnloadedListener(std::function<void(const std::string&)> fn);
    void RemoveSceneUnloadedListener(int token);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* root : roots_)
            for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    GameObject* FindByName(const std::string& name, bool includeInactive = false) const;

    // Hooks from GameObject / Transform / Component.
    void OnAttached(Component* c);
    void OnHierarchyActiveChanged(GameObject* obj, bool nowActive);
    void OnParentChanged(GameObject* obj, Transform* oldParent);
    void OnComponentEnabledChanged(Component* c);

  private:
    World() = default;
    void WakeAndEnable(Component* c);
    void Disable(Component* c);
    void DestroyTree(GameObject* obj);

    std::unordered_map<uint64_t, std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Creation order. Entries stay valid for the whole frame: a destroyed component is kept in the graveyard
    // until EndFrame, which drops it from here first.
    std::vector<Component*> order_;
    // By order_: kIdleUpdate / kIdleLateUpdate once that hook of the component was seen to do nothing.
    std::vector<uint8_t> idle_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    std::vector<std::shared_ptr<void>> graveyard_;
    std::vector<Component*> pendingAwake_;
    int deferDepth_ = 0;
    uint64_t nextOrder_ = 1;
    std::string sceneName_;
    std::map<int, std::function<void(const std::string&)>> unloadListeners_;
    int nextToken_ = 1;
};

}  // namespace engine
