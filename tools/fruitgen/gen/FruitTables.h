#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "tools/fruitgen/model/FruitLayout.h"

namespace fruitgen {

// The fruit tables on disk: the level rows ("sheeplevel.json") and the layouts ("sheepLevelMap.json").
struct FruitTables {
    struct Row {
        int32_t level = 0;
        int32_t invokeId = 0;
        float lvProp = 1.f;
        bool rotated = false;
    };

    std::map<int32_t, Row> rows;  // by level
    engine::Json layouts;         // the "sheepLevelMap" object, by layout id text

    static bool Load(const std::string& configDir, FruitTables& out, std::string* error);
    // The layout a row names, with the row's scale and turn.
    bool LayoutOf(const Row& row, FruitLayout& out, std::string* error) const;
    // Puts a layout's pieces under its id, keeping the layout's other fields (a new one gets defaults).
    void SetLayout(int32_t id, int32_t level, const FruitLayout& layout);
    // The layouts file text in the tables' style: one piece a line.
    std::string LayoutsText() const;
};

}  // namespace fruitgen
