/*
 * Shows the running combo as up to three digits over a bar that empties with time. Play refills
 * remainingTime, sets the digits and activates the object; Update then drains the bar frame by
 * frame and deactivates the object once the time is used up. The bar's fill is the shared value:
 * UpdateLightPos reads it back to place the highlight, so the fill has to be set first.
 */
#include "game/levelui/hud/ComboUI.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/levelui/common/UiFields.h"

namespace game {

// Digits fill from imgNum1 with the highest first, so 237 shows 2, 3, 7 and 42 uses the first two
// images. Above 999 just the last three digits appear: 1234 shows 2, 3, 4. A negative count is
// drawn as 0.
void ComboUI::Play(int32_t comboCount) {
    // An interval read from the template wins; public data is asked for only while it is 0, and
    // the result is kept for later calls.
    if (comboInterval == 0.f) {
        auto pub = ConfigManager::Ins().publicData();
        comboInterval = pub ? static_cast<float>(pub->comboTime) : 0.f;
    }
    remainingTime = comboInterval;
    if (sliderCombo) sliderCombo->setFillAmount(1.f);
    UpdateLightPos();
    gameObject()->SetActive(true);
    shown_ = comboCount;

    const int32_t n = comboCount < 0 ? 0 : comboCount;
    if (n < 10) {
        SetDigit(imgNum1, n);
    } else if (n < 100) {
        SetDigit(imgNum1, n / 10);
        SetDigit(imgNum2, n % 10);
    } else {
        SetDigit(imgNum1, n / 100 % 10);
        SetDigit(imgNum2, n % 100 / 10);
        SetDigit(imgNum3, n % 10);
    }
    if (imgNum2) imgNum2->gameObject()->SetActive(n >= 10);
    if (imgNum3) imgNum3->gameObject()->SetActive(n >= 100);
    for (const auto* img : {&imgNum1, &imgNum2, &imgNum3}) Pop(*img);
}

// Maps the fill from 0..1 to -l..l: with 85, an empty bar gives -85, half gives 0 and full gives
// 85.
void ComboUI::UpdateLightPos() {
    if (!transformLight) return;
    const float fill = sliderCombo ? sliderCombo->fillAmount() : 0.f;
    const float l = transformLightX;
    transformLight->transform().setLocalPosition({-l + 2.f * l * fill, 0.f, 0.f});
}

void ComboUI::Update() {
    // Once the time is spent nothing runs until Play refills it.
    if (remainingTime <= 0.f) return;
    remainingTime -= engine::Time::deltaTime();
    // An interval of 0 (no tuning loaded) empties the bar at once instead of dividing by it.
    const float fill = comboInterval > 0.f ? remainingTime / comboInterval : 0.f;
    if (sliderCombo) sliderCombo->setFillAmount(fill);
    UpdateLightPos();
    if (remainingTime <= 0.f) gameObject()->SetActive(false);
}

void ComboUI::SetDigit(const engine::Ref<engine::ui::Image>& img, int32_t digit) {
    if (!img) return;
    // Stays false for a digit outside spNumList or a picture that fails to load, and the text
    // label then takes over.
    bool pictured = false;
    if (digit >= 0 && digit < static_cast<int32_t>(spNumList.size())) {
        const std::string& picture = spNumList[static_cast<size_t>(digit)];
        img->setSprite(picture);
        pictured = engine::AssetManager::Load<engine::Picture>(picture) != nullptr;
    }
    // Where no digit picture is packaged, the label reads the digit; over a picture it would hide it.
    if (auto* label = img->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
        label->setText(std::to_string(digit));
        label->gameObject()->SetActive(!pictured);
    }
}

void ComboUI::Pop(const engine::Ref<engine::ui::Image>& img) {
    if (!img) return;
    engine::GameObject* obj = img->gameObject();
    // The object may be gone before the 0.1 s growth ends, so the callback holds a Ref and tests
    // it before snapping the scale back to 1.
    engine::Tweens::Scale(obj, 1.2f, 0.1f)->OnComplete([ref = engine::Ref<engine::GameObject>(obj)] {
        if (ref) ref->transform().setLocalScale(engine::Vec3(1.f));
    });
}

void ComboUI::ReadFields(const engine::FieldReader& f) {
    sliderCombo = UiFields::Comp<engine::ui::Image>(f, "sliderCombo");
    // The bar drains by its fill; a template's component "type" key names the component, not the fill.
    if (sliderCombo && sliderCombo->type() != engine::ui::Image::Type::Filled) {
        sliderCombo->setType(engine::ui::Image::Type::Filled);
        sliderCombo->setFillMethod(engine::ui::Image::FillMethod::Horizontal);
        sliderCombo->setFillOrigin(0);
    }
    spNumList = UiFields::Texts(f, "spNumList", spNumList);
    imgNum1 = UiFields::Comp<engine::ui::Image>(f, "imgNum1");
    imgNum2 = UiFields::Comp<engine::ui::Image>(f, "imgNum2");
    imgNum3 = UiFields::Comp<engine::ui::Image>(f, "imgNum3");
    transformLight = UiFields::Obj(f, "transformLight");
    comboInterval = f.Get<float>("comboInterval", comboInterval);
    transformLightX = f.Get<float>("transformLightX", transformLightX);
}

void ComboUI::DumpFields(engine::Json& out) const {
    out["combo"] = shown_;
    out["remainingTime"] = remainingTime;
}

VANDRA_REGISTER_COMPONENT(ComboUI, "ComboUI")

}  // namespace game
