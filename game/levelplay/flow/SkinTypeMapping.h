#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/config/MovableData.h"

namespace game {

// Which skin each plain goose of a layout wears when the player uses several: about 60 % wear one skin
// drawn at random from those in use, the rest share the others.
class SkinTypeMapping {
public:
    // Layout index text of a plain goose -> skin id; empty when one skin or none is in use, or the
    // layout has no plain goose. skins are the skins in use, the chosen one first.
    static std::map<std::string, int32_t> CreateSkinTypeMapping(const std::vector<MovableData>& movables,
                                                                const std::vector<int32_t>& skins);
    // The same for the player's skins in use.
    static std::map<std::string, int32_t> CreateSkinTypeMapping(const std::vector<MovableData>& movables);
};

}  // namespace game
