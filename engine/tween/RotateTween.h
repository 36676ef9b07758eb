#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// Turns an object to Euler angles (world or local), or by them about its own axes; see RotateMode.
class RotateTween : public Tween {
  public:
    RotateTween(GameObject* object, Vec3 euler, float duration, RotateMode mode, bool local);

  protected:
    void Startup() override;
    void Render(double position, int increment) override;

  private:
    GameObject* object_;  // guarded by the target check before every step
    Vec3 target_;
    RotateMode mode_;
    bool local_;
    Vec3 from_{0.f};
    Vec3 to_{0.f};
    glm::dvec3 applied_{0.0};  // LocalAxisAdd: degrees added so far
};

}  // namespace engine
