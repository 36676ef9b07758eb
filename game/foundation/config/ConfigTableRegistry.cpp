/*
 * Creates configuration tables from their class names. One static list pairs each name with a
 * maker, and a hash index built from that list serves the lookups. Both are built on first use and
 * not changed afterwards; the list alone decides the order in which names are reported.
 */
#include "game/foundation/config/ConfigTableRegistry.h"

#include <functional>
#include <unordered_map>
#include <utility>

#include "game/foundation/config/ConfigAnimal.h"
#include "game/foundation/config/ConfigAward.h"
#include "game/foundation/config/ConfigBg.h"
#include "game/foundation/config/ConfigChallengeAward.h"
#include "game/foundation/config/ConfigClothes.h"
#include "game/foundation/config/ConfigGift.h"
#include "game/foundation/config/ConfigHardLevelMap.h"
#include "game/foundation/config/ConfigHardlevel.h"
#include "game/foundation/config/ConfigLevel.h"
#include "game/foundation/config/ConfigLevelMap.h"
#include "game/foundation/config/ConfigMechanism.h"
#include "game/foundation/config/ConfigPublic.h"
#include "game/foundation/config/ConfigRank.h"
#include "game/foundation/config/ConfigSheepLevelMap.h"
#include "game/foundation/config/ConfigSheeplevel.h"
#include "game/foundation/config/ConfigShop.h"
#include "game/foundation/config/ConfigSignin.h"
#include "game/foundation/config/ConfigSuit.h"
#include "game/foundation/config/ConfigTask.h"
#include "game/foundation/config/ConfigTrailing.h"

namespace game {
namespace {

using Maker = std::function<std::unique_ptr<IClientConfig>()>;

// Pairs T's ClassName with a maker. T must derive from IClientConfig, because the unique_ptr<T>
// the lambda returns is converted to the interface pointer.
template <class T>
std::pair<std::string, Maker> Entry() {
    return {T::ClassName, [] { return std::make_unique<T>(); }};
}

// A new table class has to be added here to be found by name; otherwise Make answers nullptr for
// it.
const std::vector<std::pair<std::string, Maker>>& Tables() {
    static const std::vector<std::pair<std::string, Maker>> tables = {
        Entry<ConfigLevel>(),          Entry<ConfigPublic>(),        Entry<ConfigRank>(),
        Entry<ConfigMechanism>(),      Entry<ConfigSignin>(),        Entry<ConfigTrailing>(),
        Entry<ConfigClothes>(),        Entry<ConfigBg>(),            Entry<ConfigAward>(),
        Entry<ConfigAnimal>(),         Entry<ConfigLevelMap>(),      Entry<ConfigGift>(),
        Entry<ConfigTask>(),           Entry<ConfigSuit>(),          Entry<ConfigChallengeAward>(),
        Entry<ConfigHardlevel>(),      Entry<ConfigSheeplevel>(),    Entry<ConfigShop>(),
        Entry<ConfigSheepLevelMap>(),  Entry<ConfigHardLevelMap>(),
    };
    return tables;
}

// Holds copies of the list's pairs, so names must be unique: a repeated one would collapse to a
// single entry here yet still appear twice in ClassNames.
const std::unordered_map<std::string, Maker>& ByName() {
    static const std::unordered_map<std::string, Maker> byName(Tables().begin(), Tables().end());
    return byName;
}

}  // namespace

// Matches ClassName, not TableKey: "ConfigRank" yields a new ConfigRank. Nothing is cached, so two
// calls give two separate objects, each owned by its caller.
std::unique_ptr<IClientConfig> ConfigTableRegistry::Make(const std::string& clsName) {
    auto it = ByName().find(clsName);
    return it == ByName().end() ? nullptr : it->second();
}

std::vector<std::string> ConfigTableRegistry::ClassNames() {
    std::vector<std::string> names;
    // Walks the list rather than the hash index, whose iteration order is unspecified.
    for (const auto& [name, maker] : Tables()) names.push_back(name);
    return names;
}

}  // namespace game
