#pragma once
#include <functional>
#include <string>

#include "engine/assets/LoadHandle.h"
#include "engine/assets/LoadedScene.h"

namespace engine {

// Replaces the active scene on a later frame (in the asset phase, after the loads asked for before it).
// The scene comes from a builder registered under its name, else from the scene file at
// "Assets/Scene/{name}". The current scene is unloaded only once the new one is known to exist: kept
// objects survive, the scene-unloaded listeners hear the old name, the new name becomes active, then the
// new roots are made (all of them wake before any starts). A missing or malformed scene logs an error,
// completes Failed and leaves the current scene as it is.
class SceneLoader {
public:
    // Makes the scene's root objects in code.
    using Builder = std::function<void()>;

    // A registered builder wins over a scene file of the same name.
    static void RegisterScene(const std::string& name, Builder builder);
    static void UnregisterScene(const std::string& name);
    static bool HasBuilder(const std::string& name);

    // nameOrAddress: "Home" or "Assets/Scene/Home" (an extension is ignored for the name).
    static LoadHandle<LoadedScene> LoadSceneAsync(const std::string& nameOrAddress);

    static std::string SceneName(const std::string& nameOrAddress);
    static std::string SceneAddress(const std::string& nameOrAddress);
};

}  // namespace engine
