/*
 * Shows an information pop-up that reports each showing and closes by its button; it grants
 * nothing and keeps no state beyond the button reference.
 */
#include "game/home/gift/AddDesktopDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/platform/WxPrivacyMng.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void AddDesktopDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    btnClose = f.Object("btnClose");
}

void AddDesktopDialog::Awake() {
    // Uses the reference stored by ReadFields, so the fields must have been read before Awake
    // runs.
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void AddDesktopDialog::onShow(std::any params) {
    BaseView::onShow(params);
    // Sent on every showing, not once per object.
    ReportManager::Ins().check_dailog_ui("check_desktop");
}

VANDRA_REGISTER_COMPONENT(AddDesktopDialog, "AddDesktopDialog")

}  // namespace game
