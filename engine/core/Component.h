#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFwd.h"

namespace engine {

class FieldReader;

// Behaviour attached to a GameObject. Hooks follow the usual life: Awake when it first comes to life on an
// active object, OnEnable/OnDisable with the active state, Start before its first Update, Update each frame
// (creation order), OnDestroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    uint64_t order() const { return order_; }

    // Template fields (the component's data in a template); object references resolve by path.
    virtual void ReadFields(const FieldReader& /*fields*/) {}
    // Type name used by templates and dumps.
    virtual std::string typeName() const;
    // Adds the component's notable state to a scene dump (counts, texts, flags).
    virtual void DumpFields(Json& /*out*/) const {}

    template <class T>
    T* GetComponent() const { return owner_->GetComponent<T>(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These two note that they do nothing, so the frame loop stops calling them; an override never calls
    // them.
    virtual void Update() { idleUpdate_ = true; }
    virtual void LateUpdate() { idleLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    bool idleUpdate_ = false;      // Update is the one above
    bool idleLateUpdate_ = false;  // LateUpdate is the one above
};

}  // namespace engine
