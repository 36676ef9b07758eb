#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens a value of type T (float, Vec2, Vec3, Vec4 colours ...) from what getter answers when the tween
// starts to `end`, handing each step to setter. Made through Tweens::To, Tweens::Float and the transform
// factories.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    void Startup() override {
        if (getter_) start_ = getter_();
    }
    void Render(double position, int increment) override {
        if (!setter_) return;
        const double length = durationSeconds();
        const float t = length > 0.0 ? static_cast<float>(position / length) : 1.f;
        const float k = static_cast<float>(increment) + EaseValue(ease(), t);
        setter_(start_ + (end_ - start_) * k);
    }
    void Release() override {
        Tween::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
