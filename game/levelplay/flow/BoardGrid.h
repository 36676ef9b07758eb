#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The faint cell lines of the board: keeps its object on the board node's placement (turn and scale
// included) and shows it exactly while the board is shown. The lines live outside the board node, which
// is emptied when a challenge level is built in place. Template field: "board" (path of the board node).
class BoardGrid : public engine::Component {
public:
    engine::Ref<engine::GameObject> board;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void LateUpdate() override;
};

}  // namespace game
