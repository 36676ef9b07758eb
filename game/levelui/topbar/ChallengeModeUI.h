#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace game {

// The daily challenge's top bar: the marker of the run's second level and one icon with a name for each
// goose kind on the current level; tapping an icon shows that kind's slide-in hint.
class ChallengeModeUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelObj;
    // The icon row; its first child is the icon template.
    engine::Ref<engine::GameObject> mechanics;
    int32_t level = 1;

    void InitLevel();
    void CheckMechanics();
    void OnChallengeNextLv(const EventStruct& e);
    // The kinds the current level shows, in order of first appearance.
    static std::vector<int32_t> LevelKinds(int32_t challengeLevel);

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* MakeIcon();
    // The icon cell as data ("iconTemplate" in the bar's template).
    std::shared_ptr<engine::Template> iconTemplate_;
};

}  // namespace game
