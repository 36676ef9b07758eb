#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One award as the player sees it: built from an award row (or a gift or clothes row) for display.
struct AwardData {
    int32_t id = 0;       // award row id; the clothes or gift id for records built from those rows
    int32_t param = 0;    // the item it gives (coin id, skin, trail, clothes or prop id); 0 for a gift
    std::optional<std::vector<int32_t>> paramList;  // a gift's clothes ids; absent otherwise
    std::string icon;     // picture address below "Assets/Res/"
    int32_t num = 0;
    std::string name;
    int32_t type = 0;     // an AwardType value

    bool operator==(const AwardData&) const = default;
};

}  // namespace game
