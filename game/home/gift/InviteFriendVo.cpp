#include "game/home/gift/InviteFriendVo.h"

#include <algorithm>

#include "engine/core/JsonReader.h"

namespace game {

std::optional<int> InviteFriendVo::CountOf(const std::string& reply, std::string& error) {
    auto json = engine::JsonReader::Parse(reply, &error);
    if (!json) return std::nullopt;
    if (!json->is_array()) {
        error = "not a list";
        return std::nullopt;
    }
    return static_cast<int>(json->size());
}

bool InviteFriendVo::HasClaimable(const std::vector<std::vector<int>>& milestones,
                                  const std::vector<int>& record, int count) {
    // Every reached milestone counts, not only the first: a later one may wait while the first is claimed.
    return std::any_of(milestones.begin(), milestones.end(), [&](const std::vector<int>& row) {
        return !row.empty() && row[0] <= count &&
               std::find(record.begin(), record.end(), row[0]) == record.end();
    });
}

}  // namespace game
