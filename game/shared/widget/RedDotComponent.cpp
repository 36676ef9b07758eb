/*
 * Decides from the player record and local store whether a dot is shown, and switches its own
 * object on or off accordingly. The state is worked out in Awake and again on each event naming
 * the same kind; between events it can lag behind the data, so code that changes the data has to
 * send one.
 */
#include "game/shared/widget/RedDotComponent.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/player/model/UserModel.h"

namespace game {

void RedDotComponent::ReadFields(const engine::FieldReader& f) {
    // The current value is passed as the default, so a field that is absent keeps it.
    isAnimal = f.Get<bool>("isAnimal", isAnimal);
    isTrailing = f.Get<bool>("isTrailing", isTrailing);
    redTp = static_cast<RedDotType>(f.Get<int>("redTp", static_cast<int>(redTp)));
}

void RedDotComponent::Awake() {
    // Subscribed before the first update, which may deactivate this object; the listener stays
    // until OnDestroy, so a hidden dot can be shown again.
    EventMng::addEventListener(EventCode::UpdateRedDot, EventListenerDelegate(this, &RedDotComponent::OnUpdateRedDot));
    UpdateRedDot(redTp);
}

void RedDotComponent::OnDestroy() {
    EventMng::removeEventListener(EventCode::UpdateRedDot, EventListenerDelegate(this, &RedDotComponent::OnUpdateRedDot));
}

void RedDotComponent::OnUpdateRedDot(const EventStruct& es) {
    // The kind may arrive as the enum or as a plain int; an event with another payload is ignored.
    RedDotType type = RedDotType::none;
    if (const auto* t = es.TargetAs<RedDotType>())
        type = *t;
    else if (const auto* n = es.TargetAs<int>())
        type = static_cast<RedDotType>(*n);
    else
        return;
    if (type == redTp) UpdateRedDot(redTp);
}

bool RedDotComponent::IsOn(RedDotType type) const {
    const auto& store = DataManager::Instance();
    const auto& user = UserModel::Ins();
    switch (type) {
        case RedDotType::sign: return user.HasSignRed();
        case RedDotType::skin:
            // Each mark list counts only if its flag is set, so with both flags false the dot
            // stays off.
            return (isAnimal && !store.GetData(LocalKey::NewAnimal, std::vector<int>{}).empty()) ||
                   (isTrailing && !store.GetData(LocalKey::NewTrailing, std::vector<int>{}).empty());
        case RedDotType::clothes: {
            if (user.HasPartColletRed(1)) return true;
            const auto marks = store.GetData(LocalKey::NewClothes, std::vector<int>{});
            // A mark on a piece the player does not own does not light the dot.
            if (std::any_of(marks.begin(), marks.end(), [&](int id) { return user.getItem(id) > 0; })) return true;
            return store.HasNewClothesSuit();
        }
        // A missing NewDayTask reads as 0, so the dot is on until a nonzero value is stored.
        case RedDotType::dayTask: return store.GetData(LocalKey::NewDayTask, 0) == 0 || user.HasDayTaskRed();
        default: return false;
    }
}

void RedDotComponent::UpdateRedDot(RedDotType type) { gameObject()->SetActive(IsOn(type)); }

VANDRA_REGISTER_COMPONENT(RedDotComponent, "RedDotComponent")

}  // namespace game
