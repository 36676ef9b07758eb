/*
 * Plans which geese turn about and which fruit is then cleared, without touching any piece.
 * GetShuffleData records each usable goose's cell and facing in InfoDict, and IsSafeRotate
 * overwrites an entry when it accepts a turn. Later checks therefore see the board as it will be,
 * while the pieces themselves still show the old facing. Both views are needed: the old one finds
 * the fruit a goose was facing, the planned one tells whether another goose still faces it.
 */
#include "game/fruit/props/EatFreshShuffleSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "game/foundation/config/ConfigManager.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/logic/EatModeHelper.h"
#include "game/fruit/board/EatAnimalBase.h"
#include "game/fruit/board/EatFruitObj.h"

namespace game {

namespace {

const EatGridMgr& Grid() { return EatGamepLogic::Instance().eatGrid; }

}  // namespace

EatAnimalFaceType EatFreshShuffleSystem::GetRotateFace(EatAnimalFaceType face) {
    return EatModeHelper::Reverse(face);
}

float EatFreshShuffleSystem::GetDistance(const EatAnimalBase* animal) {
    return glm::length(animal->transform().position());
}

std::vector<EatAnimalBase*> EatFreshShuffleSystem::SortByDistance(
    const std::vector<EatAnimalBase*>& animals) const {
    std::vector<EatAnimalBase*> kept;
    // IsGround and AdditonCanClick both have to hold; a goose dropped here is neither turned nor
    // counted as facing any fruit later.
    for (EatAnimalBase* g : animals)
        if (g && g->IsGround() && g->AdditonCanClick()) kept.push_back(g);
    std::vector<std::pair<float, EatAnimalBase*>> keyed;
    for (EatAnimalBase* g : kept) keyed.emplace_back(GetDistance(g), g);
    // Compares distance alone, so geese equally far away keep their list order and the result does
    // not depend on pointer values.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<EatAnimalBase*> out;
    for (const auto& [d, g] : keyed) out.push_back(g);
    return out;
}

std::pair<std::vector<EatAnimalBase*>, std::vector<EatFruitObj*>> EatFreshShuffleSystem::GetShuffleData(
    const std::vector<EatAnimalBase*>& animals, const std::vector<EatFruitObj*>& fuits) {
    fruitDict.clear();
    InfoDict.clear();
    // Keyed by cell; if two fruits report the same cell, the first one stays.
    for (EatFruitObj* f : fuits)
        if (f && f->IsGround()) fruitDict.emplace(f->ObjIndex(), f);
    order_ = SortByDistance(animals);
    // With no usable goose nothing is cleared either, although no fruit is faced.
    if (order_.empty()) return {};
    for (EatAnimalBase* g : order_) InfoDict[g] = {g->PrevPosIndex, g->faceType};

    std::vector<EatAnimalBase*> candidates;
    for (EatAnimalBase* g : order_) {
        const auto hit = g->GetRayCastResult(EatAnimalBase::FarRay);
        // Only a goose whose ray meets a board piece is blocked and worth turning; one with a free
        // way is left alone.
        if (hit && hit->gameObject && hit->gameObject->GetComponent<EatObjectBase>()) candidates.push_back(g);
    }
    auto pub = ConfigManager::Ins().publicData();
    const size_t n = static_cast<size_t>(std::max(1, pub ? pub->fruitRefreshNum : 1));
    std::vector<EatAnimalBase*> chosen;
    for (EatAnimalBase* g : candidates) {
        if (chosen.size() >= n) break;
        // The order matters: each accepted turn is written to InfoDict at once, so the next
        // candidate is tested against geese already planned to turn.
        if (IsSafeRotate(g)) chosen.push_back(g);
    }

    std::vector<EatFruitObj*> faced;
    // Reads the facing from before the turn, as no goose has moved yet. Two chosen geese may face
    // the same fruit, and the search keeps it from being listed, and later cleared, twice.
    for (EatAnimalBase* g : chosen)
        for (EatFruitObj* f : GetAnimalFaceSameColorFruits(g))
            if (std::find(faced.begin(), faced.end(), f) == faced.end()) faced.push_back(f);
    std::vector<EatFruitObj*> clear;
    for (EatFruitObj* f : faced) {
        bool watched = false;
        // Uses the planned facings of all usable geese, not just the chosen ones. A fruit stays if
        // one goose of its colour will have it on its line, even with other pieces between.
        for (EatAnimalBase* g : order_) {
            const AnimalInfo& info = InfoDict[g];
            if (g->ObjColor() == f->ObjColor() && IsCrossFruit(info.index, info.faceType, f)) {
                watched = true;
                break;
            }
        }
        if (!watched) clear.push_back(f);
    }
    return {chosen, clear};
}

// Example on 30 columns: a goose at 64, cell (4, 2), facing up would face down from cell (4, 1),
// index 34. Another goose at index 4, cell (4, 0), facing up would then meet it head-on, so the
// turn is refused.
bool EatFreshShuffleSystem::IsSafeRotate(EatAnimalBase* animal) {
    auto found = InfoDict.find(animal);
    if (found == InfoDict.end()) return false;
    const AnimalInfo info = found->second;
    const EatAnimalFaceType rev = GetRotateFace(info.faceType);
    const auto [dx, dy] = EatModeHelper::GetFaceVector(rev);
    const auto [x, y] = Grid().GetXy(info.index);
    // A goose on the outer line facing inwards has no cell behind it: it is never turned.
    if (!Grid().IsValidCell(x + dx, y + dy)) return false;
    const int32_t cell = Grid().GetIndex(x + dx, y + dy);
    for (EatAnimalBase* other : order_) {
        if (other == animal) continue;
        const AnimalInfo& o = InfoDict[other];
        if (IsOppositePlaceIndex(rev, cell, o.faceType, o.index)) return false;
    }
    // Written only on success; a refused goose keeps its present cell and facing in the plan.
    found->second = {cell, rev};
    return true;
}

// Head-on means same line, opposite facings and the other goose strictly ahead, at whatever
// distance. Geese back to back on one line do not count.
bool EatFreshShuffleSystem::IsOppositePlaceIndex(EatAnimalFaceType myFace, int32_t myIndex,
                                                 EatAnimalFaceType otherFace, int32_t otherIndex) {
    const auto [mx, my] = Grid().GetXy(myIndex);
    const auto [ox, oy] = Grid().GetXy(otherIndex);
    switch (myFace) {
        case EatAnimalFaceType::up:
            return otherFace == EatAnimalFaceType::down && ox == mx && oy > my;
        case EatAnimalFaceType::down:
            return otherFace == EatAnimalFaceType::up && ox == mx && oy < my;
        case EatAnimalFaceType::left:
            return otherFace == EatAnimalFaceType::right && oy == my && ox < mx;
        case EatAnimalFaceType::right:
            return otherFace == EatAnimalFaceType::left && oy == my && ox > mx;
    }
    return false;
}

// Pure line test: the fruit must be strictly ahead, and neither its colour nor anything in between
// is looked at.
bool EatFreshShuffleSystem::IsCrossFruit(int32_t index, EatAnimalFaceType faceType,
                                         const EatFruitObj* fruit) {
    const auto [x, y] = Grid().GetXy(index);
    const auto [fx, fy] = Grid().GetXy(fruit->ObjIndex());
    switch (faceType) {
        case EatAnimalFaceType::up:
            return fx == x && fy > y;
        case EatAnimalFaceType::down:
            return fx == x && fy < y;
        case EatAnimalFaceType::left:
            return fy == y && fx < x;
        case EatAnimalFaceType::right:
            return fy == y && fx > x;
    }
    return false;
}

// Starts from the goose's actual position, not its InfoDict entry, and walks to the board edge, so
// the nearest fruit comes first. The zero step must return early, or the walk would never leave
// its first cell.
std::vector<EatFruitObj*> EatFreshShuffleSystem::GetAnimalFaceSameColorFruits(EatAnimalBase* animal) const {
    std::vector<EatFruitObj*> out;
    if (fruitDict.empty()) return out;
    const auto [x0, y0] = Grid().GetXy(Grid().CellPositionToIndex(animal->transform().localPosition()));
    const auto [dx, dy] = EatModeHelper::GetFaceVector(animal->faceType);
    if (dx == 0 && dy == 0) return out;
    for (int32_t x = x0 + dx, y = y0 + dy; Grid().IsValidCell(x, y); x += dx, y += dy)
        if (auto it = fruitDict.find(Grid().GetIndex(x, y));
            it != fruitDict.end() && it->second->ObjColor() == animal->ObjColor())
            out.push_back(it->second);
    return out;
}

}  // namespace game
