#pragma once
#include "engine/core/Component.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/common/storage/RedDotType.h"

namespace game {

// The red dot of an entry: shows its own object while its kind's rule says there is something new, and
// recomputes when "UpdateRedDot" names its kind.
class RedDotComponent : public engine::Component {
public:
    bool isAnimal = false;
    bool isTrailing = false;
    RedDotType redTp = RedDotType::none;

    // Shows or hides the dot by the rule of that kind.
    void UpdateRedDot(RedDotType type);
    void OnUpdateRedDot(const EventStruct& es);
    // Whether the rule of that kind says the dot is on.
    bool IsOn(RedDotType type) const;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
