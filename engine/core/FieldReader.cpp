/*
 * Converts JSON values to vectors, colours and object references, using the caller's fallback
 * where a value is missing or has the wrong shape. The getters check that the key exists, then
 * leave the conversion to the free functions.
 */
#include "engine/core/FieldReader.h"

#include <cstdio>

namespace engine {

namespace {
float Num(const Json& j, float fallback) { return j.is_number() ? j.get<float>() : fallback; }
}  // namespace

// The fallback applies per component: [1, "a", 3] with fallback (0, 5, 0) gives (1, 5, 3). An
// array with fewer than three entries is dropped whole, and entries past the third are ignored.
Vec3 JsonToVec3(const Json& j, Vec3 fallback) {
    if (j.is_array() && j.size() >= 3) return {Num(j[0], fallback.x), Num(j[1], fallback.y), Num(j[2], fallback.z)};
    if (j.is_object())
        return {Num(j.value("x", Json(fallback.x)), fallback.x), Num(j.value("y", Json(fallback.y)), fallback.y),
                Num(j.value("z", Json(fallback.z)), fallback.z)};
    return fallback;
}

Vec2 JsonToVec2(const Json& j, Vec2 fallback) {
    if (j.is_array() && j.size() >= 2) return {Num(j[0], fallback.x), Num(j[1], fallback.y)};
    if (j.is_object())
        return {Num(j.value("x", Json(fallback.x)), fallback.x), Num(j.value("y", Json(fallback.y)), fallback.y)};
    return fallback;
}

// Hex digits are scaled by 255, so "#FF8000" gives about (1, 0.5, 0, 1), with or without the '#'.
// Array entries are taken as they are, and a missing or non-numeric alpha becomes 1, not the
// fallback's alpha.
Vec4 JsonToColor(const Json& j, Vec4 fallback) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        unsigned r = 0, g = 0, b = 0, a = 255;
        if (s.size() == 6 && std::sscanf(s.c_str(), "%2x%2x%2x", &r, &g, &b) == 3)
            return {r / 255.f, g / 255.f, b / 255.f, 1.f};
        if (s.size() == 8 && std::sscanf(s.c_str(), "%2x%2x%2x%2x", &r, &g, &b, &a) == 4)
            return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
        return fallback;
    }
    if (j.is_array() && j.size() >= 3)
        return {Num(j[0], fallback.r), Num(j[1], fallback.g), Num(j[2], fallback.b),
                j.size() >= 4 ? Num(j[3], 1.f) : 1.f};
    return fallback;
}

Vec3 FieldReader::GetVec3(const std::string& key, Vec3 fallback) const {
    return Has(key) ? JsonToVec3(fields_.at(key), fallback) : fallback;
}
Vec2 FieldReader::GetVec2(const std::string& key, Vec2 fallback) const {
    return Has(key) ? JsonToVec2(fields_.at(key), fallback) : fallback;
}
Vec4 FieldReader::GetColor(const std::string& key, Vec4 fallback) const {
    return Has(key) ? JsonToColor(fields_.at(key), fallback) : fallback;
}

GameObject* FieldReader::Object(const std::string& key) const {
    // Without a resolver, or with a value that is not a string, the reference is null.
    if (!Has(key) || !fields_.at(key).is_string() || !resolve_) return nullptr;
    return resolve_(fields_.at(key).get<std::string>());
}

}  // namespace engine
