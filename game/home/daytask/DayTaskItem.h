#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigTask.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class AwardItem;

// One row of the daily tasks: its text, progress, feathers and award, and by its state a go button
// (0, not done), a claim button with a glow (1, done) or the claimed mark (2).
class DayTaskItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Image> kuang;
    engine::Ref<engine::GameObject> lightObj;
    engine::Ref<engine::GameObject> ymCon;
    engine::Ref<engine::ui::Text> descLab;
    engine::Ref<engine::ui::Text> proLab;
    engine::Ref<engine::ui::Image> proImg;
    engine::Ref<AwardItem> award;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> finishObj;
    // By state 0, 1, 2: the background and frame colours and the award label colour.
    std::vector<engine::Vec4> bgSps;
    std::vector<engine::Vec4> kuangSps;
    std::vector<engine::Vec4> fontMats;

    std::function<void(DayTaskItem*)> callback;
    int32_t state() const { return _state; }
    const ConfigTask::Row& conf() const { return _conf; }
    int32_t taskId() const { return _taskId; }

    // The bar's fill for a progress of a target: 0 to 1 (an empty bar for a target of 0 or less).
    static float Fill(int32_t progress, int32_t target);

    void setTask(int32_t id);
    void setYmNum();
    void setAward();
    void freshState();
    void setStateColor(int32_t state);
    void btnGet();
    void btnGo();

    void ReadFields(const engine::FieldReader& f) override;

  private:
    int32_t _state = 0;
    ConfigTask::Row _conf;
    int32_t _taskId = 0;
};

}  // namespace game
