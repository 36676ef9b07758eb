/*
 * Fills one choice cell with a name and picture, either from the clothes table or from the suit
 * table. SetData stores the id and kind, looks up the row and then has SetIcon pick the picture
 * from those stored values, so it must run before SetIcon or setChooseId. The chosen and new marks
 * have no flags of their own: their objects' active state is the record that isSelect and isNew
 * read back.
 */
#include "game/home/cloth/ClothPropItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"

namespace game {

void ClothPropItem::ReadFields(const engine::FieldReader& f) {
    yellowBg = f.Object("yellowBg");
    iconImage = HomeUi::Comp<engine::ui::Image>(f, "iconImage");
    newImg = f.Object("newImg");
    gouImg = f.Object("gouImg");
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
}

void ClothPropItem::SetData(int32_t id, bool suit) {
    PartId = id;
    isSuit = suit;
    auto& cm = ConfigManager::Ins();
    if (suit) {
        // A reused cell may still hold a clothes row, which is dropped here because a suit has
        // none.
        config = nullptr;
        auto row = cm.getSuitCfgById(id);
        HomeUi::SetText(nameLab.get(), row ? row->name : "无");
    } else {
        config = cm.getClothesCfgById(id);
        HomeUi::SetText(nameLab.get(), config ? config->name : "");
    }
    SetIcon();
}

void ClothPropItem::SetIcon() {
    int32_t picture = PartId;
    // Picture 101 stands for "nothing worn": suit 0 uses it, and so does a basic piece whose part
    // counts as a null basic type. Any other id names its own file, so 205 loads
    // Assets/Res/clothes/205.png.
    if (isSuit && PartId == 0) picture = 101;
    if (!isSuit && config && config->isBasic != 0 && GameHelper::IsClothNullBasicType(config->part))
        picture = 101;
    GameHelper::LoadImage(iconImage.get(),
                          engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", std::to_string(picture)}),
                          false);
}

void ClothPropItem::setChooseId(int32_t id) {
    HomeUi::Show(gouImg.get(), id == PartId);
    HomeUi::Show(yellowBg.get(), id == PartId);
}

bool ClothPropItem::isSelect() const { return yellowBg && yellowBg->activeSelf(); }
bool ClothPropItem::isNew() const { return newImg && newImg->activeSelf(); }
void ClothPropItem::setNew(bool on) { HomeUi::Show(newImg.get(), on); }

VANDRA_REGISTER_COMPONENT(ClothPropItem, "ClothPropItem")

}  // namespace game
