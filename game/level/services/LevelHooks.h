#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Calls from level play into the services around it. Sound, vibration, toasts, views, the pool, scene
// loading, effects and analytics go to their managers unless a handler is installed (tests record them).
// The challenge run and the level controller, which are built on level play, install their handlers;
// until then each call does the safe thing noted and each read answers the neutral value noted. Clear
// removes every handler.
struct LevelHooks {
    // Sound and vibration: a sound by name at a volume; vibration of a kind (1 short).
    static inline std::function<void(const std::string&, float)> playSfx;
    static inline std::function<void(int32_t)> vibrate;
    // Views: a toast without sound; a view by name on a layer (2 the dialogs), closing the others or not.
    static inline std::function<void(const std::string&)> showMsg;
    static inline std::function<void(const std::string&, int32_t, bool, const std::any&)> openView;
    // Pool: gives an object back under its tag (no pool in the scene: the object is destroyed).
    static inline std::function<void(const std::string&, engine::GameObject*)> returnObject;
    // Scenes by name.
    static inline std::function<void(const std::string&)> loadScene;
    // Effects on board objects. The trail effect hands its object to the callback; the flying saucer calls
    // its callback when it has carried the goose away.
    static inline std::function<void(engine::GameObject*, float)> showVertigoEff;
    static inline std::function<void(engine::GameObject*)> showRippleEff;
    static inline std::function<void(engine::GameObject*)> showCoinFly;
    static inline std::function<void(int32_t, engine::GameObject*, std::function<void(engine::GameObject*)>)>
        showTrailingEff;
    static inline std::function<void(engine::GameObject*, std::function<void()>)> showUFOEff;
    // Starts the particle effects of an object and its children (none installed: nothing; the engine has
    // no particles, so an effect shows by being active).
    static inline std::function<void(engine::GameObject*)> playParticles;
    // Challenge run: the level just won is passed; whether levels are left; a goose left; the run's trail
    // (0 none).
    static inline std::function<void()> passChallengeLevel;
    static inline std::function<bool()> challengeLevelsLeft;
    static inline std::function<void()> updateChallengeCount;
    static inline std::function<int32_t()> challengeFirstTrailing;
    // Analytics event with integer parameters.
    static inline std::function<void(const std::string&, const std::map<std::string, int32_t>&)> reportEvent;
    // Level controller: a cloud's number changed (it drops the cloud at 0).
    static inline std::function<void(int32_t, int32_t)> updateCloudCount;

    static void PlaySfx(const std::string& path, float volume);
    static void Vibrate(int32_t type);
    static void ShowMsg(const std::string& text);
    static void OpenView(const std::string& name, int32_t layer, bool closeOther, const std::any& param = {});
    static void ReturnObject(const std::string& tag, engine::GameObject* obj);
    static void LoadScene(const std::string& name);
    static void ShowVertigoEff(engine::GameObject* parent, float zOffset);
    static void ShowRippleEff(engine::GameObject* parent);
    static void ShowCoinFly(engine::GameObject* target);
    static void ShowTrailingEff(int32_t id, engine::GameObject* parent, std::function<void(engine::GameObject*)> cb);
    static void ShowUFOEff(engine::GameObject* target, std::function<void()> callback);
    static void PlayParticles(engine::GameObject* obj);
    static void PassChallengeLevel();
    static bool ChallengeLevelsLeft();
    static void UpdateChallengeCount();
    static int32_t ChallengeFirstTrailing();
    static void ReportEvent(const std::string& name, const std::map<std::string, int32_t>& params);
    static void UpdateCloudCount(int32_t index, int32_t count);

    static void Clear();
};

}  // namespace game
