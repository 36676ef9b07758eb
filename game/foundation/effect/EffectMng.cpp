/*
 * Starts each effect as a coroutine that waits for a template or a pooled object, places it and
 * arranges its removal. Effects from TakePooled go back through GiveBack, while copies from
 * LoadUnder are destroyed, and the two endings must not be mixed. Scene objects can vanish during
 * any wait, so parents, targets and effects are carried as Ref handles and tested again after each
 * one. The shared state is CoinFlyTarget, which the coin flight needs to find its landing point.
 */
#include "game/foundation/effect/EffectMng.h"

#include <glm/geometric.hpp>

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Routines;
using engine::Task;
using engine::Transform;
using engine::Vec3;

namespace {

// The removal times count from the moment the effect is ready, after its load, so a slow load does
// not shorten what the player sees.
constexpr float kPooledSeconds = 1.5f;
constexpr float kBombSeconds = 1.2f;
constexpr float kLoadedSeconds = 3.f;
constexpr float kFlySeconds = 1.f;
constexpr float kHoverSeconds = 0.5f;

// The parent as a handle, and whether there was one (so a parent lost while loading can be told from none).
struct ParentRef {
    // Taken from the raw pointer when the lambda is created, before any wait. With no parent
    // given, lost() stays false and the effect is made without one; a parent destroyed later makes
    // it true.
    Ref<GameObject> object;
    bool given = false;
    explicit ParentRef(Transform* t) : object(t ? t->gameObject() : nullptr), given(t != nullptr) {}
    bool lost() const { return given && !object; }
    Transform* transform() const { return object ? &object->transform() : nullptr; }
};

// Sets all three values, so the result does not depend on what a reused object had from its last
// use.
void Place(GameObject* obj, const Vec3& position, const Vec3& euler, const Vec3& scale) {
    Transform& t = obj->transform();
    t.setLocalPosition(position);
    t.setLocalEulerAngles(euler);
    t.setLocalScale(scale);
}

// The object's name is the key it returns under, so renaming a taken effect would send it back
// under another key. Null is accepted because the delayed callers pass a handle that may have
// emptied.
void GiveBack(GameObject* obj) {
    if (!obj) return;
    if (auto* pool = PoolManager::Instance())
        pool->ReturnObject(obj->name(), obj);
    else
        engine::Destroy(obj);
}

void GiveBackLater(GameObject* obj, float seconds) {
    // Holds a handle, not the pointer: the effect may be destroyed with its parent before the time
    // is up, and GiveBack then gets null and does nothing.
    engine::DelayedCall(seconds, [ref = Ref<GameObject>(obj)] { GiveBack(ref.get()); }, true, obj);
}

void DestroyLater(GameObject* obj, float seconds) {
    engine::DelayedCall(seconds, [ref = Ref<GameObject>(obj)] {
        if (auto* o = ref.get()) engine::Destroy(o);
    }, true, obj);
}

// A pooled effect under the parent; none when the pool has none to give (the pool logs why).
Task<Ref<GameObject>> TakePooled(ParentRef parent, std::string tag) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) {
        engine::Log::Error("EffectMng: no pool for " + tag);
        co_return Ref<GameObject>();
    }
    // The wait may yield no result at all, or a handle that is already empty; both end as a null
    // obj.
    auto taken = co_await pool->CheckPool(parent.transform(), tag, EffectMng::Address(tag));
    GameObject* obj = taken ? taken->get() : nullptr;
    if (!obj) co_return Ref<GameObject>();
    if (parent.lost()) {  // its goose went while the effect was on its way
        // Returned rather than just dropped, otherwise the pool would be one object short.
        GiveBack(obj);
        co_return Ref<GameObject>();
    }
    co_return Ref<GameObject>(obj);
}

// A copy of the template under the parent at the template's local placement; none when it does not load.
Task<Ref<GameObject>> LoadUnder(ParentRef parent, std::string name) {
    auto loaded = co_await ResourceManager::AsyncLoadRes<engine::Template>(EffectMng::Address(name));
    // The parent is tested before the copy is made, so there is nothing to clean up when it has
    // gone.
    if (!loaded || !*loaded || parent.lost()) co_return Ref<GameObject>();
    co_return Ref<GameObject>(engine::Instantiate(**loaded, parent.object.get(), true));
}

// Where the coin lands: the world point the main camera sees behind the on-screen counter, at the goose's
// distance from the camera, kept at the goose's height.
bool CoinFlyEnd(const Vec3& start, Vec3& end) {
    // Writes end only when it answers true. With the goose at (2, 0, 3) and a projected point of
    // (5, 7, 9), the coin lands at (5, 0, 9).
    Vec3 screen;
    if (!EffectMng::CoinTargetScreenPoint(screen)) return false;
    engine::Camera* main = engine::Camera::main();
    if (!main) return false;
    // ScreenToWorldPoint needs a depth to pick one point along the view ray, and the counter's
    // flat screen position has none.
    const float depth = glm::distance(main->transform().position(), start);
    const Vec3 world = main->ScreenToWorldPoint(Vec3(screen.x, screen.y, depth));
    end = Vec3(world.x, start.y, world.z);
    return true;
}

}  // namespace

// Both loading paths build their address here, so "baozha" becomes "3dEffect/baozha" plus the
// template extension.
std::string EffectMng::Address(const std::string& name) { return kFolder + name + ResourceManager::kTemplateExt; }

std::string EffectMng::BombTemplate(BombType type) {
    switch (type) {
        case BombType::Fire:
            return "huoxingzi";
        case BombType::Smoke:
            return "yanwu";
        case BombType::Bomb:
            return "baozha";
        default:
            return "";
    }
}

// Answers false and leaves out untouched when the counter is unset or destroyed, or when no camera
// can project it.
bool EffectMng::CoinTargetScreenPoint(Vec3& out) {
    GameObject* target = CoinFlyTarget.get();
    if (!target) return false;
    // Interface world space is screen pixels, which is what the interface camera would answer.
    if (auto* rect = target->GetComponent<engine::ui::RectTransform>()) {
        // The node's local origin as a point; w = 1 lets the matrix's translation apply.
        out = Vec3(rect->localToWorld() * engine::Vec4(0.f, 0.f, 0.f, 1.f));
        out.z = 0.f;
        return true;
    }
    // A target without a RectTransform has to be projected: by the interface camera if the scene
    // has one, else by the main camera.
    GameObject* uiCamera = GameObject::Find("Canvas/Camera");
    engine::Camera* cam = uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr;
    if (!cam) cam = engine::Camera::main();
    if (!cam) return false;
    out = cam->WorldToScreenPoint(target->transform().position());
    return true;
}

void EffectMng::ShowBombTypeEff(Transform* parent, BombType type) {
    Routines::Start(nullptr, [parent = ParentRef(parent), type]() -> Routine {
        auto made = co_await LoadUnder(parent, BombTemplate(type));
        GameObject* eff = made ? made->get() : nullptr;
        if (eff && type == BombType::Bomb) DestroyLater(eff, kBombSeconds);
    });
}

void EffectMng::ShowVertigoEff(Transform* parent, float zOffset) {
    Routines::Start(nullptr, [parent = ParentRef(parent), zOffset]() -> Routine {
        auto taken = co_await TakePooled(parent, "xuanyun");
        GameObject* eff = taken ? taken->get() : nullptr;
        if (!eff) co_return;
        // Local to the parent: two units up and zOffset along its z axis.
        Place(eff, Vec3(0.f, 2.f, zOffset), Vec3(-90.f, 0.f, 0.f), Vec3(1.f));
        GiveBackLater(eff, kPooledSeconds);
    });
}

void EffectMng::ShowRippleEff(Transform* parent) {
    Routines::Start(nullptr, [parent = ParentRef(parent)]() -> Routine {
        auto taken = co_await TakePooled(parent, "shuibowen");
        GameObject* eff = taken ? taken->get() : nullptr;
        if (!eff) co_return;
        Place(eff, Vec3(0.f, 0.5f, 0.5f), Vec3(90.f, 0.f, 0.f), Vec3(1.f, 1.5f, 1.f));
        GiveBackLater(eff, kPooledSeconds);
    });
}

void EffectMng::ShowTrailingEff(int32_t type, Transform* parent, ObjectCallback callback) {
    Routines::Start(nullptr, [parent = ParentRef(parent), type, callback = std::move(callback)]() -> Routine {
        // Type 3 takes the tag "trailing_3", so every type used needs a template of that name in
        // the effect folder.
        auto taken = co_await TakePooled(parent, "trailing_" + std::to_string(type));
        GameObject* eff = taken ? taken->get() : nullptr;
        if (!eff) co_return;
        Place(eff, Vec3(0.f, 0.3f, 0.f), Vec3(0.f, 180.f, 0.f), Vec3(1.2f));
        // Switched off before the callback, so the receiver gets it hidden and decides when it
        // starts to show. No removal timer is set here.
        eff->SetActive(false);
        if (callback) callback(eff);
    });
}

void EffectMng::ShuiGuoXiaoChuEff(Transform* parent, const Vec3& localPosition, ObjectCallback callback) {
    Routines::Start(nullptr, [parent = ParentRef(parent), localPosition, callback = std::move(callback)]() -> Routine {
        auto taken = co_await TakePooled(parent, "shuiguoxiaochu");
        GameObject* eff = taken ? taken->get() : nullptr;
        if (!eff) co_return;
        // The height passed in is ignored: (1, 9, 2) places the burst at (1, 0.5, 2). Rotation and
        // scale are left as they are.
        eff->transform().setLocalPosition(Vec3(localPosition.x, 0.5f, localPosition.z));
        // The callback may destroy the burst, so a handle is taken first and the timer starts only
        // if the object is still there.
        Ref<GameObject> ref(eff);
        if (callback) callback(eff);
        if (ref) GiveBackLater(ref.get(), kPooledSeconds);
    });
}

void EffectMng::ShowMechanismEff(Transform* target) {
    Routines::Start(nullptr, [target = ParentRef(target)]() -> Routine {
        auto made = co_await LoadUnder(target, "jiantou");
        GameObject* eff = made ? made->get() : nullptr;
        if (!eff) co_return;
        eff->transform().setLocalPosition(Vec3(0.f, 4.f, 1.f));
        DestroyLater(eff, kLoadedSeconds);
    });
}

void EffectMng::PlayCommonEffect(Transform* target, const std::string& name) {
    // The name is captured by value, because the caller's string may be gone before the load ends.
    Routines::Start(nullptr, [target = ParentRef(target), name]() -> Routine {
        auto made = co_await LoadUnder(target, name);
        if (GameObject* eff = made ? made->get() : nullptr) DestroyLater(eff, kLoadedSeconds);
    });
}

void EffectMng::ShowCoinFly(Transform* target) {
    if (!target) return;
    Routines::Start(nullptr, [goose = Ref<GameObject>(target->gameObject())]() -> Routine {
        GameObject* g = goose.get();
        if (!g) co_return;
        // Start and end are both fixed before the wait, so the coin still flies from the right
        // place if the goose disappears meanwhile.
        const Vec3 start = g->transform().position();
        Vec3 end;
        // Leaving here, or below when the pool has no coin, also means that no UpdateCoinUI is
        // sent for this flight.
        if (!CoinFlyEnd(start, end)) {
            engine::Log::Warning("EffectMng: no coin counter or camera to fly the coin to");
            co_return;
        }
        // The coin goes under the goose's grandparent, so removing the goose or its direct parent
        // does not take the coin along. Without a grandparent it gets no parent.
        Transform* up = g->transform().parent();
        auto taken = co_await TakePooled(ParentRef(up ? up->parent() : nullptr), "Gold");
        GameObject* coin = taken ? taken->get() : nullptr;
        if (!coin) co_return;
        coin->transform().setPosition(start);
        // The spin is optional: a coin with no child, or whose first child has no clip animation,
        // still flies.
        if (coin->transform().childCount() > 0) {
            if (auto* spin = coin->transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>()) {
                spin->Play("kuaisuxuanzhuan");
                spin->setWrapMode(engine::WrapMode::Loop);
            }
        }
        SoundManager::Ins()->PlaySfx("coinfly", 1.f);
        // The coin is given back before the event goes out, so listeners run once the flight is
        // over.
        engine::Tweens::Move(coin, end, kFlySeconds)->OnComplete([ref = Ref<GameObject>(coin)] {
            GiveBack(ref.get());
            EventMng::dispatchEvent(EventCode::UpdateCoinUI);
        });
    });
}

void EffectMng::ShowUFOEff(Transform* target, ObjectCallback callback) {
    if (!target) return;
    // The saucer becomes a sibling of the goose, not its child, so it can outlive the goose and is
    // not moved by it.
    Routines::Start(nullptr, [goose = Ref<GameObject>(target->gameObject()),
                              parent = ParentRef(target->parent()), callback = std::move(callback)]() -> Routine {
        auto made = co_await LoadUnder(parent, "ufoNew");
        GameObject* ufo = made ? made->get() : nullptr;
        GameObject* g = goose.get();
        // Tested before the goose: with no saucer there is nothing to clean up, while a saucer
        // without its goose must be destroyed.
        if (!ufo) co_return;
        if (!g) {  // the goose went while the saucer loaded
            engine::Destroy(ufo);
            co_return;
        }
        const Vec3 at = g->transform().position();
        // A goose at (2, 0, 3) gives a start of (-10, 5, 3) and a hover point of (2.5, 5, 3.5).
        // The position is read once, so a goose that moves later is not followed.
        const Vec3 start(-10.f, at.y + 5.f, at.z);
        const Vec3 over(at.x + 0.5f, start.y, at.z + 0.5f);
        ufo->transform().setPosition(start);
        Ref<GameObject> ref(ufo);
        engine::Tweens::Move(ufo, over, kFlySeconds)->OnComplete([ref, start, callback] {
            // The callback comes about 1.5 s after the saucer appears, and the way out ends about
            // 1 s after that.
            engine::DelayedCall(kHoverSeconds, [ref, start, callback] {
                if (!ref) return;
                if (callback) callback(ref.get());
                // The handle is read again because the callback may have destroyed the saucer.
                if (GameObject* u = ref.get()) {
                    engine::Tweens::Move(u, start, kFlySeconds)->OnComplete([ref] {
                        if (GameObject* gone = ref.get()) engine::Destroy(gone);
                    });
                }
            }, true, ref.get());
        });
    });
}

}  // namespace game

using game::EffectMng;
// The macro stands outside the namespace, so the using declaration above supplies the unqualified
// class name.
VANDRA_REGISTER_COMPONENT(EffectMng, "EffectMng")
