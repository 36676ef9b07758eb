/*
 * Shows the pieces of the suit whose id comes as the dialog's parameter. Cells left under content
 * by an earlier showing are filled again, missing ones are made from the template, and surplus
 * ones are hidden.
 */
#include "game/home/collect/SuitDetailDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"

namespace game {

void SuitDetailDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    icon = f.Object("icon");
    content = f.Object("content");
    cell = HomeUi::InlineTemplate(f, "cell", "SuitDetailDialog");
}

void SuitDetailDialog::onShow(std::any params) {
    BaseView::onShow(params);
    // A parameter that yields no int32_t counts as id 0. When no suit is found, the method returns
    // and leaves the cells as they were.
    auto suit = ConfigManager::Ins().getSuitCfgById(GetParameter<int32_t>().value_or(0));
    if (!suit || !content) return;
    for (size_t i = 0; i < suit->param.size(); ++i) {
        engine::GameObject* obj = HomeUi::ChildAt(content.get(), static_cast<int>(i));
        if (!obj) obj = HomeUi::Make(cell, content.get());
        // Without a template no new cell can be made, so that piece is skipped.
        if (!obj) continue;
        obj->SetActive(true);
        if (auto* pic = HomeUi::ChildAt(obj, 0))
            GameHelper::LoadImage(
                pic->GetComponent<engine::ui::Image>(),
                engine::FormatText("{0}/{1}.png", {"Assets/Res/clothes", std::to_string(suit->param[i])}),
                false);
    }
    // After a suit of 6 pieces, one of 4 hides cells 4 and 5.
    for (int i = static_cast<int>(suit->param.size()); i < content->transform().childCount(); ++i)
        HomeUi::Show(HomeUi::ChildAt(content.get(), i), false);
}

VANDRA_REGISTER_COMPONENT(SuitDetailDialog, "SuitDetailDialog")

}  // namespace game
