/*
 * Draws a Bezier curve each frame, using the positions of this object's children, in order, as
 * control points. Draw collects them into sameles, PathAlgorithmFunction sums their weighted
 * positions for each line point, and ItemPosition gets each weight with the help of Combination.
 */
#include "game/foundation/scene/CarCreateAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace game {

using engine::Vec3;

void CarCreateAgent::ReadFields(const engine::FieldReader& f) {
    type = f.Get<std::string>("type", type);
    samplesCount = f.Get<int32_t>("samplesCount", samplesCount);
}

void CarCreateAgent::Start() {
    lineRenderer_ = GetComponent<engine::LineRenderer>();
    if (!lineRenderer_) lineRenderer_ = gameObject()->AddComponent<engine::LineRenderer>();
}

void CarCreateAgent::Update() { Draw(); }

void CarCreateAgent::DrawLine() {
    // May be called before Start, so it finds or adds the renderer itself; the alignment is set
    // only on one added here.
    if (!lineRenderer_) lineRenderer_ = GetComponent<engine::LineRenderer>();
    if (!lineRenderer_) {
        auto* added = gameObject()->AddComponent<engine::LineRenderer>();
        added->setAlignment(engine::LineAlignment::TransformZ);
        lineRenderer_ = added;
    }
    Draw();
}

void CarCreateAgent::Draw() {
    engine::LineRenderer* line = lineRenderer_.get();
    const auto& children = transform().children();
    pointCount = static_cast<int32_t>(children.size());
    sameles.clear();
    for (auto* child : children) sameles.push_back(child->position());
    // pointCount and sameles are already refreshed at this point, even when nothing gets drawn.
    if (pointCount == 0 || !line || samplesCount <= 0) return;

    const int32_t total = pointCount * samplesCount;
    line->setPositionCount(total);
    // Counts from 1, so with 4 children and samplesCount 10 progress runs from 1/40 to 1: the line
    // ends on the last child but starts slightly past the first.
    for (int32_t k = 1; k <= total; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(total);
        line->SetPosition(k - 1, PathAlgorithmFunction(t, &sameles));
    }
}

Vec3 CarCreateAgent::PathAlgorithmFunction(float progress, const std::vector<Vec3>* samples) {
    if (!samples) {
        engine::Log::Error("path sample is null!");
        return Vec3(0.f);
    }
    Vec3 sum(0.f);
    for (int32_t i = 0; i < static_cast<int32_t>(samples->size()); ++i) sum += ItemPosition(progress, *samples, i);
    return sum;
}

Vec3 CarCreateAgent::ItemPosition(float progress, const std::vector<Vec3>& sample, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(sample.size())) return Vec3(0.f);
    const int32_t degree = static_cast<int32_t>(sample.size()) - 1;
    // For 3 points at progress 0.5 the weights are 0.25, 0.5 and 0.25; the middle one is 2 * 0.5 *
    // 0.5. They add up to 1, which keeps the curve among its control points.
    const float weight = static_cast<float>(Combination(degree, index)) *
                         std::pow(progress, static_cast<float>(index)) *
                         std::pow(1.f - progress, static_cast<float>(degree - index));
    return sample[static_cast<size_t>(index)] * weight;
}

int32_t CarCreateAgent::Combination(int32_t max, int32_t index) {
    if (index < 0 || index > max) return 0;
    // C(n, k) = n * C(n-1, k-1) / k, unrolled from C(n-k, 0) = 1; each step is exact. Wide arithmetic
    // and a cap keep large counts from overflowing.
    constexpr int64_t cap = std::numeric_limits<int32_t>::max();
    int64_t c = 1;
    for (int32_t i = 1; i <= index; ++i) {
        // Multiplying before dividing keeps it whole: C(4, 2) goes 1 * 3 / 1 = 3, then 3 * 4 / 2 =
        // 6.
        c = c * (max - index + i) / i;
        // The value never shrinks from step to step, so once past the cap the final result would
        // be too.
        if (c > cap) return static_cast<int32_t>(cap);
    }
    return static_cast<int32_t>(c);
}

float CarCreateAgent::Progress(float progress, int32_t max, int32_t index) {
    return std::pow(1.f - progress, static_cast<float>(max - index)) * std::pow(progress, static_cast<float>(index));
}

}  // namespace game

using game::CarCreateAgent;
VANDRA_REGISTER_COMPONENT(CarCreateAgent, "CarCreateAgent")
