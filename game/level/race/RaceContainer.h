#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/level/race/RacePoint.h"
#include "game/level/race/TargetPathRunner.h"

namespace game {

// The race track around the board: four edge colliders (its children) that leaving pieces run into, a
// closed loop of points with one exit, and leave points that lead off the scene.
//
// Template fields: "EdgeObj1" .. "EdgeObj4" (paths of the edge objects; 1 and 3 run along x at a fixed z,
// 2 and 4 along z at a fixed x) and "pathCon" (path of the parent of the track points).
class RaceContainer : public engine::Component {
public:
    engine::Ref<engine::GameObject> EdgeObj1;
    engine::Ref<engine::GameObject> EdgeObj2;
    engine::Ref<engine::GameObject> EdgeObj3;
    engine::Ref<engine::GameObject> EdgeObj4;
    engine::Ref<engine::GameObject> pathCon;
    // Active track points under pathCon in hierarchy order; filled when the component comes to life.
    std::vector<engine::Ref<RacePoint>> racePoints;

    // The path of a piece whose probe hit an edge: from the hit, the shorter way round the loop to the exit,
    // then out along the leave points. The piece jumps to the start point at once.
    std::unique_ptr<TargetPathRunner> StartRacing(engine::GameObject* Target, const engine::RaycastHit& hit);
    // The path StartRacing would build (points read as world positions now).
    std::vector<engine::Vec3> BuildPath(const engine::RaycastHit& hit) const;
    static float GetPathLen(const std::vector<engine::Vec3>& path);

    // Gathers racePoints again (a track built in code after waking).
    void CollectPoints();

    // Ground distance from the world origin of the farthest corner of the edge colliders; 0 without edges.
    float FarthestCorner() const;
    // Sizes the track on the ground for the board about to be played (TrackFit), from its own size.
    void FitToBoard(bool turnedBoard);
    // The ground scale FitToBoard last gave the track (1 until then).
    float GroundFit() const { return groundFit_; }

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;

private:
    float groundFit_ = 1.f;
};

}  // namespace game
