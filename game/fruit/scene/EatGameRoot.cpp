#include "game/fruit/scene/EatGameRoot.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/level/eat/EatGamepLogic.h"
#include "game/player/model/UserModel.h"

namespace game {

void EatGameRoot::Start() { InitLevel(); }

void EatGameRoot::InitLevel() {
    EatGamepLogic& logic = EatGamepLogic::Instance();
    // A fresh level: no piece of an earlier board answers taps or the stuck test.
    logic.clickHandler = nullptr;
    logic.stuckTest = nullptr;
    if (UserModel::Ins().eatGuideLevel() == 0) {
        logic.eatLevel = kGuideLevel;
    } else {
        ChallengeModel::Ins().ChallengeStrat();
        logic.eatLevel = ChallengeModel::Ins().CurChallengeLevel();
    }
    engine::Log::Info(engine::FormatText("吃水果关卡: {0}", {std::to_string(logic.eatLevel)}));
}

VANDRA_REGISTER_COMPONENT(EatGameRoot, "EatGameRoot")

}  // namespace game
