/*
 * Builds AwardData records for display from the award and gift tables and derives each icon
 * address from the award type and its param. The invite lookup serves two tables through one id:
 * small ids take the plain award path, larger ones become a clothes bundle. A missing row still
 * returns a record, so a caller that needs a real award must check more than the id.
 */
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"

namespace game {
namespace {

std::string IconPath(const std::string& folder, int32_t id) {
    return engine::FormatText("{0}/{1}.png", {folder, std::to_string(id)});
}

// The param, not the award row id, names the picture: a trail with param 7 gives the trailing
// folder plus "/7.png", and a type without its own case gives "Assets/Res/award/7.png".
std::string AwardIcon(int32_t type, int32_t param) {
    switch (static_cast<AwardType>(type)) {
        case AwardType::animal: return IconPath(Constant::path_icon_animal, param);
        case AwardType::trail: return IconPath(Constant::path_icon_trailing, param);
        case AwardType::decorate:
        case AwardType::gift: return IconPath(Constant::path_icon_clothes, param);
        default: return engine::FormatText("Assets/Res/award/{0}.png", {std::to_string(param)});
    }
}

}  // namespace

AwardData GameHelper::getAwardData(int32_t id) {
    AwardData data;
    data.id = id;
    // Callers pass ids that have rows; a missing one (logged by the registry) gives a bare record, not a crash.
    auto row = ConfigManager::Ins().getAwardById(id);
    if (!row) return data;
    data.num = row->num;
    data.type = row->type;
    data.name = row->name;
    data.param = row->param;
    data.icon = AwardIcon(row->type, row->param);
    return data;
}

AwardData GameHelper::GetInviteAwardData(int32_t id) {
    if (id <= 1000) return getAwardData(id);
    AwardData data;
    data.id = id;
    // Count and type are set before the lookup, so a missing gift row still reads as one gift,
    // without name, icon or paramList.
    data.num = 1;
    data.type = static_cast<int32_t>(AwardType::gift);
    auto row = ConfigManager::Ins().GetGiftById(id);
    if (!row) return data;
    data.id = row->giftId;
    data.name = row->name;
    data.paramList = row->param;
    data.param = 0;
    data.icon = "Assets/Res/clothes/" + row->picRes + ".png";
    return data;
}

bool GameHelper::isPropAward(AwardType type) {
    return type == AwardType::turnProp || type == AwardType::removeProp || type == AwardType::freshProp;
}

}  // namespace game
