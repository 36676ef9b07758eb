/*
 * Turns configuration rows into a playable start state and rejects a layout at its first bad
 * entry. Each piece gets its cell, kind, facing and counters, then the clouds are checked, and
 * last the farmers' patrol zones are derived from the finished piece list. All of it is built in a
 * local model that is moved to the caller at the end, so a failure leaves the caller's model
 * untouched.
 */
#include "tools/levelgen/model/LevelModel.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/config/ConfigManager.h"
#include "game/level/grid/GridData.h"

namespace levelgen {

using game::MovableType;

// The returned function asks the configuration at each call and captures nothing, so it may
// outlive the caller.
MechanismLookup LevelModel::ConfigKinds() {
    return [](int32_t typeID) -> std::optional<KindInfo> {
        auto row = game::ConfigManager::Ins().MovableTypeCfg(typeID);
        if (!row) return std::nullopt;
        return KindInfo{row->gooseType, row->typeValue};
    };
}

namespace {

// Takes digits alone, without sign or blanks. Four digits at most keep v at 9999 or below, so it
// can't overflow; "007" reads as 7, and cell is written only on success.
bool ParseIndex(const std::string& text, int32_t& cell) {
    if (text.empty() || text.size() > 4) return false;
    int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v >= game::GridData::ROW * game::GridData::COL) return false;
    cell = v;
    return true;
}

// fmod keeps the sign, so -90 stays -90 and then becomes 270, while 450 becomes 90. Mover::Forward
// compares with these exact quarter turns.
float NormalisedYaw(float yaw) {
    float y = std::fmod(yaw, 360.f);
    if (y < 0.f) y += 360.f;
    return y;
}

// The kind number comes from configuration and is cast unchecked, so the range test here also
// turns away numbers that ShapeBook has no slot for.
bool HasTemplate(MovableType kind) {
    switch (kind) {
        case MovableType::Cloud:
        case MovableType::Eggshell:
        case MovableType::Switch:
            return false;
        default:
            return static_cast<int>(kind) >= 0 && static_cast<int>(kind) <= 9;
    }
}

}  // namespace

bool LevelModel::FromLayout(const std::vector<game::MovableData>& movables,
                            const std::vector<game::CloudData>& clouds, const MechanismLookup& kinds,
                            const BoardFrame& frame, const ShapeBook& shapes, bool followMove,
                            LevelModel& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    LevelModel model;
    model.frame = frame;
    model.shapes = shapes;
    model.followMove = followMove;
    const auto& grid = game::GridData::Ins();
    for (size_t i = 0; i < movables.size(); ++i) {
        const game::MovableData& m = movables[i];
        const std::string where = "goose " + std::to_string(i) + " (index \"" + m.index + "\")";
        Mover p;
        // The id is also the position in start.pieces, which later code uses as an index, so an
        // entry is either added or fails the whole layout; it can't be skipped.
        p.id = static_cast<int>(i);
        p.index = m.index;
        p.typeID = m.typeID;
        int32_t cell = 0;
        if (!ParseIndex(m.index, cell)) return fail(where + ": no board cell");
        // Type 0 needs no lookup and keeps the default Normal kind with value 0.
        if (m.typeID != 0) {
            auto info = kinds(m.typeID);
            if (!info) return fail(where + ": unknown mechanism id " + std::to_string(m.typeID));
            p.kind = static_cast<MovableType>(info->gooseType);
            if (!HasTemplate(p.kind))
                return fail(where + ": mechanism " + std::to_string(m.typeID) + " is no goose kind");
            p.typeValue = info->typeValue;
        }
        const glm::vec2 c = grid.GetWorldPositionByIndex(cell);
        p.pos = c;
        p.yaw = NormalisedYaw(m.eulerAngles);
        p.aType = m.aType == 1 || m.aType == 2 ? m.aType : 0;
        p.coverVal = p.aType ? m.aVal : 0;
        // Both counters start equal; the rules recognise a bomb's first collision by the
        // difference of one between them.
        p.bombCount = p.bombTotal = p.kind == MovableType::Bomb ? p.typeValue : 0;
        p.reboundStart = p.pos;
        // A farmer is not listed, so winning doesn't wait for it, and it stands on its first
        // patrol point instead of its cell.
        if (p.kind == MovableType::Farmer) {
            p.listed = false;
            if (m.paths.empty()) return fail(where + ": a farmer without patrol points");
            for (const auto& q : m.paths) p.farmerPath.emplace_back(q.x, q.z);
            p.pos = p.farmerPath.front();
        }
        model.start.pieces.push_back(std::move(p));
    }
    for (const auto& c : clouds) {
        if (c.index < 0 || c.index >= game::GridData::ROW * game::GridData::COL)
            return fail("cloud at no board cell " + std::to_string(c.index));
        model.start.clouds.push_back({c.index, c.count});
    }
    // Reads start.pieces, so it has to follow the loop that fills them.
    model.UpdateFarmerZones();
    out = std::move(model);
    return true;
}

void LevelModel::UpdateFarmerZones() {
    farmerZones.clear();
    for (const Mover& p : start.pieces) {
        if (p.kind != MovableType::Farmer || p.farmerPath.empty()) continue;
        // The longer side stands for both and the factor is just above the square root of two,
        // which gives the half diagonal: 0.9 by 0.9 yields about 0.64.
        const MoverShape& shape = shapes.Of(MovableType::Farmer);
        // The farmer turns toward its next point as it walks, so its box may stand at any angle.
        const float half = std::max(shape.size.x, shape.size.y) * 0.5f * 1.4143f;
        const auto& path = p.farmerPath;
        for (size_t i = 0; i < path.size(); ++i) {
            const glm::vec2 a = path[i];
            // The last point is paired with itself, so a farmer with a single patrol point still
            // gets a zone.
            const glm::vec2 b = i + 1 < path.size() ? path[i + 1] : path[i];
            farmerZones.push_back(
                {p.id, Box2{glm::min(a, b) - glm::vec2(half), glm::max(a, b) + glm::vec2(half)}});
        }
    }
}

}  // namespace levelgen
