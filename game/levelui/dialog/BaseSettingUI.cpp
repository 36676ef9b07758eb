/*
 * Mirrors four settings onto switch images; a tap changes the setting first and the image after.
 * The music, sound and vibration handlers store the new value through Toggle and then pass it to
 * SoundManager when there is one, while the shadow handler goes through UserModel. ReadFields has
 * to fill switchImgs before Awake runs, because SetSwitch skips an empty slot.
 */
#include "game/levelui/dialog/BaseSettingUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/levelui/common/UiBadge.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

// A key that was never stored reads as 1, so these switches start on; a stored value other than 1
// counts as off.
bool StoredOn(const std::string& key) { return DataManager::Instance().GetData<int>(key, 1) == 1; }

}  // namespace

void BaseSettingUI::Awake() {
    SetSwitch(0, StoredOn(Constant::Local_Music));
    SetSwitch(1, StoredOn(Constant::Local_Sound));
    SetSwitch(2, StoredOn(Constant::Local_Vibrator));
    auto pub = ConfigManager::Ins().publicData();
    // Without the public config the shadow switch is hidden, as if it were not offered.
    _isShadow = pub && pub->isShadow == 1;
    UiFields::Show(HDNode, _isShadow);
    // The spacing tightens from 60 to 35 when the shadow switch is shown too. If the first image,
    // its parent or the layout group is missing, the template's spacing stays.
    if (switchImgs[0]) {
        engine::Transform* row = switchImgs[0]->transform().parent();
        if (auto* layout = row ? row->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>() : nullptr)
            layout->setSpacing(_isShadow ? 35.f : 60.f);
    }
    if (_isShadow) SetSwitch(3, UserModel::Ins().IsShadowOn());
}

int BaseSettingUI::Toggle(const std::string& key) {
    // A missing key reads as 1, so the first tap stores 0; a stray value such as 5 becomes 1.
    const int value = DataManager::Instance().GetData<int>(key, 1) == 1 ? 0 : 1;
    DataManager::Instance().SetData(key, value);
    return value;
}

void BaseSettingUI::onClickMusic() {
    const int v = Toggle(Constant::Local_Music);
    if (auto* sound = SoundManager::Ins()) sound->setIsMusic(v == 1);
    SetSwitch(0, v == 1);
}

void BaseSettingUI::onClickSound() {
    const int v = Toggle(Constant::Local_Sound);
    if (auto* sound = SoundManager::Ins()) sound->IsSfx = v == 1;
    SetSwitch(1, v == 1);
}

void BaseSettingUI::onClickVibrator() {
    const int v = Toggle(Constant::Local_Vibrator);
    if (auto* sound = SoundManager::Ins()) sound->IsShake = v == 1;
    SetSwitch(2, v == 1);
}

void BaseSettingUI::onClickHd() {
    UserModel& user = UserModel::Ins();
    user.setHandShadow(user.IsShadowOn() ? 0 : 1);
    // Asked again after the write, so the image shows what the player record now answers.
    SetSwitch(3, user.IsShadowOn());
}

// The index is not range-checked here, so callers must pass 0 to 3.
void BaseSettingUI::SetSwitch(int i, bool on) {
    if (!switchImgs[i]) return;
    switchImgs[i]->setGray(!on);
    // The switch's badge reads its state, so it shows also where no picture is packaged.
    UiBadge::SetLabel(switchImgs[i].get(), on ? "开" : "关");
}

// The image's grey state is the only record consulted, so a switch without an image reads as off
// whatever its stored setting.
bool BaseSettingUI::IsOn(int i) const { return i >= 0 && i < 4 && switchImgs[i] && !switchImgs[i]->gray(); }

void BaseSettingUI::ReadFields(const engine::FieldReader& f) {
    HDNode = UiFields::Obj(f, "HDNode");
    auto imgs = UiFields::CompList<engine::ui::Image>(f, "switchImgs");
    // Stops at the shorter list: three template images fill slots 0 to 2 and leave the shadow slot
    // empty, and a fifth image is ignored.
    for (size_t i = 0; i < switchImgs.size() && i < imgs.size(); ++i) switchImgs[i] = imgs[i];
    UiFields::BindButtons(f, this,
                          {{"onClickMusic", [this] { onClickMusic(); }},
                           {"onClickSound", [this] { onClickSound(); }},
                           {"onClickVibrator", [this] { onClickVibrator(); }},
                           {"onClickHd", [this] { onClickHd(); }}});
}

VANDRA_REGISTER_COMPONENT(BaseSettingUI, "BaseSettingUI")

}  // namespace game
