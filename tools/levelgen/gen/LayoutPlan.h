#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// What one generated layout must hold: how many geese, which special kinds (by mechanism id), covers,
// clouds and farmers, on which board frame, from which seed.
struct LayoutPlan {
    struct Special {
        int32_t typeID = 0;
        int count = 0;
    };
    enum class Table { Main, Hard };

    Table table = Table::Main;
    int32_t layoutId = 0;
    int32_t level = 0;              // the level row the layout is played on
    int geese = 0;                  // geese on the board, the farmers not counted
    std::vector<Special> specials;  // geese of special kinds among them (farmers excluded)
    int32_t farmerTypeID = 0;
    int farmers = 0;
    int eggshells = 0;
    int switches = 0;
    int clouds = 0;
    int coverMin = 2, coverMax = 6;  // eggshell numbers
    int cloudMin = 2, cloudMax = 5;  // cloud counts
    float scale = 1.f;
    bool rotated = false;
    // The goose tapped first stands on this cell (the first level's guide goose), facing this way.
    std::optional<int32_t> firstCell;
    float firstYaw = 180.f;
    uint64_t seed = 1;

    int SpecialCount() const;
    std::string Describe() const;
};

}  // namespace levelgen
