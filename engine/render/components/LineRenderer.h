#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// How a line's ribbon is turned: towards the camera, or flat in the plane of the object's local z axis.
enum class LineAlignment { View, TransformZ };

// A polyline drawn as a ribbon of the given width (world units), its colour running from start to end.
// Positions are world points, or the object's local points when useWorldSpace is off.
class LineRenderer : public Component {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps existing points and adds points at the origin.
    void setPositionCount(int n);
    void SetPosition(int index, const Vec3& p);
    // The origin for an index out of range.
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions_ = points; }
    const std::vector<Vec3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    void setEndWidth(float w) { endWidth_ = w; }
    void setWidth(float w) { startWidth_ = endWidth_ = w; }
    Vec4 startColor() const { return startColor_; }
    Vec4 endColor() const { return endColor_; }
    void setStartColor(const Vec4& c) { startColor_ = c; }
    void setEndColor(const Vec4& c) { endColor_ = c; }
    void setColor(const Vec4& c) { startColor_ = endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    LineAlignment alignment() const { return alignment_; }
    void setAlignment(LineAlignment a) { alignment_ = a; }

    // The points in world space.
    std::vector<Vec3> WorldPositions() const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    std::vector<Vec3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Vec4 startColor_{1.f};
    Vec4 endColor_{1.f};
    bool useWorldSpace_ = true;
    LineAlignment alignment_ = LineAlignment::View;
};

}  // namespace engine
