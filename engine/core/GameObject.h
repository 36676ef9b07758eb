#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;

// A scene object: name, layer, tag, active flag, transform and components. Owned by the World;
// code keeps Ref<GameObject> (or plain pointers within one frame).
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Creates an object at the root of the active scene, or under parent (keeping local placement).
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    // First active object on this path from the roots ("Canvas/ui/view").
    static GameObject* Find(const std::string& path);

    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(const std::string& n) {
        name_ = n;
        if (transform_.parent_) transform_.parent_->TouchLayout();
    }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parentObject() const;
    std::string path() const;

    bool destroyed() const { return destroyed_; }
    bool destroyRequested() const { return destroyRequested_; }
    bool keptAcrossLoads() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (GameObject* o = this; o; o = o->parentObject())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Components that a spatial index files by this object's placement (colliders); moves of objects
    // without any are skipped by the index.
    void AddSpatialRef() {
        ++spatialRefs_;
        transform_.AddSpatialBelow(1);
    }
    void RemoveSpatialRef() {
        --spatialRefs_;
        transform_.AddSpatialBelow(-1);
    }
    bool hasSpatialRefs() const { return spatialRefs_ > 0; }

  private:
    friend class World;
    friend class Component;
    friend class Transform;
    void Attach(std::shared_ptr<Component> c);
    // Recomputes the cached hierarchy state of this object and, where it changed, of its subtree.
    void RefreshActiveTree();
    static bool IsGone(const Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform_.children())
            child->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }

    uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int spatialRefs_ = 0;  // kept up to date on every SetActive and reparenting
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    bool kept_ = false;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Destroys at the end of the frame (children with it).
void Destroy(GameObject* obj);
void Destroy(Component* c);
// Destroys at once; for loops that empty a parent.
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* c);
// Marks a root object (and so its tree) to survive scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
