/*
 * Turns a feature type, the player's level and the sign-in record into a show, hide or leave-alone
 * answer, and applies it to the object whenever that is enabled.
 */
#include "game/home/widgets/CheckLvlOpen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

void CheckLvlOpen::ReadFields(const engine::FieldReader& f) {
    btnTp = static_cast<LevelOpenType>(f.Get<int>("btnTp", static_cast<int>(btnTp)));
}

void CheckLvlOpen::OnEnable() { setShow(); }

std::optional<bool> CheckLvlOpen::Shows(LevelOpenType tp, int32_t level, const SignDataType& sign) {
    auto cfg = ConfigManager::Ins().publicData();
    switch (tp) {
        case LevelOpenType::rank:
            return level > 1;
        case LevelOpenType::clothes:
            // The bound itself is still hidden: with openDressupLV 5, level 5 hides the button and
            // level 6 shows it. Without config the bound is 0.
            return level > (cfg ? cfg->openDressupLV : 0);
        case LevelOpenType::sign:
            // Sign-in has no level rule: it hides from day 8 on unless receive is 1, and otherwise
            // has no say.
            if (sign.day >= 8 && sign.receive != 1) return false;
            return std::nullopt;
        case LevelOpenType::dayTask:
            return level > (cfg ? cfg->openTaskLV : 0);
        default:
            return std::nullopt;
    }
}

void CheckLvlOpen::setShow() {
    const UserModel& user = UserModel::Ins();
    if (auto show = Shows(btnTp, user.level(), user.signData())) gameObject()->SetActive(*show);
}

VANDRA_REGISTER_COMPONENT(CheckLvlOpen, "CheckLvlOpen")

}  // namespace game
