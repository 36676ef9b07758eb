#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace game {

// A message to the platform's open-data context.
struct OpenDataMessage {
    std::string type;
    std::string shareTicket;
    int32_t score = 0;
    std::map<std::string, engine::Json> extra;
};

}  // namespace game
