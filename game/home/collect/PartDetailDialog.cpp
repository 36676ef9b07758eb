/*
 * Presents a single clothes id, handed over as the dialog's parameter, as name, source text and
 * dressed figure. Everything is looked up on each showing and nothing is stored between showings.
 */
#include "game/home/collect/PartDetailDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"
#include "game/home/figure/ClothFigureShow.h"

namespace game {

void PartDetailDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
    accessLab = HomeUi::Comp<engine::ui::Text>(f, "accessLab");
    clothFigure = HomeUi::Comp<ClothFigureShow>(f, "clothFigure");
    btnClose = f.Object("btnClose");
}

void PartDetailDialog::Awake() {
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void PartDetailDialog::onShow(std::any params) {
    BaseView::onShow(params);
    // A missing parameter or one of another type becomes id 0. If the table has no row for the id,
    // the dialog still opens, but texts and figure stay as they were.
    auto row = ConfigManager::Ins().getClothesCfgById(GetParameter<int32_t>().value_or(0));
    if (!row) return;
    HomeUi::SetText(nameLab.get(), row->name);
    HomeUi::SetText(accessLab.get(), GameHelper::GetPartAccessDesc(row->access));
    // Only this one id is passed; the rest of the outfit is left to the figure.
    if (clothFigure) clothFigure->wearClothes({row->clothesId});
}

VANDRA_REGISTER_COMPONENT(PartDetailDialog, "PartDetailDialog")

}  // namespace game
