#pragma once
#include <string>
#include <vector>

namespace game {

// A launch query as two parallel lists of keys and values.
struct QueryData {
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

}  // namespace game
