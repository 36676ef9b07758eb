/*
 * Wires a debug panel from template fields (ReadFields) or by child names (Bind); both lead the
 * button to ClickGmLevel. The slider is hooked up in Awake, so it has to be set by then. Its
 * values go to the input manager's field of view, while the button wins the challenge level or
 * resets the challenge with another level group.
 */
#include "game/fruit/debug/EatGMUI.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/ui/EatInputMgr.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatGMUI, "EatGMUI")

void EatGMUI::ReadFields(const engine::FieldReader& f) {
    levelInput = UiFields::Comp<engine::ui::InputField>(f, "levelInput");
    slider = UiFields::Comp<engine::ui::Slider>(f, "slider");
    UiFields::BindButtons(f, this, {{"ClickGmLevel", [this] { ClickGmLevel(); }}});
}

void EatGMUI::Bind() {
    if (engine::Transform* in = transform().Find("input"))
        levelInput = in->gameObject()->GetComponent<engine::ui::InputField>();
    if (engine::Transform* go = transform().Find("btnGo"))
        if (auto* button = go->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick().AddListener([self = engine::Ref<EatGMUI>(this)] {
                // The listener may outlive the panel, so it holds a Ref and checks it first.
                if (self) self->ClickGmLevel();
            });
}

void EatGMUI::Awake() {
    if (engine::ui::Slider* s = slider.get())
        s->onValueChanged().AddListener([self = engine::Ref<EatGMUI>(this)](float v) {
            if (self) self->OnSliderValueChanged(v);
        });
    gameObject()->SetActive(false);
}

void EatGMUI::OnSliderValueChanged(float value) {
    if (EatInputMgr* input = EatGamepLogic::Instance().input.get()) input->SetProgressFieldView(value);
}

void EatGMUI::ClickGmLevel() {
    if (!GameDataMng::Ins().IsChallengeMode()) return;
    // With no input field the text is empty too, so the button then wins the level.
    const std::string text = levelInput ? levelInput->text() : std::string();
    if (text.empty()) {
        GameDataMng::Ins().GameWin();
        return;
    }
    int32_t group = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, group);
    // The whole text must be a number that fits int32_t: "12" sets group 12, while "12a" stops at
    // the letter and is ignored.
    if (ec != std::errc() || ptr != end) return;
    if (auto* day = UserModel::Ins().challengeDayData()) day->levelGroup = group;
    ChallengeModel::Ins().ResetChallenge();
}

}  // namespace game
