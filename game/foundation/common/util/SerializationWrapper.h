#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// A text map as two parallel lists, in the map's order.
struct SerializationWrapper {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    SerializationWrapper() = default;
    explicit SerializationWrapper(const std::map<std::string, std::string>& data) {
        for (const auto& [k, v] : data) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
};

}  // namespace game
