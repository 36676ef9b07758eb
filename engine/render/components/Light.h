#pragma once
#include "engine/core/Component.h"

namespace engine {

enum class LightShadows { None, Hard };

// A directional light shining along its object's forward axis. With shadows on, every shadow-casting shape
// throws a darkened outline onto the ground plane (height shadowPlaneY).
class Light : public Component {
public:
    Vec4 color() const { return color_; }
    void setColor(const Vec4& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i; }
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows s) { shadows_ = s; }
    // 0 (no darkening) .. 1 (black).
    float shadowStrength() const { return shadowStrength_; }
    void setShadowStrength(float s) { shadowStrength_ = s; }
    float shadowPlaneY() const { return shadowPlaneY_; }
    void setShadowPlaneY(float y) { shadowPlaneY_ = y; }

    // Unit world direction the light travels.
    Vec3 direction() const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

private:
    Vec4 color_{1.f};
    float intensity_ = 1.f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 0.35f;
    float shadowPlaneY_ = 0.f;
};

const char* ToString(LightShadows s);

}  // namespace engine
