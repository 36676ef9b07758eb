#pragma once
#include <string>

namespace game {

// Device description of a mini-game platform; nothing fills it here (GameData::systemInfo stays none).
struct SystemInfo {
    std::string system;
    std::string model;
    std::string platform;
    std::string version;
};

}  // namespace game
