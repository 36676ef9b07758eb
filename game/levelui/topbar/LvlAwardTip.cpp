/*
 * Looks ahead in the level table for the next award, then fills the tip with its picture, name and
 * distance, or hides the whole object when nothing can be shown.
 */
#include "game/levelui/topbar/LvlAwardTip.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/levelui/common/UiBadge.h"
#include "game/levelui/common/UiFields.h"

namespace game {

void LvlAwardTip::check(const ConfigLevel& conf, bool isLoop) {
    ConfigManager& cfg = ConfigManager::Ins();
    auto levels = cfg.getConfig<ConfigLevel>();
    const int32_t count = levels ? static_cast<int32_t>(levels->data().size()) : 0;
    ConfigLevel::Row found;
    int32_t awardId = 0;
    // Tries the ids 1 to count in turn and stops at the first fitting row, so the nearest level
    // wins only as long as levels rise with their ids. Missing ids are skipped.
    for (int32_t a = 1; a <= count && !found; ++a) {
        auto row = levels->find(std::to_string(a));
        if (!row || row->level < conf.level) continue;
        const int32_t id = isLoop ? row->loopLvAward : row->lvAward;
        if (id > 0) {
            found = row;
            awardId = id;
        }
    }
    auto awards = cfg.getConfig<ConfigAward>();
    if (!found || !awards || !awards->find(std::to_string(awardId))) {
        gameObject()->SetActive(false);
        return;
    }
    const AwardData award = GameHelper::getAwardData(awardId);
    gameObject()->SetActive(true);
    if (awardItem) awardItem->setData(award, 1);
    if (typeImg) {
        // Prop awards share plate 6; any other type uses its own number.
        const int32_t plate = GameHelper::isPropAward(award.type) ? 6 : award.type;
        GameHelper::LoadImage(typeImg.get(), "Assets/Res/award/nametype" + std::to_string(plate) + ".png", true);
    }
    // The count includes the current level: at level 10 an award on level 12 reads 3, and one on
    // level 10 itself reads 1.
    if (descLab)
        descLab->setText(engine::FormatText("再过{0}关获得", {std::to_string(found->level - conf.level + 1)}));
    if (nameLab) nameLab->setText(award.type == 1 ? "x" + std::to_string(award.num) : award.name);
}

void LvlAwardTip::ReadFields(const engine::FieldReader& f) {
    descLab = UiFields::Comp<engine::ui::Text>(f, "descLab");
    nameLab = UiFields::Comp<engine::ui::Text>(f, "nameLab");
    typeImg = UiFields::Comp<engine::ui::Image>(f, "typeImg");
    awardItem = UiFields::Comp<AwardItem>(f, "awardItem");
}

VANDRA_REGISTER_COMPONENT(LvlAwardTip, "LvlAwardTip")

}  // namespace game
