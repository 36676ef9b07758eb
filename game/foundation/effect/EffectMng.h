#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/effect/BombType.h"

namespace game {

// The short-lived 3D effects of play. Every operation returns at once; the effect loads (or is taken from
// the pool) and runs in later frames, and removes itself after its time or is handed to the callback.
// Templates are "3dEffect/{name}"; pooled effects use the name as their tag. A template that does not load
// ends the effect (logged by the loader or the pool) and its callback is not called. Timed removals run on
// unscaled time; moves use the tween library's default ease.
class EffectMng : public engine::Component {
public:
    using ObjectCallback = std::function<void(engine::GameObject*)>;

    static constexpr const char* kFolder = "3dEffect/";

    // The main-mode coin counter (an interface node), set by the level interface when it starts.
    static inline engine::Ref<engine::GameObject> CoinFlyTarget;

    // Fire and Smoke stay under the parent; Bomb destroys itself after 1.2 s.
    static void ShowBombTypeEff(engine::Transform* parent, BombType type);
    // Dizziness stars over the parent; back to the pool after 1.5 s.
    static void ShowVertigoEff(engine::Transform* parent, float zOffset);
    // Water ripple under the parent; back to the pool after 1.5 s.
    static void ShowRippleEff(engine::Transform* parent);
    // The trail "trailing_{type}", placed and inactive, for the caller to show, keep and give back.
    static void ShowTrailingEff(int32_t type, engine::Transform* parent, ObjectCallback callback);
    // A coin from the goose to CoinFlyTarget, level at the goose's height, in 1 s; then "UpdateCoinUI".
    static void ShowCoinFly(engine::Transform* target);
    // The flying saucer: in from x = -10 over the goose (1 s), hovers 0.5 s, hands itself to the callback
    // and flies back out (1 s), then is destroyed.
    static void ShowUFOEff(engine::Transform* target, ObjectCallback callback);
    // Fruit-clear burst at (x, 0.5, z) under the parent; the callback hears it at once; pool after 1.5 s.
    static void ShuiGuoXiaoChuEff(engine::Transform* parent, const engine::Vec3& localPosition, ObjectCallback callback);
    // Arrow over the target; destroyed after 3 s.
    static void ShowMechanismEff(engine::Transform* target);
    // Any effect template under the target at its own placement; destroyed after 3 s.
    static void PlayCommonEffect(engine::Transform* target, const std::string& name);

    // Template name of a fuse stage; empty for None and unknown values.
    static std::string BombTemplate(BombType type);
    // "3dEffect/{name}" with the template extension.
    static std::string Address(const std::string& name);
    // Where the coin counter stands on the screen, in pixels.
    static bool CoinTargetScreenPoint(engine::Vec3& out);
};

}  // namespace game
