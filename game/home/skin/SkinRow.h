#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One listed skin or trail as the skins screen reads it, whichever table it comes from.
struct SkinRow {
    bool isAnimal = true;
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> access;  // kind first, then a value

    // The listed rows of the skin (isAnimal) or trail table, in table order.
    static std::vector<SkinRow> Listed(bool isAnimal);
    // The text telling how a locked item is obtained; empty for no access or an unknown kind.
    static std::string LockText(const std::vector<int32_t>& access);
    // Display order key: chosen before owned before locked, each group by ascending id.
    static int32_t SortKey(int32_t id, bool chosen, bool owned);
    // Sorts rows by key, highest first.
    static void Sort(std::vector<SkinRow>& rows);
};

}  // namespace game
