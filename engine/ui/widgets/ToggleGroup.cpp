/*
 * Keeps a list of toggles and switches off the others when one reports that it came on. Toggles
 * add and remove themselves, through setGroup and on being destroyed, and emptied refs are dropped
 * along the way.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Loops over a copy, since Set runs listeners that may add or remove toggles. Turning a toggle
    // off doesn't call back here, so there is no recursion.
    auto toggles = toggles_;
    for (auto& r : toggles)
        if (Toggle* t = r.get(); t && t != on && t->isOn()) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

// Pays no heed to allowSwitchOff_; only toggles that were on send an event.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    auto toggles = toggles_;
    for (auto& r : toggles)
        if (r) r->Set(false, sendCallback);
}

void ToggleGroup::ReadFields(const FieldReader& f) { allowSwitchOff_ = f.Get<bool>("allowSwitchOff", allowSwitchOff_); }

}  // namespace engine::ui
