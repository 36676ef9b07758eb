#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// Order of keys is kept, integers stay apart from reals.
using Json = nlohmann::ordered_json;
}  // namespace engine
