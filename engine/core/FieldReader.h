#pragma once
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;

// A component's fields as written in a template, with object references resolved by path inside the
// template ("" is the template's root, "a/b" a descendant).
class FieldReader {
public:
    using Resolver = std::function<GameObject*(const std::string& path)>;
    FieldReader(const Json& fields, Resolver resolve) : fields_(fields), resolve_(std::move(resolve)) {}

    const Json& json() const { return fields_; }
    bool Has(const std::string& key) const { return fields_.is_object() && fields_.contains(key); }

    template <class T>
    T Get(const std::string& key, T fallback) const {
        if (!Has(key)) return fallback;
        try {
            return fields_.at(key).get<T>();
        } catch (const std::exception&) {
            return fallback;
        }
    }
    Vec3 GetVec3(const std::string& key, Vec3 fallback) const;
    Vec2 GetVec2(const std::string& key, Vec2 fallback) const;
    Vec4 GetColor(const std::string& key, Vec4 fallback) const;
    // A field holding a path to another object of the template.
    GameObject* Object(const std::string& key) const;
    // An object of the template by path ("" the root); for paths nested inside a field's value.
    GameObject* Resolve(const std::string& path) const { return resolve_ ? resolve_(path) : nullptr; }

private:
    const Json& fields_;
    Resolver resolve_;
};

// Arrays [x, y, z] or objects {"x":..} to vectors; "#RRGGBB[AA]" or [r, g, b, a] to colours.
Vec3 JsonToVec3(const Json& j, Vec3 fallback);
Vec2 JsonToVec2(const Json& j, Vec2 fallback);
Vec4 JsonToColor(const Json& j, Vec4 fallback);

}  // namespace engine
