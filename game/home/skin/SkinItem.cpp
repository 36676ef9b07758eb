/*
 * Fills one cell from a row and turns taps into choices. The player record holds the choice, and
 * the cell only mirrors it: ClickUse changes the record, redraws its own mark and then tells the
 * owner through the callback.
 */
#include "game/home/skin/SkinItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UIManager.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"

namespace game {

void SkinItem::ReadFields(const engine::FieldReader& f) {
    objAnimal = f.Object("objAnimal");
    objTrailing = f.Object("objTrailing");
    imgIcon = HomeUi::Comp<engine::ui::Image>(f, "imgIcon");
    txtLock = HomeUi::Comp<engine::ui::Text>(f, "txtLock");
    txtName = HomeUi::Comp<engine::ui::Text>(f, "txtName");
    objSelect = f.Object("objSelect");
    objLock = f.Object("objLock");
}

void SkinItem::Awake() {
    HomeUi::OnClick(gameObject(), this, [this] { ClickUse(); });
}

void SkinItem::SetData(const SkinRow& r) {
    row = r;
    isAnimal = r.isAnimal;
    itemID = r.id;
    // Ownership is a snapshot: an item gained later stays locked for taps until SetData runs
    // again.
    isUnlock = UserModel::Ins().getItem(r.id) > 0;
    HomeUi::Show(objLock.get(), !isUnlock);
    RefreshChoose();
    const char* folder = isAnimal ? "Assets/Res/animal/{0}.png" : "Assets/Res/trailing/{0}.png";
    GameHelper::LoadImage(imgIcon.get(), engine::FormatText(folder, {std::to_string(r.id)}), false);
    HomeUi::Show(objAnimal.get(), isAnimal);
    HomeUi::Show(objTrailing.get(), !isAnimal);
    HomeUi::SetText(txtName.get(), r.name);
    HomeUi::SetText(txtLock.get(), SkinRow::LockText(r.access));
}

// Several skins can be in use at once, so the whole list is searched; for trails only the first
// entry counts.
bool SkinItem::IsChosen() const {
    const UserModel& um = UserModel::Ins();
    const auto& chosen = isAnimal ? um.useAnimal() : um.useTrailing();
    if (isAnimal) return std::find(chosen.begin(), chosen.end(), itemID) != chosen.end();
    return !chosen.empty() && chosen[0] == itemID;
}

void SkinItem::RefreshChoose() { HomeUi::Show(objSelect.get(), IsChosen()); }

void SkinItem::ClickUse() {
    if (!isUnlock) {
        if (auto* ui = UIManager::Instance()) ui->ShowMsg("暂未获得");
        return;
    }
    UserModel& um = UserModel::Ins();
    if (isAnimal) {
        const auto& chosen = um.useAnimal();
        if (chosen.size() == 1 && chosen[0] == itemID) return;  // the last skin cannot be unchosen
        // With skins 5 and 8 in use, a tap on 5 passes 0 and takes it out; a tap on 8 then stops
        // at the check above.
        um.SelectAnimal(itemID, IsChosen() ? 0 : 1);
    } else {
        if (IsChosen()) return;
        um.SelectTrailing(itemID, 1);
    }
    RefreshChoose();
    // The callback comes last, when the record already holds the new choice for the other cells to
    // read.
    if (callback) callback(gameObject());
}

VANDRA_REGISTER_COMPONENT(SkinItem, "SkinItem")

}  // namespace game
