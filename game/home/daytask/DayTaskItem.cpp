/*
 * Draws one task row and handles its two buttons. setTask stores the id and config, then draws
 * feathers, award and state; freshState can run alone later to read progress and state again from
 * UserModel. A claim is passed to the callback set by the owner of the row, while btnGo opens the
 * scene or dialog that fits the task type and closes the task dialog.
 */
#include "game/home/daytask/DayTaskItem.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/AwardItem.h"
#include "game/player/model/UserModel.h"
#include "game/player/sign/DayTaskType.h"

namespace game {

namespace {

std::vector<engine::Vec4> Colors(const engine::FieldReader& f, const std::string& key) {
    std::vector<engine::Vec4> out;
    // A missing field or one that is no array gives an empty list, and the row then keeps the
    // colours it has.
    if (!f.Has(key) || !f.json().at(key).is_array()) return out;
    for (const auto& c : f.json().at(key)) out.push_back(engine::JsonToColor(c, engine::Vec4(1.f)));
    return out;
}

// The state is the index, so three states need three entries. Null means no colour is given for
// that state; otherwise the pointer refers into the list and holds only while the list is
// unchanged.
const engine::Vec4* ByState(const std::vector<engine::Vec4>& list, int32_t state) {
    return state >= 0 && static_cast<size_t>(state) < list.size() ? &list[static_cast<size_t>(state)]
                                                                  : nullptr;
}

}  // namespace

float DayTaskItem::Fill(int32_t progress, int32_t target) {
    // Avoids dividing by zero. Above it, 3 of 4 gives 0.75 and 5 of 4 is held at 1.
    if (target <= 0) return 0.f;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.f, 1.f);
}

void DayTaskItem::setTask(int32_t id) {
    _taskId = id;
    // Id and config must be in place before the three calls below, which read them. With a null
    // config the row shows no feathers and a target of 0, and the award keeps its earlier content.
    _conf = ConfigManager::Ins().GetTaskById(id);
    setYmNum();
    setAward();
    freshState();
}

void DayTaskItem::setYmNum() {
    if (!ymCon) return;
    const int32_t emao = _conf ? _conf->emao : 0;
    engine::Transform& con = ymCon->transform();
    // An emao of 2 shows children 0 and 1 and hides the rest; the number shown cannot exceed the
    // children present.
    for (int i = 0; i < con.childCount(); ++i) con.GetChild(i)->gameObject()->SetActive(i < emao);
}

void DayTaskItem::setAward() {
    if (award && _conf) award->setData(GameHelper::getAwardData(_conf->taskAward), 1);
}

void DayTaskItem::freshState() {
    UserModel& user = UserModel::Ins();
    // Kept because the dialog compares it with the record to decide between redrawing this row and
    // rebuilding the list.
    _state = user.GetDayTaskState(_taskId);
    const int32_t type = _conf ? _conf->taskType : 0;
    const int32_t target = _conf ? _conf->taskParam : 0;
    // Progress is looked up by task type, not by id, so tasks of one type share the same count.
    const int32_t progress = user.GetDayTaskNum(type);
    if (proLab) proLab->setText(std::to_string(progress) + "/" + std::to_string(target));
    if (proImg) proImg->setFillAmount(Fill(progress, target));
    if (descLab) descLab->setText(GameHelper::GetDayTaskDesc(type, target, _state));
    // State 0 offers go, 1 offers get with the light, and 2 shows the finished mark; a state
    // outside these hides all four objects.
    UiFields::Show(goBtn, _state == 0);
    UiFields::Show(getBtn, _state == 1);
    UiFields::Show(lightObj, _state == 1);
    UiFields::Show(finishObj, _state == 2);
    setStateColor(_state);
}

void DayTaskItem::setStateColor(int32_t state) {
    // Where a list has no entry for the state, the colour from the last draw stays, which matters
    // on rows reused for another task.
    if (bg)
        if (const auto* c = ByState(bgSps, state)) bg->setColor(*c);
    if (kuang)
        if (const auto* c = ByState(kuangSps, state)) kuang->setColor(*c);
    if (award && award->numLab)
        if (const auto* c = ByState(fontMats, state)) award->numLab->setColor(*c);
}

void DayTaskItem::btnGet() {
    if (callback) callback(this);
}

void DayTaskItem::btnGo() {
    UIManager* ui = UIManager::Instance();
    switch (static_cast<DayTaskType>(_conf ? _conf->taskType : 0)) {
        case DayTaskType::passLevel:
        case DayTaskType::videoSuccess:
        case DayTaskType::animalOut:
        case DayTaskType::onLineTime:
            // The loading view is asked for first, so it can cover the scene change that follows.
            if (ui) ui->ShowLoading();
            ResourceManager::LoadScene("Game");
            break;
        case DayTaskType::clubPublish:
        case DayTaskType::clubLick:
            if (ui) {
                auto opening = ui->OpenView(ViewName::GameClubDialog, ViewLayer::dialog);
                (void)opening;
            }
            break;
        case DayTaskType::skinPassLevel:
            // Both skin tasks use the same dialog; the argument 0 or 1 tells them apart.
            GameHelper::OpenSkinDialog(0);
            break;
        case DayTaskType::trailingPassLevel:
            GameHelper::OpenSkinDialog(1);
            break;
        case DayTaskType::changeClothes:
            if (ui) {
                auto opening = ui->OpenView(ViewName::ClothDialog, ViewLayer::dialog);
                (void)opening;
            }
            break;
        default:
            break;
    }
    // Reached from each case, including a type with no destination, so pressing go closes the task
    // dialog whenever a UIManager exists.
    if (ui) ui->CloseView(ViewName::DayTaskDialog, false);
}

void DayTaskItem::ReadFields(const engine::FieldReader& f) {
    bg = UiFields::Comp<engine::ui::Image>(f, "bg");
    kuang = UiFields::Comp<engine::ui::Image>(f, "kuang");
    lightObj = UiFields::Obj(f, "lightObj");
    ymCon = UiFields::Obj(f, "ymCon");
    descLab = UiFields::Comp<engine::ui::Text>(f, "descLab");
    proLab = UiFields::Comp<engine::ui::Text>(f, "proLab");
    proImg = UiFields::Comp<engine::ui::Image>(f, "proImg");
    award = UiFields::Comp<AwardItem>(f, "award");
    getBtn = UiFields::Obj(f, "getBtn");
    goBtn = UiFields::Obj(f, "goBtn");
    finishObj = UiFields::Obj(f, "finishObj");
    // These three fields hold colours indexed by task state, used to tint the background, the
    // frame and the award's number.
    bgSps = Colors(f, "bgSps");
    kuangSps = Colors(f, "kuangSps");
    fontMats = Colors(f, "fontMats");
    UiFields::BindButtons(f, this, {{"btnGet", [this] { btnGet(); }}, {"btnGo", [this] { btnGo(); }}});
}

VANDRA_REGISTER_COMPONENT(DayTaskItem, "DayTaskItem")

}  // namespace game
