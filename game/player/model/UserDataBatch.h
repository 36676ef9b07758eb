#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/common/storage/DataValue.h"

namespace game {

// Player values to save together in one write, keyed without the "user_" prefix. Setting a key again
// replaces its value in place. Values are converted to their stored form when set.
class UserDataBatch {
public:
    using Item = std::pair<std::string, DataValue>;

    template <class T>
    void Set(const std::string& key, const T& value) {
        SetValue(key, DataValue(value));
    }
    void SetValue(const std::string& key, DataValue value);
    bool Has(const std::string& key) const;
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace game
