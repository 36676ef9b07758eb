/*
 * Owns the engine's objects and drives the component life cycle: attaching feeds order_, the
 * update passes walk it, destroy requests wait for a flush, and EndFrame releases what died.
 * Destroying only marks an object or component and parks its shared_ptr in the graveyard, so the
 * raw pointers in order_ hold until EndFrame. order_ and idle_ are parallel arrays and must grow
 * and shrink together. Component hooks can re-enter this class, which is why loops work on copies,
 * indexes or weak pointers and test the flags again after a hook.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
World* instance = nullptr;
// Separate bits of one idle_ entry, so a component can be idle in one pass and still run in the
// other.
constexpr uint8_t kIdleUpdate = 1;
constexpr uint8_t kIdleLateUpdate = 2;
}  // namespace

World& World::Get() {
    if (!instance) instance = new World();
    return *instance;
}

void World::Reset() {
    World& w = Get();
    // A copy, because DestroyNow erases from roots_ during the walk.
    auto roots = w.roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->destroyed()) w.DestroyNow(*it);
    // Must come before the containers are cleared: it reads every entry of order_, and those
    // components have to be alive for that. nextOrder_ and nextToken_ are left running, so a
    // listener token from before a reset is not issued again.
    w.EndFrame();
    w.objects_.clear();
    w.roots_.clear();
    w.order_.clear();
    w.idle_.clear();
    w.destroyQueue_.clear();
    w.componentDestroyQueue_.clear();
    w.pendingAwake_.clear();
    w.deferDepth_ = 0;
    w.sceneName_.clear();
    w.unloadListeners_.clear();
}

GameObject* World::Create(const std::string& name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(name);
    GameObject* raw = obj.get();
    // objects_ holds the owning reference; roots_ and the parent's child list store raw pointers.
    objects_[raw->id()] = std::move(obj);
    if (parent) {
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
        parent->transform_.TouchLayout();
        // The new object takes over the parent's effective state, so a component added under an
        // inactive parent does not wake yet.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        raw->transform_.MarkMoved();
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

void World::OnAttached(Component* c) {
    c->order_ = nextOrder_++;
    order_.push_back(c);
    // Keeps idle_ the same length as order_; the two are read with one index.
    idle_.push_back(0);
    if (deferDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    // On an inactive owner the component stays asleep until OnHierarchyActiveChanged wakes it.
    if (c->owner_->activeInHierarchy()) WakeAndEnable(c);
}

void World::EndDeferAwake() {
    // Deferrals nest: after two begins the first end takes the depth from 2 to 1 and returns, the
    // second reaches 0 and wakes. An end without a begin does nothing.
    if (deferDepth_ == 0 || --deferDepth_ > 0) return;
    // Taken out before any hook runs. The depth is 0 by now, so components attached by these hooks
    // wake at once instead of joining the list being walked.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    std::vector<std::weak_ptr<Component>> live;
    for (auto* c : pending) live.push_back(c->weak_from_this());
    for (auto& w : live)
        if (auto c = w.lock(); c && !c->destroyed_ && !c->awoken_ && c->owner_->activeInHierarchy()) {
            c->awoken_ = true;
            c->Awake();
        }
    // A second pass, so every pending Awake has run before the first OnEnable here and an OnEnable
    // can rely on its neighbours. All conditions are tested again because an Awake may have
    // destroyed, disabled or deactivated anything in the list.
    for (auto& w : live)
        if (auto c = w.lock(); c && !c->destroyed_ && c->awoken_ && c->owner_->activeInHierarchy() &&
                               c->enabled_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
}

void World::WakeAndEnable(Component* c) {
    // Holds the component through its own hooks, which may destroy it.
    auto keep = c->shared_from_this();
    if (!c->awoken_) {
        // Set before the call, so a nested wake from inside Awake does not run it twice. Awake
        // runs for a disabled component too; only OnEnable depends on enabled_.
        c->awoken_ = true;
        c->Awake();
    }
    if (!c->destroyed_ && c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void World::Disable(Component* c) {
    // enabledCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and once for each.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    // Nothing runs under an inactive owner; enabled_ is read again when the object becomes active.
    if (c->destroyed_ || !c->owner_->activeInHierarchy()) return;
    if (c->enabled_) {
        if (deferDepth_ == 0) WakeAndEnable(c);
    } else {
        Disable(c);
    }
}

void World::OnHierarchyActiveChanged(GameObject* obj, bool nowActive) {
    // Collect the subtree's components first: hooks may change the hierarchy.
    std::vector<std::weak_ptr<Component>> comps;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A child switched off itself was inactive before and stays so, hence its whole branch is
        // left out. The starting object is exempt, since its own flag may be what just changed.
        if (o != obj && !o->activeSelf_) continue;
        for (auto& c : o->components_) comps.push_back(c);
        // Pushed in reverse so the stack yields children in order: for A, B it pushes B then A,
        // and A with its branch is visited first.
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    for (auto& w : comps) {
        auto c = w.lock();
        if (!c || c->destroyed_) continue;
        if (nowActive) {
            if (deferDepth_ > 0) continue;
            if (c->owner_->activeInHierarchy()) WakeAndEnable(c.get());
        } else {
            Disable(c.get());
        }
    }
}

void World::OnParentChanged(GameObject* obj, Transform* oldParent) {
    // roots_ changes only when an object stops or starts being a root; a move between two parents
    // leaves it alone.
    if (!oldParent && obj->transform_.parent_) {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
    } else if (oldParent && !obj->transform_.parent_) {
        roots_.push_back(obj);
    }
}

void World::UpdateComponents() {
    // Components added during the loop are appended and wait for the next frame. A component whose
    // Update does nothing is marked after it has started, and skipped from then on without being read.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        if (idle_[i] & kIdleUpdate) continue;
        // Looked up by index on each turn, because a hook that attaches components can reallocate
        // order_.
        Component* c = order_[i];
        if (c->destroyed_ || !c->enabled_ || !c->awoken_ || !c->owner_->activeInHierarchy()) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start may have destroyed or disabled the component or deactivated its owner; Update
            // must not follow then.
            if (c->destroyed_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        }
        c->Update();
        if (c->idleUpdate_) idle_[i] |= kIdleUpdate;
    }
}

void World::LateUpdateComponents() {
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        if (idle_[i] & kIdleLateUpdate) continue;
        Component* c = order_[i];
        // Requires started_, so a component that missed this frame's update pass gets no
        // LateUpdate before its Start.
        if (c->destroyed_ || !c->enabled_ || !c->started_ || !c->owner_->activeInHierarchy()) continue;
        c->LateUpdate();
        if (c->idleLateUpdate_) idle_[i] |= kIdleLateUpdate;
    }
}

void World::RequestDestroy(GameObject* obj) {
    if (!obj || obj->destroyed_ || obj->destroyRequested_) return;
    // The flag keeps repeated requests from queueing the object twice. The weak pointer lets a
    // direct DestroyNow come first without harm.
    obj->destroyRequested_ = true;
    destroyQueue_.push_back(obj->weak_from_this());
}

void World::RequestDestroy(Component* c) {
    if (!c || c->destroyed_ || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    componentDestroyQueue_.push_back(c->weak_from_this());
}

void World::FlushDestroys() {
    // Destroys requested by OnDestroy hooks run in the same flush.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Moved out so requests from hooks land in a fresh queue and are taken by the next round.
        // Components go before objects in each round.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& w : comps)
            if (auto c = w.lock(); c && !c->destroyed_) DestroyNow(c.get());
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : objs)
            if (auto o = w.lock(); o && !o->destroyed_) DestroyNow(o.get());
    }
}

void World::DestroyNow(Component* c) {
    if (!c || c->destroyed_) return;
    auto keep = c->shared_from_this();
    Disable(c);
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    auto& list = c->owner_->components_;
    auto it = std::find(list.begin(), list.end(), keep);
    if (it != list.end()) {
        // The owner's reference moves to the graveyard, as order_ still points at the component
        // until EndFrame.
        graveyard_.push_back(*it);
        list.erase(it);
    }
}

void World::DestroyTree(GameObject* obj) {
    // Children go first, last to first, then the object's own components. OnDisable is not called
    // here; DestroyNow has already sent it to the active subtree.
    auto children = obj->transform_.children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject* child = (*it)->gameObject();
        if (!child->destroyed_) DestroyTree(child);
    }
    auto comps = obj->components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
    }
    obj->destroyed_ = true;
    for (auto& c : comps) graveyard_.push_back(c);
    auto it = objects_.find(obj->id());
    if (it != objects_.end()) {
        graveyard_.push_back(it->second);
        objects_.erase(it);
    }
}

void World::DestroyNow(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    auto keep = obj->shared_from_this();
    // OnDisable reaches the whole subtree while it is still intact, before any OnDestroy.
    if (obj->activeInHierarchy()) OnHierarchyActiveChanged(obj, false);
    // One of those hooks may have destroyed this object already.
    if (obj->destroyed_) return;
    DestroyTree(obj);
    if (Transform* p = obj->transform_.parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), &obj->transform_), ch.end());
        // Takes the subtree's count back out of the parent: with 3 below, it adds -3.
        if (obj->transform_.spatialBelow_ != 0) p->AddSpatialBelow(-obj->transform_.spatialBelow_);
        p->TouchLayout();
        obj->transform_.parent_ = nullptr;
        obj->RefreshActiveTree();
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
    }
}

void World::EndFrame() {
    // Compacts both arrays in place, keeping creation order: with B destroyed, A, B, C becomes A,
    // C, and C's idle bits move from index 2 to 1.
    size_t kept = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->destroyed_) continue;
        order_[kept] = order_[i];
        idle_[kept] = idle_[i];
        ++kept;
    }
    order_.resize(kept);
    idle_.resize(kept);
    // Last, because the loop above reads destroyed_ from components that only the graveyard may
    // still own.
    graveyard_.clear();
}

void World::Keep(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->parentObject()) root = root->parentObject();
    // UnloadScene looks only at roots, so keeping a child keeps its whole tree.
    root->kept_ = true;
}

void World::UnloadScene() {
    std::string old = sceneName_;
    auto roots = roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->kept_ && !(*it)->destroyed_) DestroyNow(*it);
    // Called on a copy, so a listener may add or remove listeners. They run after the scene's
    // objects are destroyed, in token order.
    auto listeners = unloadListeners_;
    for (auto& [token, fn] : listeners) fn(old);
}

int World::AddSceneUnloadedListener(std::function<void(const std::string&)> fn) {
    int token = nextToken_++;
    unloadListeners_[token] = std::move(fn);
    return token;
}

void World::RemoveSceneUnloadedListener(int token) { unloadListeners_.erase(token); }

GameObject* World::FindByName(const std::string& name, bool includeInactive) const {
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Testing the object's own flag is enough: an inactive ancestor has already cut off its
        // branch.
        if (!includeInactive && !o->activeSelf()) continue;
        if (o->name() == name) return o;
        auto& ch = o->transform().children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return nullptr;
}

}  // namespace engine
