/*
 * Turns the hit of a piece on a track edge into the line it runs to leave the scene. Waking
 * gathers the track points in hierarchy order; BuildPath later reads their world positions, finds
 * the loop segment beside the hit and walks both ways round to the exit. StartRacing hands the
 * shorter walk to a runner, which keeps those positions, so a FitToBoard made afterwards does not
 * move a path already running.
 */
#include "game/level/race/RaceContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/race/TrackFit.h"

namespace game {

VANDRA_REGISTER_COMPONENT(RaceContainer, "RaceContainer")

namespace {

std::string PointText(const engine::Vec3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buf;
}

}  // namespace

void RaceContainer::ReadFields(const engine::FieldReader& f) {
    if (f.Has("EdgeObj1")) EdgeObj1 = f.Object("EdgeObj1");
    if (f.Has("EdgeObj2")) EdgeObj2 = f.Object("EdgeObj2");
    if (f.Has("EdgeObj3")) EdgeObj3 = f.Object("EdgeObj3");
    if (f.Has("EdgeObj4")) EdgeObj4 = f.Object("EdgeObj4");
    if (f.Has("pathCon")) pathCon = f.Object("pathCon");
}

void RaceContainer::Awake() { CollectPoints(); }

void RaceContainer::CollectPoints() {
    // Emptied first, so gathering again does not list a point twice; without pathCon the list
    // stays empty.
    racePoints.clear();
    if (auto* con = pathCon.get())
        for (RacePoint* p : con->GetComponentsInChildren<RacePoint>()) racePoints.emplace_back(p);
}

float RaceContainer::FarthestCorner() const {
    float farthest = 0.f;
    for (const auto* edge : {&EdgeObj1, &EdgeObj2, &EdgeObj3, &EdgeObj4}) {
        engine::GameObject* obj = edge->get();
        if (!obj) continue;
        for (engine::Collider* col : obj->GetComponents<engine::Collider>()) {
            const engine::Bounds b = col->bounds();
            // Distance of the centre plus the half size on each axis gives the outermost corner
            // whichever side of the origin the edge is on: centre (-10, 0) with extents (1, 8)
            // gives (11, 8), about 13.6 away.
            const float x = std::abs(b.center.x) + b.extents.x, z = std::abs(b.center.z) + b.extents.z;
            farthest = std::max(farthest, std::sqrt(x * x + z * z));
        }
    }
    return farthest;
}

void RaceContainer::FitToBoard(bool turnedBoard) {
    // Measured at the present fit and taken back to the track's own size, so fitting again never compounds.
    const float own = FarthestCorner() / groundFit_;
    const float fit = TrackFit::GroundScale(own, turnedBoard);
    engine::Transform& t = transform();
    const engine::Vec3 s = t.localScale();
    // Dividing by the old fit before applying the new one keeps the scale the track came with;
    // height is left alone. The divisor cannot be zero, as GroundScale returns 1 or a positive
    // ratio.
    t.setLocalScale({s.x / groundFit_ * fit, s.y, s.z / groundFit_ * fit});
    groundFit_ = fit;
}

float RaceContainer::GetPathLen(const std::vector<engine::Vec3>& path) {
    float len = 0.f;
    // Starts at the second point, so an empty path or a single point has length 0.
    for (size_t i = 1; i < path.size(); ++i) len += glm::distance(path[i - 1], path[i]);
    return len;
}

std::vector<engine::Vec3> RaceContainer::BuildPath(const engine::RaycastHit& hit) const {
    std::vector<engine::Vec3> loop;
    std::vector<engine::Vec3> leave;
    int exitIdx = -1;
    for (const auto& ref : racePoints) {
        RacePoint* p = ref.get();
        if (!p) continue;
        const engine::Vec3 pos = p->transform().position();
        if (p->IsLoopPoint()) {
            // An index into loop, not into racePoints, because leave points and dead references
            // are not counted. Only the first exit is used.
            if (exitIdx < 0 && p->pointType == RacePointType::exit) exitIdx = static_cast<int>(loop.size());
            loop.push_back(pos);
        } else {
            leave.push_back(pos);
        }
    }

    // Start point: on the edge's middle line, across from where the probe met it.
    const bool alongX = hit.gameObject && (hit.gameObject == EdgeObj1.get() || hit.gameObject == EdgeObj3.get());
    const engine::Vec3 edgePos = hit.gameObject ? hit.gameObject->transform().position() : hit.point;
    const engine::Vec3 start = alongX ? engine::Vec3(hit.point.x, 0.5f, edgePos.z)
                                      : engine::Vec3(edgePos.x, 0.5f, hit.point.z);

    const int n = static_cast<int>(loop.size());
    // Used when no segment matches below: the walks then begin at points 0 and 1. With an empty
    // loop nothing is indexed, since there is no exit either.
    int behind = 0;
    int ahead = n > 1 ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const engine::Vec3& p = loop[static_cast<size_t>(i)];
        const engine::Vec3& q = loop[static_cast<size_t>((i + 1) % n)];
        // The product is zero or negative when start lies between the two points: start 3 between
        // -5 and 5 gives 8 * -2 = -16. The far side of the loop spans the same coordinate, so the
        // distance test is needed to keep only the segment near the hit edge.
        const bool between = alongX ? (start.x - p.x) * (start.x - q.x) <= 0.f
                                    : (start.z - p.z) * (start.z - q.z) <= 0.f;
        const float closest = alongX ? std::min(std::abs(start.z - p.z), std::abs(start.z - q.z))
                                  : std::min(std::abs(start.x - p.x), std::abs(start.x - q.x));
        if (between && closest < 5.f) {
            behind = i;
            ahead = (i + 1) % n;
            break;
        }
    }
    engine::Log::Info("startPoint == " + PointText(start) + " foundIdx1 == " + std::to_string(behind) +
                      " foundIdx2 == " + std::to_string(ahead));

    std::vector<engine::Vec3> path{start};
    if (exitIdx < 0) {
        // Without an exit the walk round the loop would never end; the piece leaves straight away.
        engine::Log::Error("RaceContainer: the track has no exit point");
    } else {
        std::vector<engine::Vec3> forward{start};
        // With 8 loop points, exit 6, behind 2 and ahead 3, forward visits 3, 4, 5, 6 and backward
        // 2, 1, 0, 7, 6. The exit is added after each walk, so it is present even when the walk
        // begins on it.
        for (int i = ahead; i != exitIdx; i = (i + 1) % n) forward.push_back(loop[static_cast<size_t>(i)]);
        forward.push_back(loop[static_cast<size_t>(exitIdx)]);
        std::vector<engine::Vec3> backward{start};
        // Adding n before the remainder keeps the index from going negative when stepping back
        // from 0.
        for (int i = behind; i != exitIdx; i = (i - 1 + n) % n) backward.push_back(loop[static_cast<size_t>(i)]);
        backward.push_back(loop[static_cast<size_t>(exitIdx)]);
        // Both lengths are measured before either list is moved from; equal lengths go backward.
        path = GetPathLen(forward) < GetPathLen(backward) ? std::move(forward) : std::move(backward);
    }
    path.insert(path.end(), leave.begin(), leave.end());
    return path;
}

std::unique_ptr<TargetPathRunner> RaceContainer::StartRacing(engine::GameObject* Target,
                                                             const engine::RaycastHit& hit) {
    return std::make_unique<TargetPathRunner>(Target, BuildPath(hit));
}

}  // namespace game
