#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// One entry of the game server's invitation list; only how many there are is used.
struct InviteFriendVo {
    std::string id;
    std::string nickname;
    std::string avatar;

    // The number of entries of a reply (a JSON array); none with the reason when it is not one.
    static std::optional<int> CountOf(const std::string& reply, std::string& error);
    // Whether some milestone [need, award] that count reaches is not claimed in record.
    static bool HasClaimable(const std::vector<std::vector<int>>& milestones, const std::vector<int>& record,
                             int count);
};

}  // namespace game
