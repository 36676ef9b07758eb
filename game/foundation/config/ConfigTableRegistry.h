#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/config/IClientConfig.h"

namespace game {

// Class name to table maker: stands in for finding a table class by its name.
class ConfigTableRegistry {
public:
    // A new, empty table object of the class named clsName; none when no table class has that name.
    static std::unique_ptr<IClientConfig> Make(const std::string& clsName);
    // The class names of every table, in the order of the table list.
    static std::vector<std::string> ClassNames();
};

}  // namespace game
