/*
 * Templates and scenes become live object trees in three steps: create the objects and their
 * components, read the component fields, then let the components wake. Awakening is deferred in
 * the World from before the first object is created until the fields are bound, so a component
 * sees its fields and the whole tree when it wakes. TreeBuilder does the first two steps and keeps
 * the list that links them. The Instantiate overloads differ in how the copy is parented and
 * placed, and InstantiateScene builds several roots in one pass.
 */
#include "engine/assets/Instantiate.h"

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Builds object trees from nodes, collecting each component with its fields for the binding pass.
class TreeBuilder {
public:
    using Resolver = FieldReader::Resolver;
    // source names the template or scene in log messages, such as template
    // "Assets/uiPrefab/SetDialog".
    explicit TreeBuilder(std::string source) : source_(std::move(source)) {}

    // where: the object's path inside the template, for messages.
    GameObject* Build(const TemplateNode& node, GameObject* parent, const std::string& where) {
        GameObject* obj = World::Get().Create(node.name, parent);
        obj->setLayer(node.layer);
        obj->setTag(node.tag);
        Transform& t = obj->transform();
        t.setLocalPosition(node.position);
        t.setLocalEulerAngles(node.rotation);
        t.setLocalScale(node.scale);
        // The rect goes on before the listed components, so its fields are also read before
        // theirs.
        if (node.rect.is_object() && ComponentRegistry::Has(kRectComponentType))
            Add(obj, kRectComponentType, node.rect, true);
        for (const auto& c : node.components) {
            if (!ComponentRegistry::Has(c.type)) {
                Log::Error(source_ + ": unknown component type \"" + c.type + "\" on \"" + where + "\" skipped");
                // An unknown type costs only that component; the object, its other components and
                // its children are still built.
                continue;
            }
            Add(obj, c.type, c.fields, c.enabled);
        }
        for (const auto& child : node.children) Build(child, obj, where + "/" + child.name);
        // Switched off only after its components and children have been added.
        if (!node.active) obj->SetActive(false);
        return obj;
    }

    // Fields are read once the whole tree exists, so paths to later objects resolve.
    void BindFields(const Resolver& resolve) {
        for (auto& p : pending_) {
            Component* c = p.component.get();
            // Reading one component's fields can run code that destroys another. The shared_ptr
            // keeps the memory valid, so the destroyed flag can still be checked.
            if (!c || c->destroyed()) continue;
            FieldReader reader(*p.fields, resolve);
            c->ReadFields(reader);
            // Disabling comes after ReadFields, so a disabled component still has its fields
            // filled in.
            if (!p.enabled) c->setEnabled(false);
        }
    }

    Resolver Warning(std::function<GameObject*(const std::string&)> find) const {
        // The source text is copied into the closure, so the resolver does not depend on the
        // builder's lifetime.
        return [find = std::move(find), source = source_](const std::string& path) -> GameObject* {
            GameObject* o = find(path);
            if (!o) Log::Warning(source + ": no object at path \"" + path + "\"");
            return o;
        };
    }

private:
    // fields points into the template's own nodes and is not a copy, so the template or scene must
    // stay alive and unchanged until BindFields is done.
    struct Pending {
        std::shared_ptr<Component> component;
        const Json* fields;
        bool enabled;
    };
    void Add(GameObject* obj, const std::string& type, const Json& fields, bool enabled) {
        Component* c = obj->AddComponentByName(type);
        if (c) pending_.push_back({c->shared_from_this(), &fields, enabled});
    }

    std::string source_;
    std::vector<Pending> pending_;
};

// A template with no address, such as one made in memory, is named by its own name instead.
std::string SourceName(const Template& t) {
    return "template \"" + (t.address().empty() ? t.name() : t.address()) + "\"";
}

// Builds the copy as a root, binds and wakes it; place runs before awakening so that the components
// wake already in place (under an inactive parent they do not wake at all).
GameObject* Build(const Template& t, GameObject* parent, const std::function<void(GameObject*)>& place) {
    World& w = World::Get();
    w.BeginDeferAwake();
    TreeBuilder builder(SourceName(t));
    GameObject* root = builder.Build(t.root(), parent, t.name());
    // The clone suffix is set before the fields are read, so a component that looks at the root's
    // name there finds the final one.
    root->setName(t.name() + "(Clone)");
    if (place) place(root);
    builder.BindFields(builder.Warning([root](const std::string& path) -> GameObject* {
        // Paths are relative to the copy's root: "" is the root itself and "Panel/Title" starts at
        // its child Panel. Objects outside the copy are not searched.
        if (path.empty()) return root;
        Transform* found = root->transform().Find(path);
        return found ? found->gameObject() : nullptr;
    }));
    w.EndDeferAwake();
    return root;
}

}  // namespace

GameObject* Instantiate(const Template& t, GameObject* parent, bool keepLocal) {
    // Built directly under the parent, the template's position, rotation and scale count as local
    // to it.
    if (!parent || keepLocal) return Build(t, parent, nullptr);
    // Built without a parent, the template's transform first counts as a world one. The copy then
    // moves under parent before fields are read and components wake.
    return Build(t, nullptr, [parent](GameObject* root) { root->transform().SetParent(&parent->transform(), true); });
}

GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, GameObject* parent) {
    // Position and rotation are set in world terms with the parent already in place, replacing the
    // template's own; its scale stays. Capturing by reference works because Build calls this
    // before it returns.
    return Build(t, parent, [&](GameObject* root) {
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
}

// Takes the result of a failed load as it comes: a null template logs an error and gives nullptr.
GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent, bool keepLocal) {
    if (!t) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return Instantiate(*t, parent, keepLocal);
}

std::vector<GameObject*> InstantiateScene(const SceneAsset& scene) {
    World& w = World::Get();
    w.BeginDeferAwake();
    TreeBuilder builder("scene \"" + scene.name() + "\"");
    std::vector<GameObject*> roots;
    // All roots exist before any field is read, so a component under one root can refer to an
    // object under a later one.
    for (const auto& node : scene.roots()) roots.push_back(builder.Build(node, nullptr, node.name));
    builder.BindFields(builder.Warning([&roots](const std::string& path) -> GameObject* {
        // A scene has many roots, so the first segment picks the root: "Canvas/Panel/Title" splits
        // into "Canvas" and "Panel/Title", while "Canvas" alone leaves rest empty.
        std::string first = path.substr(0, path.find('/'));
        std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
        for (GameObject* r : roots) {
            if (r->name() != first) continue;
            if (rest.empty()) return r;
            // Roots may share a name; when this one lacks the rest of the path, the search goes on
            // to the next.
            if (Transform* found = r->transform().Find(rest)) return found->gameObject();
        }
        return nullptr;
    }));
    w.EndDeferAwake();
    return roots;
}

}  // namespace engine
