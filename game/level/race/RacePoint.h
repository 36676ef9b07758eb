#pragma once
#include "engine/core/Component.h"
#include "game/level/race/RacePointType.h"

namespace game {

// One point of the race track. Template field: "pointType" (the number of its RacePointType).
class RacePoint : public engine::Component {
public:
    RacePointType pointType = RacePointType::edge1;

    bool IsLoopPoint() const { return pointType != RacePointType::leave; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;
};

}  // namespace game
