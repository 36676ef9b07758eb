#pragma once
#include <string>

namespace game {

// One configuration text asset: its name (the file name without extension) and its text.
struct ConfigTextAsset {
    std::string name;
    std::string text;
};

}  // namespace game
