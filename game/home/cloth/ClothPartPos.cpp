/*
 * Draws one slot of the dress-up screen: the picture of what it holds, or a flag image when there
 * is nothing to picture.
 */
#include "game/home/cloth/ClothPartPos.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"

namespace game {

void ClothPartPos::ReadFields(const engine::FieldReader& f) {
    flagImage = f.Object("flagImage");
    icon = HomeUi::Comp<engine::ui::Image>(f, "icon");
    selectImg = f.Object("selectImg");
    redImg = f.Object("redImg");
    // Passes the current value as the fallback, so a slot without this field keeps its default
    // type.
    posType = f.Get<int32_t>("posType", posType);
}

void ClothPartPos::ShowPicture(bool has, int32_t id) {
    HomeUi::Show(flagImage.get(), !has);
    if (!has) {
        HomeUi::Show(icon.get(), false);
        return;
    }
    GameHelper::LoadImage(
        icon.get(), engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", std::to_string(id)}), false);
}

// A basic piece is drawn as an empty slot, yet its id stays in partId, where the list looks for
// the cell to mark as chosen.
void ClothPartPos::setPartId(int32_t pid) {
    partId = pid;
    auto row = ConfigManager::Ins().getClothesCfgById(pid);
    ShowPicture(row && row->isBasic == 0, pid);
}

void ClothPartPos::setRed(bool on) { HomeUi::Show(redImg.get(), on); }
void ClothPartPos::setChoose(bool on) { HomeUi::Show(selectImg.get(), on); }

// Suits are looked up in their own table and have no basic kind, so having a row is enough to show
// a picture.
void ClothSuitPos::setPartId(int32_t pid) {
    partId = pid;
    ShowPicture(ConfigManager::Ins().getSuitCfgById(pid) != nullptr, pid);
}

VANDRA_REGISTER_COMPONENT(ClothPartPos, "ClothPartPos")
VANDRA_REGISTER_COMPONENT(ClothSuitPos, "ClothSuitPos")

}  // namespace game
