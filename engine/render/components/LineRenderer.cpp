/*
 * Stores a line's points, converts them to world space on request, and loads the line's look from
 * component data. Index access is bounds-checked, so a bad index changes nothing on writing and
 * reads as the origin.
 */
#include "engine/render/components/LineRenderer.h"

#include <algorithm>

#include "engine/core/FieldReader.h"

namespace engine {

// A negative count is clamped to zero and empties the line; shrinking drops points from the end.
void LineRenderer::setPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n)), Vec3(0.f)); }

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.f);
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    // World points are returned as a copy; local ones go through the object's transform as it is
    // at this call.
    if (useWorldSpace_) return positions_;
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::ReadFields(const FieldReader& f) {
    if (f.Has("positions") && f.json().at("positions").is_array()) {
        // A given array replaces the old points entirely, and an empty one clears the line.
        // Without an array the points stay.
        positions_.clear();
        for (const auto& p : f.json().at("positions")) positions_.push_back(JsonToVec3(p, Vec3(0.f)));
    }
    // The shared width goes first so that startWidth and endWidth can override it: width 0.3 with
    // endWidth 0.1 tapers from 0.3 to 0.1. Colours follow the same order below.
    if (f.Has("width")) setWidth(f.Get<float>("width", startWidth_));
    startWidth_ = f.Get<float>("startWidth", startWidth_);
    endWidth_ = f.Get<float>("endWidth", endWidth_);
    if (f.Has("color")) setColor(f.GetColor("color", startColor_));
    startColor_ = f.GetColor("startColor", startColor_);
    endColor_ = f.GetColor("endColor", endColor_);
    useWorldSpace_ = f.Get<bool>("useWorldSpace", useWorldSpace_);
    std::string a = f.Get<std::string>("alignment", "");
    if (a == "View") alignment_ = LineAlignment::View;
    // Both names select the same alignment; other text leaves it unchanged.
    if (a == "TransformZ" || a == "Local") alignment_ = LineAlignment::TransformZ;
}

void LineRenderer::DumpFields(Json& out) const {
    out["positionCount"] = positionCount();
    out["useWorldSpace"] = useWorldSpace_;
}

}  // namespace engine
