/*
 * Dresses a skeleton by switching the attachments of its slots, with the number range of an id
 * deciding what it does. Awake indexes the slots by their three-digit key, so an id set before
 * Awake finds no slots to change. setClothesShow sends dances to PlayFigure and other ids through
 * SetSlot, and circles go on to an effect that loads in the background. A request counter, raised
 * by each circle request and each disable, lets a finished load see that it is out of date.
 */
#include "game/home/figure/ClothFigureShow.h"

#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Routines.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {
namespace {

// Both ends belong to each range. The effect circles lie inside the circle range, so 505 switches
// slots like any circle and also loads an effect.
constexpr int32_t kDanceMin = 600;
constexpr int32_t kDanceMax = 699;
constexpr int32_t kCircleMin = 500;
constexpr int32_t kCircleMax = 599;
constexpr int32_t kEffectCircleMin = 504;
constexpr int32_t kEffectCircleMax = 507;

}  // namespace

void ClothFigureShow::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("figureGraphic")) figureGraphic = o->GetComponent<engine::SkeletonAnimation>();
    if (auto* o = f.Object("quan1")) quan1 = o;
    if (auto* o = f.Object("quan2")) quan2 = o;
}

// "104_a" is read as 1, 10, 104. Characters after the third are not looked at, and key is left
// untouched when the result is false.
bool ClothFigureShow::SlotKey(const std::string& slotName, int32_t& key) {
    if (slotName.size() < 3) return false;
    int32_t v = 0;
    for (size_t i = 0; i < 3; ++i) {
        // std::isdigit is undefined for negative values, which a plain char can hold in non-ASCII
        // names.
        const unsigned char c = static_cast<unsigned char>(slotName[i]);
        if (!std::isdigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    key = v;
    return true;
}

void ClothFigureShow::Awake() {
    if (!figureGraphic) figureGraphic = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!figureGraphic) return;
    for (const auto& slot : figureGraphic->slots()) {
        int32_t key = 0;
        // Slots without a key stay out of both maps, so changing clothes never touches them.
        if (!SlotKey(slot.name, key)) continue;
        slotMap[key].push_back(slot.name);
        // Recorded now because hiding a slot later empties it, and this is the name SetSlot needs
        // to bring it back.
        AttachmentMap[slot.name] = slot.attachment;
    }
}

void ClothFigureShow::OnDisable() {
    // A circle still loading must not refill the emptied anchors.
    ++_circleRequest;
    ClearAnchors();
}

void ClothFigureShow::initClothes(const std::vector<int32_t>& ids) {
    // Order matters within a hundred: {101, 103} ends with 103 shown, as the second pass empties
    // the slots of 101.
    for (int32_t id : ids) setClothesShow(id);
}

// Defaults go in first and the given clothes overwrite them, so of two ids for one part the later
// wins. Part 1 lands at index 0 and part 6 at index 5; other parts are dropped, and a part nobody
// fills stays 0.
std::array<int32_t, 6> ClothFigureShow::OutfitOf(const std::vector<int32_t>& clothesIds) {
    std::array<int32_t, 6> outfit{};
    auto put = [&outfit](int32_t part, int32_t id) {
        if (part >= 1 && part <= static_cast<int32_t>(outfit.size()))
            outfit[static_cast<size_t>(part - 1)] = id;
    };
    for (const auto& [part, id] : ConfigManager::Ins().getDefaulClothes()) put(part, id);
    for (int32_t id : clothesIds)
        if (auto row = ConfigManager::Ins().getClothesCfgById(id)) put(row->part, id);
    return outfit;
}

void ClothFigureShow::wearClothes(const std::vector<int32_t>& clothesIds) {
    initClothes(OutfitOf(clothesIds));
}

void ClothFigureShow::setClothesShow(int32_t id) {
    if (id >= kDanceMin && id <= kDanceMax) {
        PlayFigure(GetAnimationName(id), true);
        return;
    }
    // For 203 the group is 2: slots keyed 200 to 299 are visited, those of 203 shown and the rest
    // emptied. An id without slots of its own therefore clears its whole group.
    const int32_t group = id / 100;
    for (const auto& [key, slots] : slotMap) {
        if (key / 100 != group) continue;
        for (const auto& slot : slots) SetSlot(slot, key == id);
    }
    if (id >= kCircleMin && id <= kCircleMax) SetExtraCircleShow(id);
}

void ClothFigureShow::SetSlot(const std::string& slot, bool show) {
    if (!figureGraphic) return;
    std::string attachment;
    if (show) {
        auto it = AttachmentMap.find(slot);
        if (it != AttachmentMap.end()) attachment = it->second;
    }
    figureGraphic->SetAttachment(slot, attachment);
}

void ClothFigureShow::ClearAnchors() {
    for (const auto& anchor : {quan1, quan2})
        if (anchor) GameHelper::DestroyAllChild(&anchor->transform());
}

void ClothFigureShow::SetExtraCircleShow(int32_t id) {
    // Raised before the range test, so changing from 505 to 501 also cancels a load of 505 still
    // under way.
    const uint64_t request = ++_circleRequest;
    if (id < kEffectCircleMin || id > kEffectCircleMax) {
        ClearAnchors();
        return;
    }
    const std::string path = kCircleTemplate + std::to_string(id) + ResourceManager::kTemplateExt;
    engine::Routines::Start(
        this, [self = engine::Ref<ClothFigureShow>(this), path, request]() -> engine::Routine {
            auto loading = ResourceManager::AsyncLoadRes<engine::Template>(path);
            auto loaded = co_await loading;
            std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
            // A failed load keeps the anchors; a later request or a disable makes this one stale.
            if (!tpl || !self || self->_circleRequest != request || !self->isActiveAndEnabled()) co_return;
            engine::GameObject* effect = engine::Instantiate(*tpl, self->gameObject(), true);
            // Cleared only once the new template is in hand, so the old circle stays in view
            // during the load.
            self->ClearAnchors();
            if (!effect) co_return;
            for (auto* anchor : {self->quan1.get(), self->quan2.get()}) {
                if (!anchor) continue;
                // Parts are matched by the name of the anchor object; an anchor without a match
                // stays empty.
                if (engine::Transform* part = effect->transform().Find(anchor->name()))
                    part->SetParent(&anchor->transform(), false);
            }
            // The matched parts have moved under the anchors by now, so only the leftover root and
            // its remaining children go.
            engine::DestroyImmediate(effect);
        });
}

void ClothFigureShow::PlayFigure(const std::string& animName, bool loop) {
    if (!figureGraphic || animName.empty()) return;
    figureGraphic->SetAnimation(0, animName, loop);
}

// Ids without a case, such as 600 or 606, fall back to "yaobaiwu".
std::string ClothFigureShow::GetAnimationName(int32_t id) {
    switch (id) {
        case 602:
            return "dundunwu";
        case 603:
            return "niupigu";
        case 604:
            return "tabu";
        case 605:
            return "zhanli";
        default:
            return "yaobaiwu";
    }
}

VANDRA_REGISTER_COMPONENT(ClothFigureShow, "ClothFigureShow")

}  // namespace game
