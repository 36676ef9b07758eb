/*
 * Keeps one entry per key in first-set order by linear search: setting coin, level, then coin
 * again leaves coin first with its newer value.
 */
#include "game/player/model/UserDataBatch.h"

#include <algorithm>

namespace game {

void UserDataBatch::SetValue(const std::string& key, DataValue value) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.first == key; });
    if (it != items_.end())
        it->second = std::move(value);
    else
        items_.emplace_back(key, std::move(value));
}

bool UserDataBatch::Has(const std::string& key) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.first == key; });
}

}  // namespace game
