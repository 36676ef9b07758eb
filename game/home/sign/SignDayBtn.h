#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigSignin.h"

namespace engine::ui {
class Text;
}

namespace game {

class LuckySignDialog;

// One day's tab of the sign-in: blue (a day to come), pink (a special day to come), yellow (the one shown),
// with a check mark on the days already taken.
class SignDayBtn : public engine::Component {
  public:
    engine::Ref<engine::GameObject> blueImg;
    engine::Ref<engine::GameObject> yellowImg;
    engine::Ref<engine::GameObject> pinkImg;
    engine::Ref<engine::GameObject> gouImg;
    engine::Ref<engine::ui::Text> dayLab;
    LuckySignDialog* dlg = nullptr;

    int32_t day() const { return _day; }
    const ConfigSignin::Row& dayConf() const { return _dayConf; }
    void setData(int32_t day, LuckySignDialog* dialog);
    void setChoose(bool isChoose);

    void ReadFields(const engine::FieldReader& f) override;

  private:
    int32_t _day = 1;
    ConfigSignin::Row _dayConf;
};

}  // namespace game
