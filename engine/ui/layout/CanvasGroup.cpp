/*
 * Stores a group's fade and input switches, and decides whether an object's widgets may be used by
 * checking the groups from that object upwards.
 */
#include "engine/ui/layout/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine::ui {

// NaN is handled first because std::clamp would pass it through.
void CanvasGroup::setAlpha(float a) { alpha_ = std::isnan(a) ? 0.f : std::clamp(a, 0.f, 1.f); }

bool CanvasGroup::AllowsInteraction(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parentObject()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable_) return false;
            // Only noted here, so the remaining groups on this object can still forbid interaction
            // before the climb ends. Disabled groups neither forbid nor stop it.
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

void CanvasGroup::ReadFields(const FieldReader& f) {
    setAlpha(f.Get<float>("alpha", alpha_));
    interactable_ = f.Get<bool>("interactable", interactable_);
    blocksRaycasts_ = f.Get<bool>("blocksRaycasts", blocksRaycasts_);
    ignoreParentGroups_ = f.Get<bool>("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::DumpFields(Json& out) const {
    out["alpha"] = alpha_;
    out["interactable"] = interactable_;
    out["blocksRaycasts"] = blocksRaycasts_;
}

}  // namespace engine::ui
