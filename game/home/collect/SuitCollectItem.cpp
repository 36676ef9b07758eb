/*
 * Fills one suit row from its config and answers its two buttons. SetData draws the closed row and
 * keeps the config, which the award click and the fold-out read later. SetDetailShow makes or
 * reuses the piece cells only when the row opens, so a row that stays closed builds none. The
 * claim state is read from UserModel in SetData, so a change shows after the next SetData.
 */
#include "game/home/collect/SuitCollectItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {
namespace {

// Suits and single pieces share one picture folder: id 12 gives "Assets/Res/clothes/12.png".
std::string ClothesPicture(int32_t id) {
    return engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", std::to_string(id)});
}

}  // namespace

void SuitCollectItem::ReadFields(const engine::FieldReader& f) {
    iconImage = HomeUi::Comp<engine::ui::Image>(f, "iconImage");
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
    numLab = HomeUi::Comp<engine::ui::Text>(f, "numLab");
    detailContent = f.Object("detailContent");
    detailItem = HomeUi::InlineTemplate(f, "detailItem", "SuitCollectItem");
    arrow = f.Object("arrow");
    awardBtn = f.Object("awardBtn");
    detailBtn = f.Object("detailBtn");
}

void SuitCollectItem::Awake() {
    HomeUi::OnClick(awardBtn.get(), this, [this] { OnClickAward(); });
    HomeUi::OnClick(detailBtn.get(), this, [this] { onClickDetail(); });
}

void SuitCollectItem::SetData(const ConfigSuit::Row& row) {
    // Stored before the check, so an empty row also clears the old config and the award button
    // then does nothing.
    config = row;
    if (!row) return;
    HomeUi::SetText(nameLab.get(), row->name);
    GameHelper::LoadImage(iconImage.get(), ClothesPicture(row->suitId), false);
    const int32_t state = UserModel::Ins().GetCollectSuitState(row->suitId);
    // The first three children of the label's parent are the looks, chosen by position: child 0
    // for state 1, child 1 for state 0, child 2 for state 2. Reordering them in the layout would
    // show the wrong look.
    engine::GameObject* looks = HomeUi::Parent(numLab.get());
    HomeUi::Show(HomeUi::ChildAt(looks, 0), state == 1);
    HomeUi::Show(HomeUi::ChildAt(looks, 1), state == 0);
    HomeUi::Show(HomeUi::ChildAt(looks, 2), state == 2);
    HomeUi::Show(numLab.get(), state != 2);
    if (state != 2) {
        auto [owned, total] = PlayerHelper::GetSuitPro(row->suitId);
        HomeUi::SetText(numLab.get(), std::to_string(owned) + "/" + std::to_string(total));
    }
}

void SuitCollectItem::OnClickAward() {
    if (config) GameHelper::ShowSuitAwardDailog(config->suitId);
}

void SuitCollectItem::SetDetailShow(bool show) {
    // Repeated calls stop here, so OnDisable on a closed row does no work.
    if (show == isDetail) return;
    isDetail = show;
    if (show && config && detailContent) {
        for (size_t i = 0; i < config->param.size(); ++i) {
            engine::GameObject* cell = HomeUi::ChildAt(detailContent.get(), static_cast<int>(i));
            // Only the shortfall is made: with 3 cells present and 5 pieces, cells 0 to 2 are
            // refilled and two are added.
            if (!cell) cell = HomeUi::Make(detailItem, detailContent.get());
            if (!cell) continue;
            cell->SetActive(true);
            if (auto* pic = HomeUi::ChildAt(cell, 0))
                GameHelper::LoadImage(pic->GetComponent<engine::ui::Image>(),
                                      ClothesPicture(config->param[i]), false);
        }
        // Cells beyond the pieces are hidden and kept for reuse: 5 cells and 3 pieces hide cells 3
        // and 4.
        for (int i = static_cast<int>(config->param.size()); i < detailContent->transform().childCount(); ++i)
            HomeUi::Show(HomeUi::ChildAt(detailContent.get(), i), false);
    }
    HomeUi::Show(HomeUi::Parent(detailContent.get()), show);
    if (arrow) arrow->transform().setLocalScale({1.f, show ? -1.f : 1.f, 1.f});
}

VANDRA_REGISTER_COMPONENT(SuitCollectItem, "SuitCollectItem")

}  // namespace game
