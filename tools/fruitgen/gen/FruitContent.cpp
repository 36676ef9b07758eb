/*
 * Generates one checked layout for each distinct invokeId in the level rows and stores it in the
 * tables, stopping at the first level that gets none.
 */
#include "tools/fruitgen/gen/FruitContent.h"

#include <set>

#include "tools/fruitgen/gen/FruitGenerator.h"
#include "tools/levelgen/gen/Rng.h"

namespace fruitgen {

bool FruitContent::Generate(FruitTables& tables, uint64_t seed, std::string* error) {
    const FruitGenerator generator;
    std::set<int32_t> done;
    for (const auto& [level, row] : tables.rows) {
        // Rows may share an invokeId; the first one met decides the layout's plan and seed, and
        // later ones are passed over.
        if (!done.insert(row.invokeId).second) continue;
        const FruitPlan plan = FruitPlan::ForLevel(level, row.rotated);
        auto layout =
            generator.Generate(plan, row.lvProp, levelgen::Rng::Seed(seed, static_cast<uint64_t>(level)));
        if (!layout) {
            if (error) *error = "level " + std::to_string(level) + ": no solvable layout";
            return false;
        }
        tables.SetLayout(row.invokeId, level, *layout);
    }
    return true;
}

}  // namespace fruitgen
