#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The online-time award: minutes played today against the minutes needed, and one of three displays under
// btnCon (0 counting, 1 ready to claim, 2 taken today). Its child "helpKuang" explains it.
class OnlineAwardUI : public engine::Component {
  public:
    static constexpr const char* kHelpBox = "helpKuang";

    engine::Ref<engine::ui::Text> curLab;
    engine::Ref<engine::ui::Text> needLab;
    engine::Ref<engine::ui::Image> proImg;
    engine::Ref<engine::GameObject> btnCon;

    // What the widget shows for a moment of the day.
    struct View {
        int32_t reached = 0;  // minutes shown as reached
        int32_t need = 1;     // minutes needed, at least one
        float fill = 0.f;
        int32_t state = 0;
    };
    static View Compute(float onlineSeconds, int32_t neededSeconds, bool taken);

    void setUI();
    void setTipKuang(bool show);
    void onTipBtn();
    // Takes today's award (the no-ad ticket) and shows it in the award pop-up.
    void onGetBtn();
    void receiveFresh(const EventStruct& es);
    void timeUpdate(const EventStruct& es);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
