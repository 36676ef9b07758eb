/*
 * Swaps the active scene for one made by registered code or read from a scene file. LoadSceneAsync
 * only returns a pending handle and defers the work; the deferred step tries the builders first,
 * then the file, and completes the handle whatever the outcome.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr const char* kScenePrefix = "Assets/Scene/";

// Made on first use, so scenes can also be registered from static initialisers in other files.
std::map<std::string, SceneLoader::Builder>& Builders() {
    static std::map<std::string, SceneLoader::Builder> builders;
    return builders;
}

// One slash is enough: "Home" is a name, "Assets/Scene/Home" an address.
bool IsAddress(const std::string& s) { return s.find('/') != std::string::npos; }

std::shared_ptr<LoadedScene> RunBuilder(const std::string& name, const SceneLoader::Builder& build) {
    World& w = World::Get();
    w.UnloadScene();
    w.SetActiveSceneName(name);
    // Copied after the unload, so it holds just the surviving roots; a root not in it after the
    // build counts as the new scene's.
    auto before = w.roots();
    // Waking is held until the build is over and the roots are listed, so objects created while
    // components wake do not end up in the list.
    w.BeginDeferAwake();
    build();
    auto scene = std::make_shared<LoadedScene>();
    scene->name = name;
    for (GameObject* r : w.roots())
        if (std::find(before.begin(), before.end(), r) == before.end()) scene->roots.emplace_back(r);
    w.EndDeferAwake();
    return scene;
}

std::shared_ptr<LoadedScene> LoadFromFile(const std::string& name, const std::string& address, std::string& error) {
    // Must come before the unload: a failure returns here with the current scene untouched.
    auto asset = AssetManager::Load<SceneAsset>(address, &error);
    if (!asset) return nullptr;
    World& w = World::Get();
    w.UnloadScene();
    w.SetActiveSceneName(name);
    auto scene = std::make_shared<LoadedScene>();
    scene->name = name;
    for (GameObject* r : InstantiateScene(*asset)) scene->roots.emplace_back(r);
    return scene;
}

}  // namespace

void SceneLoader::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
void SceneLoader::UnregisterScene(const std::string& name) { Builders().erase(name); }
bool SceneLoader::HasBuilder(const std::string& name) { return Builders().count(name) > 0; }

std::string SceneLoader::SceneName(const std::string& nameOrAddress) {
    return IsAddress(nameOrAddress) ? AssetAddress::NameOf(nameOrAddress) : nameOrAddress;
}

std::string SceneLoader::SceneAddress(const std::string& nameOrAddress) {
    return IsAddress(nameOrAddress) ? nameOrAddress : kScenePrefix + nameOrAddress;
}

LoadHandle<LoadedScene> SceneLoader::LoadSceneAsync(const std::string& nameOrAddress) {
    auto handle = LoadHandle<LoadedScene>::Pending(SceneAddress(nameOrAddress));
    const std::string name = SceneName(nameOrAddress);
    AssetManager::Defer([handle, name] {
        std::string error;
        std::shared_ptr<LoadedScene> scene;
        // Looked up when the deferred step runs, so a builder registered after the request still
        // counts.
        auto it = Builders().find(name);
        if (name.empty()) {
            error = "no scene name";
            Log::Error("scene load failed: no scene name");
        } else if (it != Builders().end()) {
            auto build = it->second;  // the builder may register or drop scenes
            scene = RunBuilder(name, build);
        } else {
            scene = LoadFromFile(name, handle.address(), error);
            if (!scene) Log::Error("scene \"" + name + "\" failed to load, the current scene stays: " + error);
        }
        // A null scene marks the handle Failed. Completion callbacks run inside this call, when
        // the new roots already exist.
        handle.Complete(scene, error);
    });
    return handle;
}

}  // namespace engine
