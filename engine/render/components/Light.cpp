/*
 * Loads and dumps a directional light's settings and derives its direction from the object's
 * transform on each call, so turning the object turns the light.
 */
#include "engine/render/components/Light.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldReader.h"

namespace engine {

const char* ToString(LightShadows s) { return s == LightShadows::Hard ? "Hard" : "None"; }

Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::ReadFields(const FieldReader& f) {
    color_ = f.GetColor("color", color_);
    intensity_ = f.Get<float>("intensity", intensity_);
    std::string s = f.Get<std::string>("shadows", "");
    if (s == "None") shadows_ = LightShadows::None;
    // Soft shadows are accepted but become hard ones. A missing or unknown name matches neither
    // test and keeps the current setting.
    if (s == "Hard" || s == "Soft") shadows_ = LightShadows::Hard;
    shadowStrength_ = f.Get<float>("shadowStrength", shadowStrength_);
    shadowPlaneY_ = f.Get<float>("shadowPlaneY", shadowPlaneY_);
}

void Light::DumpFields(Json& out) const {
    out["intensity"] = intensity_;
    out["shadows"] = ToString(shadows_);
}

}  // namespace engine
