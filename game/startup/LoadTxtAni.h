#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

// The dotted "加载中" label as a component of its own, for loading labels anywhere. Without a label set it
// takes the text label on its own object.
class LoadTxtAni : public engine::Component {
public:
    engine::Ref<engine::ui::Text> loadTxt;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void setPointAni();

    int frameCount = 0;
    int charIdx = -1;
};

}  // namespace game
