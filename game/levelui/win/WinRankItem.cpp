/*
 * Fills one ranking row from its WinRankData. initData settles first whether the row is the
 * player's own, because setHeadIcon reads that flag later to choose between the login picture and
 * a packaged head.
 */
#include "game/levelui/win/WinRankItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/levelui/common/UiBadge.h"
#include "game/startup/Load.h"

namespace game {

void WinRankItem::initData(const WinRankData& data, int meIdx) {
    // With meIdx 3, only a row whose idx is 3 counts as the player's.
    isMe = meIdx == data.idx;
    setMe(isMe);
    setNum(data.level);
    if (nameLab) nameLab->setText(data.name);
    setRank(data.rank);
    setHeadIcon(data.head);
}

void WinRankItem::setRank(int rank) {
    if (rank <= 0) {
        if (rankIcon) rankIcon->gameObject()->SetActive(false);
        if (rankLab) {
            rankLab->gameObject()->SetActive(true);
            rankLab->setText("-");
            rankLab->setFontSharedMaterial(otherColor);
        }
        return;
    }
    // The base runs first, so the plain number and material set below replace what it left on the
    // label.
    RankItem::setRank(rank);
    if (rankLab) {
        rankLab->setText(std::to_string(rank));
        rankLab->setFontSharedMaterial(otherColor);
    }
    // The medal's badge carries the place where no medal picture is packaged.
    if (rankIcon) UiBadge::SetLabel(rankIcon.get(), std::to_string(rank));
}

void WinRankItem::setHeadIcon(int head) {
    // An absent login or an empty avatar falls through to the packaged head, so head 7 loads
    // Assets/Res/head/7.png.
    if (isMe && Load::loginData && !Load::loginData->avatar.empty()) {
        LoadAvatar(Load::loginData->avatar);
        return;
    }
    if (headIcon) GameHelper::LoadImage(headIcon.get(), "Assets/Res/head/" + std::to_string(head) + ".png", false);
}

VANDRA_REGISTER_COMPONENT(WinRankItem, "WinRankItem")

}  // namespace game
