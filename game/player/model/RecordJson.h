#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/common/storage/StoreJson.h"

namespace game::record_json {

// Members of the stored records: written in declaration order; a missing or null member keeps its
// default when read, a member of the wrong kind fails the whole record.
template <class T>
void Write(engine::Json& j, const char* name, const T& value) {
    j[name] = StoreJson::ToJson(value);
}

template <class T>
void Read(const engine::Json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    auto value = StoreJson::FromJson<T>(*it);
    if (!value) throw std::invalid_argument(std::string("member '") + name + "' has the wrong kind");
    out = std::move(*value);
}

inline void RequireObject(const engine::Json& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string(record) + " is not a JSON object");
}

}  // namespace game::record_json
