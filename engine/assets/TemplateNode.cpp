/*
 * Checks the JSON form of an object tree and reads it into nodes. FromJson handles one object and
 * calls itself for each child, passing down the path of keys so that an error names the exact
 * spot. The first malformed value ends the parse; unknown keys on an object are ignored.
 */
#include "engine/assets/TemplateNode.h"

namespace engine {

namespace {

// No leading dot at the root: "scale" there, "children[1].scale" in its second child.
std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

// Always false, so a caller can set the message and give up in one return.
bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

// [x, y, z] or {"x": .., "y": .., "z": ..}; missing axes keep out's value.
bool ReadVec3(const Json& j, Vec3& out, std::string& error, const std::string& where) {
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return true;
    }
    if (j.is_object()) {
        // Works on a copy, so a bad axis after a good one leaves out untouched. {"y": 2} read over
        // a scale of (1, 1, 1) gives (1, 2, 1).
        Vec3 v = out;
        bool ok = true;
        const char* axes[] = {"x", "y", "z"};
        for (int i = 0; i < 3 && ok; ++i) {
            if (!j.contains(axes[i])) continue;
            ok = j[axes[i]].is_number();
            if (ok) v[i] = j[axes[i]].get<float>();
        }
        if (ok) {
            out = v;
            return true;
        }
    }
    // An object with a non-numeric axis ends here too, as does an array of any length but 3.
    return Fail(error, where + ": expected [x, y, z]");
}

// Appends while it checks, so when an entry is refused the ones before it are already in out.
bool ReadComponents(const Json& list, std::vector<TemplateComponent>& out, std::string& error, const std::string& key) {
    if (!list.is_array()) return Fail(error, key + ": expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string item = key + "[" + std::to_string(i) + "]";
        const Json& c = list[i];
        if (!c.is_object()) return Fail(error, item + ": expected an object");
        // The order counts: the type is read as a string only once it is known to be one.
        if (!c.contains("type") || !c["type"].is_string() || c["type"].get<std::string>().empty())
            return Fail(error, item + ": missing \"type\"");
        if (c.contains("enabled") && !c["enabled"].is_boolean())
            return Fail(error, item + ".enabled: expected true or false");
        // A missing "enabled" means true; one of another type was refused above.
        out.push_back({c["type"].get<std::string>(), c.value("enabled", true), c});
    }
    return true;
}

}  // namespace

// After a failure out may hold the keys read before the bad one, so callers should use it only
// when this returns true.
bool TemplateNode::FromJson(const Json& j, TemplateNode& out, std::string& error, const std::string& where) {
    if (!j.is_object()) return Fail(error, (where.empty() ? "root" : where) + ": expected an object");
    // Resets a reused node, so that missing keys get the defaults and not earlier values.
    out = TemplateNode{};
    if (j.contains("name")) {
        if (!j["name"].is_string()) return Fail(error, Join(where, "name") + ": expected a string");
        out.name = j["name"].get<std::string>();
    }
    if (j.contains("layer")) {
        if (!j["layer"].is_number_integer()) return Fail(error, Join(where, "layer") + ": expected an integer");
        out.layer = j["layer"].get<int>();
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return Fail(error, Join(where, "tag") + ": expected a string");
        out.tag = j["tag"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return Fail(error, Join(where, "active") + ": expected true or false");
        out.active = j["active"].get<bool>();
    }
    if (j.contains("position") && !ReadVec3(j["position"], out.position, error, Join(where, "position"))) return false;
    if (j.contains("rotation") && !ReadVec3(j["rotation"], out.rotation, error, Join(where, "rotation"))) return false;
    if (j.contains("scale") && !ReadVec3(j["scale"], out.scale, error, Join(where, "scale"))) return false;
    if (j.contains("rect")) {
        if (!j["rect"].is_object()) return Fail(error, Join(where, "rect") + ": expected an object");
        out.rect = j["rect"];
    }
    if (j.contains("components") && !ReadComponents(j["components"], out.components, error, Join(where, "components")))
        return false;
    if (j.contains("children")) {
        const Json& list = j["children"];
        const std::string key = Join(where, "children");
        if (!list.is_array()) return Fail(error, key + ": expected an array");
        // Sized before the loop, so each child is parsed in place and no reference to one moves
        // during the recursion.
        out.children.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            if (!FromJson(list[i], out.children[i], error, key + "[" + std::to_string(i) + "]")) return false;
    }
    return true;
}

size_t TemplateNode::Count() const {
    // Starts at 1 for the node itself: a root with two childless children gives 3.
    size_t n = 1;
    for (const auto& c : children) n += c.Count();
    return n;
}

}  // namespace engine
