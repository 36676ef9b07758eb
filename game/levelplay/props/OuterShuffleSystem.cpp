/*
 * Picks geese greedily from a snapshot: position, distance from the origin and turn safety are
 * taken once per goose, and all choosing then works on indexes into that snapshot. IsSafeToTurn
 * supplies the safety flag by briefly rotating the real transform, while ExecuteShuffle only
 * returns pointers and leaves the turning to its caller. The result can be shorter than asked for,
 * or empty, so a caller must not count on targetCount entries.
 */
#include "game/levelplay/props/OuterShuffleSystem.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "game/level/movable/MovableBase.h"

namespace game {

bool OuterShuffleSystem::IsSafeToTurn(MovableBase* goose) {
    if (!goose) return false;
    engine::Transform& t = goose->transform();
    const engine::Quat saved = t.rotation();
    bool safe = false;
    // The probe runs on the live transform, so an exception must not leave before the rotation is
    // put back; a goose whose probe throws counts as unsafe.
    try {
        // Multiplying on the left applies the half turn after the saved rotation, about the fixed
        // Y axis: a heading of (1, 0, 0) becomes (-1, 0, 0).
        t.setRotation(glm::angleAxis(glm::radians(180.f), engine::Vec3(0.f, 1.f, 0.f)) * saved);
        safe = !goose->HasObstacles(SafeDistance);
    } catch (const std::exception&) {
        safe = false;
    }
    t.setRotation(saved);
    return safe;
}

std::vector<MovableBase*> OuterShuffleSystem::ExecuteShuffle(const std::vector<MovableBase*>& list,
                                                             int32_t targetCount) const {
    std::vector<MovableBase*> result;
    if (list.empty() || targetCount <= 0) return result;

    struct Entry {
        MovableBase* goose;
        engine::Vec3 pos;
        float dist;
        bool safe;
    };
    std::vector<Entry> geese;
    for (MovableBase* g : list)
        if (g) geese.push_back({g, g->transform().position(), 0.f, false});
    // Judged before any goose of this shuffle turns.
    for (Entry& e : geese) {
        // Outermost means farthest from the coordinate origin, height included, not from the
        // middle of the flock.
        e.dist = glm::length(e.pos);
        e.safe = IsSafeToTurn(e.goose);
    }

    std::vector<size_t> far(geese.size());
    for (size_t i = 0; i < far.size(); ++i) far[i] = i;
    // The stable sort keeps list order among equal distances, so the same board gives the same
    // choice.
    std::stable_sort(far.begin(), far.end(), [&](size_t a, size_t b) { return geese[a].dist > geese[b].dist; });

    size_t first = geese.size();
    for (size_t i : far)
        if (geese[i].safe) {
            first = i;
            break;
        }
    if (first == geese.size()) {
        engine::Log::Warning("OuterShuffleSystem: No safe movables found for first selection");
        return result;
    }
    // Asking for 8 from a list of 5 gives a target of 5.
    const int32_t target = std::min<int32_t>(targetCount, static_cast<int32_t>(list.size()));
    std::vector<bool> picked(geese.size(), false);
    picked[first] = true;
    result.push_back(geese[first].goose);

    std::vector<std::pair<size_t, float>> near;
    for (size_t i = 0; i < geese.size(); ++i) {
        if (i == first) continue;
        const float d = glm::distance(geese[i].pos, geese[first].pos);
        if (d <= NEARBY_THRESHOLD) near.emplace_back(i, d);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The first goose already fills one place: a target of 1 leaves no neighbour, 2 leaves one,
    // and 10 still stops at MaxNearby.
    const int32_t nearWanted = std::min(MaxNearby, target - 1);
    int32_t nearTaken = 0;
    for (const auto& [i, d] : near) {
        if (nearTaken >= nearWanted) break;
        // An unsafe neighbour is passed over without using up one of the nearby places.
        if (!geese[i].safe) continue;
        picked[i] = true;
        result.push_back(geese[i].goose);
        ++nearTaken;
    }

    for (size_t i : far) {
        if (static_cast<int32_t>(result.size()) >= target) break;
        if (picked[i] || !geese[i].safe) continue;
        picked[i] = true;
        result.push_back(geese[i].goose);
    }
    if (static_cast<int32_t>(result.size()) < target)
        engine::Log::Warning(engine::FormatText(
            "OuterShuffleSystem: Only found {0} safe movables out of {1} target. This may be due to collision "
            "constraints.",
            {std::to_string(result.size()), std::to_string(target)}));
    return result;
}

}  // namespace game
