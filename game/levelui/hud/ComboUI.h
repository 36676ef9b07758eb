#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace game {

// The combo counter: up to three digit pictures over a bar that drains in comboInterval seconds, with a
// highlight riding on the bar's edge. Hides itself when the bar runs out, paused or not.
class ComboUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> sliderCombo;
    // Digit pictures by digit, 0 to 9.
    std::vector<std::string> spNumList;
    engine::Ref<engine::ui::Image> imgNum1, imgNum2, imgNum3;
    engine::Ref<engine::GameObject> transformLight;
    float comboInterval = 0.f;
    float remainingTime = 0.f;
    float transformLightX = 85.f;

    // Shows the count and refills the bar.
    void Play(int32_t comboCount);
    void UpdateLightPos();

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Update() override;

private:
    void SetDigit(const engine::Ref<engine::ui::Image>& img, int32_t digit);
    void Pop(const engine::Ref<engine::ui::Image>& img);
    int32_t shown_ = 0;
};

}  // namespace game
