/*
 * Handles a scene object's active state, path lookup and component list, and passes creation,
 * destruction and change notices to the World. Each object caches whether it is active in the
 * hierarchy, and SetActive brings that cache up to date for the subtree before the World hears of
 * the change.
 */
#include "engine/core/GameObject.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

GameObject::GameObject(std::string name) : id_(nextId++), name_(std::move(name)), transform_(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    return World::Get().Create(name, parent);
}

// "Canvas/ui/view" splits into the root name "Canvas" and the rest "ui/view". Several roots may
// share a name: one that is inactive, or has no active match below it, is passed over and the next
// is tried.
GameObject* GameObject::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
    for (auto* root : World::Get().roots()) {
        if (root->name() != first || !root->activeSelf()) continue;
        if (rest.empty()) return root;
        if (Transform* t = root->transform().Find(rest); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

void GameObject::RefreshActiveTree() {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const GameObject* p = o->parentObject();
        // An object is pushed only after its parent's flag has been stored, so the parent's cached
        // value read here is already current.
        const bool now = o->activeSelf_ && (!p || p->activeInHierarchy_);
        // The subtree's state follows from this one's; unchanged here means unchanged below.
        if (now == o->activeInHierarchy_ && o != this) continue;
        o->activeInHierarchy_ = now;
        for (Transform* c : o->transform_.children()) stack.push_back(c->gameObject());
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveTree();
    bool after = activeInHierarchy();
    // Under an inactive parent only activeSelf_ changes: before and after are both false, and the
    // World is not told.
    if (before != after) World::Get().OnHierarchyActiveChanged(this, after);
}

GameObject* GameObject::parentObject() const {
    return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (GameObject* o = parentObject(); o; o = o->parentObject()) p = o->name() + "/" + p;
    return p;
}

bool GameObject::keptAcrossLoads() const {
    const GameObject* root = this;
    while (root->parentObject()) root = root->parentObject();
    // Only the root's flag counts; one set on a descendant has no effect here.
    return root->kept_;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    // The owner is set before the World is told, because the component's transform(), name() and
    // GetComponent() use it without a null check.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::Get().OnAttached(raw);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Make(typeName);
    if (!c) {
        Log::Error("unknown component type: " + typeName);
        return nullptr;
    }
    // The raw pointer is taken first, since the move leaves c empty.
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// Defined here because the header's templates see Component only as a forward declaration.
bool GameObject::IsGone(const Component* c) { return c->destroyed(); }

void Destroy(GameObject* obj) { World::Get().RequestDestroy(obj); }
void Destroy(Component* c) { World::Get().RequestDestroy(c); }
void DestroyImmediate(GameObject* obj) { World::Get().DestroyNow(obj); }
void DestroyImmediate(Component* c) { World::Get().DestroyNow(c); }
void DontDestroyOnLoad(GameObject* obj) { World::Get().Keep(obj); }

}  // namespace engine
