/*
 * Walks the object tree from the world's roots and writes it as one flat JSON array, each parent
 * ahead of its children. DumpScene adds the scene name, and DumpObject recurses through the
 * transforms.
 */
#include "engine/core/SceneDump.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Floats widen to double here, so 0.1f is written as 0.10000000149011612.
Json Vec(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

void DumpObject(GameObject* o, Json& out) {
    // Returning here drops the whole subtree, so testing the object's own flag is enough: its
    // parents have already passed.
    if (!o->activeSelf()) return;
    Json j;
    j["path"] = o->path();
    j["name"] = o->name();
    j["layer"] = o->layer();
    if (o->tag() != "Untagged") j["tag"] = o->tag();
    j["kept"] = o->keptAcrossLoads();
    const Transform& t = o->transform();
    j["position"] = Vec(t.position());
    j["localPosition"] = Vec(t.localPosition());
    j["eulerAngles"] = Vec(t.eulerAngles());
    j["localScale"] = Vec(t.localScale());
    Json comps = Json::array();
    for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        Json cj;
        cj["type"] = c->typeName();
        cj["enabled"] = c->enabled();
        Json fields = Json::object();
        c->DumpFields(fields);
        // The key is left out when the component wrote nothing.
        if (!fields.empty()) cj["fields"] = fields;
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    out.push_back(std::move(j));
    for (auto* child : t.children()) DumpObject(child->gameObject(), out);
}

}  // namespace

Json DumpScene() {
    Json scene;
    scene["scene"] = World::Get().activeSceneName();
    Json objects = Json::array();
    for (auto* root : World::Get().roots()) DumpObject(root, objects);
    scene["objects"] = std::move(objects);
    return scene;
}

}  // namespace engine
