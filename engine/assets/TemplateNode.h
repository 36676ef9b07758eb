#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace engine {

// One component of a template object: its registered type name and its fields. The fields are the whole
// JSON object the template wrote for it ("type" and "enabled" included), read by Component::ReadFields.
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    Json fields = Json::object();
};

// One object of a template, as data. The JSON form (every key optional):
//   {
//     "name": "SetDialog", "layer": 5, "tag": "Untagged", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "rect": { ...rect-transform fields for the interface... },
//     "components": [ {"type": "Button", "enabled": true, "target": "bg/ok", ...fields}, ... ],
//     "children": [ {...object...}, ... ]
//   }
// Vectors may also be written {"x": .., "y": .., "z": ..}. A field naming another object of the template
// holds its path: "" is the template's root, "a/b" a descendant by child names.
struct TemplateNode {
    std::string name = "GameObject";
    int layer = 0;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{0.f};
    Vec3 rotation{0.f};
    Vec3 scale{1.f};
    // Rect-transform block, kept as written; given to the interface's rect component at instantiation.
    Json rect;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    // Parses one object; on a malformed value returns false with error naming where ("children[1].scale").
    static bool FromJson(const Json& j, TemplateNode& out, std::string& error, const std::string& where = "");
    // Number of objects in this subtree.
    size_t Count() const;
};

}  // namespace engine
