#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// The single record of global tuning values. Table "public": its content is one object of these fields.
// The table object keeps the loaded record in its own _data, which data() answers; the row map stays empty.
class ConfigPublic : public ConfigBase<ConfigPublic> {
public:
    static constexpr const char* ClassName = "ConfigPublic";
    static constexpr const char* TableKey = "public";

    std::vector<int32_t> levelLoop;  // first and last level of the loop past the last configured level
    int32_t comboTime = 0;           // seconds within which the next leaving goose continues the combo
    int32_t noOps = 0;               // seconds without a touch before the idle hint
    int32_t openAnimalDrawLV = 0;    // level that opens the skin draw
    int32_t openTrailingDrawLV = 0;  // level that opens the trail draw
    int32_t drawAnimalCoin = 0;      // coin price of one skin draw
    int32_t drawTrailingCoin = 0;    // coin price of one trail draw
    int32_t onlineTime = 0;          // seconds of online time that earn the online award
    int32_t animalUseLimit = 0;      // most skins in use at once
    int32_t openDressupLV = 0;       // level from which dress-up is open
    int32_t dynamicsType = 0;        // 1: the dynamic-level flag follows the fail state at every check
    int32_t isShadow = 0;            // above 0 allows real-time shadows; 1 shows the switch
    int32_t shadowCheck = 0;         // frame-rate threshold of the monitor; 0 or less means 30
    int32_t openGameCircleLV = 0;    // level that opens the game-club button
    int32_t openDesktopLV = 0;       // level that opens the add-to-desktop button
    int32_t openCollectLV = 0;       // level that opens the collect-gift button
    int32_t openInviteLV = 0;        // level that opens the invitation button
    int32_t colletAward = 0;         // award id of the collect-gift dialog
    std::vector<std::vector<int32_t>> inviteAward;  // [friends needed, gift or award id], ascending
    int32_t moveNum = 0;             // geese taken by one use of the remove prop
    int32_t turnNum = 0;             // geese turned by one use of the turn prop
    int32_t refreshNum = 0;          // geese changed by one use of the shuffle prop
    int32_t openTaskLV = 0;          // level from which daily tasks are open
    std::vector<std::vector<int32_t>> clothesAward;  // [running egg total, award id] per collection prize
    std::vector<int32_t> challengeType;  // challenge kinds in the order of their periods
    std::vector<int32_t> topicType;      // theme ids of the theme rotation
    int32_t challengeTime = 0;       // days of one challenge period
    int32_t openchallengeLV = 0;     // level threshold of the daily challenge
    int32_t challengeGuide = 0;      // 1 runs the guide toward the challenge entry
    int32_t challengeShop = 0;       // read by no rule
    int32_t challengeNum = 0;        // free challenge tries per day
    int32_t shareAddChallenge = 0;   // tries that sharing grants on a challenge day
    std::vector<float> challengeScale;  // camera zoom limits in a challenge level
    int32_t loopType = 0;            // 1 prefers a group not yet passed once all were played
    std::vector<int32_t> challengeRate;  // lowest and highest starting pass rate, percent
    int32_t challengeSwitch = 0;     // 1 turns the daily challenge on
    int32_t fruitMoveNum = 0;        // geese taken by the fruit mode's remove prop; below 2 counts as 1
    int32_t fruitRefreshNum = 0;     // geese changed by the fruit mode's shuffle; below 2 counts as 1
    int32_t followSwitch = 0;        // 1 lets geese follow a moved goose

    void readJson(const engine::Json& object);

    // The loaded record; none until the table is filled. Hides the row map of the base on purpose.
    std::shared_ptr<const ConfigPublic> data() const { return _data; }

protected:
    bool fill(const engine::Json& content, std::string& error) override;

private:
    std::shared_ptr<const ConfigPublic> _data;
};

}  // namespace game
