#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// Share settings, read from the whole root object of the "share" file.
struct ShareConfig {
    bool open = false;  // sharing on
    std::vector<std::string> title;  // share titles
    std::vector<std::string> imageUrl;  // share picture addresses
    std::vector<std::string> imageUrlId;  // share picture identifiers

    void readJson(const engine::Json& object);
};

}  // namespace game
