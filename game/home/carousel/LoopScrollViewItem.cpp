/*
 * Shows one background of the carousel and moves it between places. index is the place it holds
 * and changes with each turn, while _dIdx keeps the row it was made from. Move records the start
 * and the target, and Update then drives Step until the item arrives. An unlocked item arriving in
 * the centre saves its background to the user model and announces the change.
 */
#include "game/home/carousel/LoopScrollViewItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/view/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

void LoopScrollViewItem::ReadFields(const engine::FieldReader& f) {
    imgLevel = UiFields::Comp<engine::ui::Image>(f, "imgLevel");
    objSelect = UiFields::Obj(f, "objSelect");
    objLock = UiFields::Obj(f, "objLock");
    txtLock = UiFields::Comp<engine::ui::Text>(f, "txtLock");
}

// Works from the parent's child count, so the parent must hold nothing but items for this to agree
// with LoopScrollView::CentreSlot. Three children give 1, and so do four.
int LoopScrollViewItem::CentreSlot() const {
    engine::Transform* parent = transform().parent();
    return parent ? (parent->childCount() - 1) / 2 : 0;
}

void LoopScrollViewItem::Init(const std::optional<std::string>& sprite, int idx, ConfigBg::Row row) {
    index = _dIdx = idx;
    if (imgLevel) imgLevel->setSprite(sprite.value_or(""));
    configBg = std::move(row);
    // An empty row gives background id 0, and UpdateLock then treats its unlock level as 0.
    bgID = configBg ? configBg->bgId : 0;
    UpdateLock();
}

void LoopScrollViewItem::UpdateLock() {
    const int32_t unlockLv = configBg ? configBg->unlockLv : 0;
    // An unlockLv of 5 stays locked at level 5 and opens at 6. The text names 4, one less, just as
    // the home screen shows level 5 as "第4关".
    UiFields::Show(objLock, unlockLv >= UserModel::Ins().level());
    if (txtLock) txtLock->setText(engine::FormatText("通过{0}关获得", {std::to_string(unlockLv - 1)}));
    UpdateActive();
}

void LoopScrollViewItem::UpdateActive() {
    // A locked item leaves the selection mark untouched; Move has already hidden it for an item on
    // its way.
    if (objLock && objLock->activeInHierarchy()) return;
    UiFields::Show(objSelect, index == CentreSlot());
}

void LoopScrollViewItem::Move(const LoopScrollViewData& data, bool /*last*/) {
    timer = 0.f;
    // The height comes from YOffset, not from the y of the recorded position.
    targetAnchorPostion3D = {data.AnchorPosition3D.x, data.YOffset, data.AnchorPosition3D.z};
    targetSiblingIndex = data.SiblingIndex;
    // Starting from the present position and scale lets a new move interrupt a running one without
    // a jump.
    const engine::Vec2 at = engine::ui::RectTransform::Of(gameObject())->anchoredPosition();
    cacheAnchorPosition3d = {at.x, at.y, 0.f};
    cacheScale = transform().localScale();
    isMoving = true;
    UiFields::Show(objSelect, false);
}

void LoopScrollViewItem::Update() {
    if (isMoving) Step(engine::Time::deltaTime());
}

void LoopScrollViewItem::Step(float deltaTime) {
    // The timer runs at twice real time, so a move lasts half a second.
    const float t = timer + 2.f * deltaTime;
    if (t < 0.f) {
        timer = 0.f;
    } else if (t > 1.f) {
        timer = 1.f;
        transform().SetSiblingIndex(targetSiblingIndex);
    } else {
        timer = t;
        // The draw order changes a fifth of the way through, about 0.1 seconds in, rather than at
        // the start. The branch above sets it too, for a long frame that jumps past the end.
        if (t >= 0.2f) transform().SetSiblingIndex(targetSiblingIndex);
    }
    const float p = std::clamp(timer, 0.f, 1.f);
    // Blends from the stored start, not from the current position, so the motion is linear: going
    // from x -100 to 0, a timer of 0.25 gives -75.
    const engine::Vec3 at = cacheAnchorPosition3d + (targetAnchorPostion3D - cacheAnchorPosition3d) * p;
    engine::ui::RectTransform::Of(gameObject())->setAnchoredPosition({at.x, at.y});
    const bool centre = index == CentreSlot();
    const float s = centre ? kCentreScale : 1.f;
    transform().setLocalScale(cacheScale + (engine::Vec3(s) - cacheScale) * p);
    // The exact comparison works because the timer is set to 1 once it runs past the end.
    if (timer == 1.f) {
        isMoving = false;
        UserModel& user = UserModel::Ins();
        // An id that is already stored is skipped, so returning to the same background sends no
        // event. The id is saved before the event, so listeners read the new one.
        if (centre && !(objLock && objLock->activeInHierarchy()) && user.levelBgID() != bgID) {
            user.setLevelBgID(bgID);
            EventMng::dispatchEvent(EventCode::ChangeLevelBg);
        }
    }
    UpdateActive();
}

VANDRA_REGISTER_COMPONENT(LoopScrollViewItem, "LoopScrollViewItem")

}  // namespace game
