#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
// Order of keys is kept, integers stay apart from reals. Headers that only pass JSON by reference include
// this; files that read or build JSON include engine/core/Json.h.
using Json = nlohmann::ordered_json;
}  // namespace engine
