/*
 * Answers ray and bounds queries for a box that its object may turn and scale unevenly. Intersect
 * carries the ray into local space and clips it against three pairs of planes, while WorldBounds
 * adds up the reach of the box's half edges along the world axes. The geometry takes abs of size,
 * so a negative size acts like a positive one.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(BoxCollider, "BoxCollider")

void BoxCollider::ReadFields(const FieldReader& f) {
    center = f.GetVec3("center", center);
    size = f.GetVec3("size", size);
    // Has the grid file the box again with the new fields.
    ShapeChanged();
}

void BoxCollider::ObjectSphere(const Vec3& ownScale, Vec3& c, float& radius) const {
    c = ownScale * center;
    // Half the diagonal of the scaled box: size (2, 2, 2) at scale 1 gives sqrt(3), about 1.73.
    radius = glm::length(glm::abs(ownScale * size) * 0.5f);
}

bool BoxCollider::Intersect(const Mat4& world, const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // A box squashed flat by a zero scale has no inside to hit.
    if (!(std::abs(glm::determinant(glm::mat3(world))) > 1e-12f)) return false;
    Mat4 inv = glm::affineInverse(world);
    glm::mat3 inv3(inv);
    Vec3 lo = Vec3(inv * Vec4(ray.origin, 1.f));
    // Not normalised, so the ray parameter stays the world distance.
    Vec3 ld = inv3 * ray.direction;
    Vec3 h = glm::abs(size) * 0.5f;
    Vec3 bmin = center - h;
    Vec3 bmax = center + h;

    float tnear = -std::numeric_limits<float>::infinity();
    float tfar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float faceSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes: dividing would blow up, and the ray either stays
        // between them or misses the box.
        if (std::abs(ld[i]) < 1e-12f) {
            if (lo[i] < bmin[i] || lo[i] > bmax[i]) return false;
            continue;
        }
        float tMin = (bmin[i] - lo[i]) / ld[i];
        float tMax = (bmax[i] - lo[i]) / ld[i];
        float enter = ld[i] > 0.f ? tMin : tMax;
        float exit = ld[i] > 0.f ? tMax : tMin;
        // The box is entered at the last entry and left at the first exit. Entries at 2 and 3 with
        // exits at 5 and 4 give tnear 3 and tfar 4, a hit at 3.
        if (enter > tnear) {
            tnear = enter;
            axis = i;
            // A ray moving up the axis enters by the low face, whose normal points down it.
            faceSign = ld[i] > 0.f ? -1.f : 1.f;
        }
        tfar = std::min(tfar, exit);
    }
    // Behind the origin, missed, or the origin is inside.
    if (axis < 0 || tnear > tfar || tnear < 0.f || tnear > maxDistance) return false;

    Vec3 localNormal(0.f);
    localNormal[axis] = faceSign;
    hit.distance = tnear;
    hit.point = ray.GetPoint(tnear);
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(inv3) * localNormal);
    return true;
}

Bounds BoxCollider::WorldBounds(const Mat4& world) const {
    Vec3 h = glm::abs(size) * 0.5f;
    // A cube of half size 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    Vec3 e = glm::abs(Vec3(world[0])) * h.x + glm::abs(Vec3(world[1])) * h.y + glm::abs(Vec3(world[2])) * h.z;
    Bounds b;
    b.center = Vec3(world * Vec4(center, 1.f));
    b.extents = e;
    return b;
}

}  // namespace engine
