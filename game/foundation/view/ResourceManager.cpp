/*
 * Keeps the map of loaded asset handles behind IsLoaded, LoadedCount and Remember, and loads
 * scenes by short name. LoadAsset asks IsLoaded first and calls Remember after a successful first
 * load.
 */
#include "game/foundation/view/ResourceManager.h"

#include <map>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"

namespace game {

namespace {

// Address -> handle of the first successful load (type-erased: handles are typed by asset kind).
std::map<std::string, std::any>& LoadedAssets() {
    static std::map<std::string, std::any> loaded;
    // Static, so the handler is added once, on the first call. An engine reset then empties the
    // map and drops the handles in it.
    static const bool resetInstalled = [] {
        engine::Engine::AddResetHandler([] { LoadedAssets().clear(); });
        return true;
    }();
    (void)resetInstalled;
    return loaded;
}

}  // namespace

engine::LoadHandle<engine::LoadedScene> ResourceManager::LoadScene(const std::string& assetAddress,
                                                                   SceneCallback callback) {
    const std::string address = kScenePrefix + assetAddress + kSceneExt;
    auto handle = engine::SceneLoader::LoadSceneAsync(address);
    // address is captured by value because the callback can run after this function has returned.
    handle.OnCompleted([address, callback](const engine::LoadHandle<engine::LoadedScene>& h) {
        if (h.status() == engine::LoadStatus::Succeeded && h.result()) {
            if (callback) callback(*h.result());
        } else {
            engine::Log::Error("加载场景失败: " + address);
        }
    });
    return handle;
}

bool ResourceManager::IsLoaded(const std::string& assetPath) { return LoadedAssets().count(assetPath) > 0; }

size_t ResourceManager::LoadedCount() { return LoadedAssets().size(); }

void ResourceManager::Remember(const std::string& assetPath, std::any handle) {
    // If two first loads of one address overlap, the later handle replaces the earlier and the
    // address still counts once.
    LoadedAssets()[assetPath] = std::move(handle);
}

}  // namespace game
