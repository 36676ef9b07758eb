#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/components/LineRenderer.h"

namespace game {

// Draws one smooth Bezier curve through its children's positions with a line renderer, every frame:
// samplesCount points per child, the children as control points in child order.
class CarCreateAgent : public engine::Component {
public:
    std::string type;
    std::vector<engine::Vec3> sameles;
    int32_t pointCount = 0;
    int32_t samplesCount = 20;

    // Draws once; a line renderer it has to add gets local alignment.
    void DrawLine();
    // The curve point at progress (0..1) for the control points; a missing list logs and gives the origin.
    static engine::Vec3 PathAlgorithmFunction(float progress, const std::vector<engine::Vec3>* samples);
    // One weighted term of the curve: C(n-1, index) t^index (1-t)^(n-1-index) sample[index].
    static engine::Vec3 ItemPosition(float progress, const std::vector<engine::Vec3>& sample, int32_t index);
    // Binomial coefficient; 0 outside 0..max, and capped at the 32-bit maximum where it would not fit.
    static int32_t Combination(int32_t max, int32_t index);
    // (1 - progress)^(max - index) * progress^index.
    static float Progress(float progress, int32_t max, int32_t index);

    engine::LineRenderer* lineRenderer() const { return lineRenderer_.get(); }

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Draw();

    engine::Ref<engine::LineRenderer> lineRenderer_;
};

}  // namespace game
