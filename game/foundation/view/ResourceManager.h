#pragma once
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetManager.h"
#include "engine/assets/LoadHandle.h"
#include "engine/assets/LoadedScene.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace game {

// The game's one entry to addressed assets and scenes. Nothing here throws: a failed load is logged and
// answered through the fail callback or with none. Every load that succeeds stays held for the whole run.
//
//   ResourceManager::LoadAsset<engine::Picture>("Assets/Res/award/1.png", onPicture, onFail);
//   auto loading = ResourceManager::AsyncLoadRes<engine::Template>("3dEffect/Gold.json");
//   auto tpl = co_await loading;
//   if (tpl && *tpl) engine::Instantiate(**tpl, parent);
//
// Name a task before awaiting it, as above: GCC 12 destroys the temporaries of a co_await expression
// (arguments converted to std::string or std::function included) twice.
class ResourceManager {
  public:
    // The engine's template and scene files are JSON.
    static inline const std::string kTemplateExt = ".json";
    static inline const std::string kSceneExt = ".json";
    static inline const std::string kScenePrefix = "Assets/Scene/";
    static inline const std::string kAssetsPrefix = "Assets/";

    template <class T>
    using Callback = std::function<void(const std::shared_ptr<T>&)>;
    using SceneCallback = std::function<void(const engine::LoadedScene&)>;

    // Loads the scene "Assets/Scene/{name}.json" in place of the current one; callback (may be empty)
    // hears the scene once it is active. Answers the load's handle at once.
    static engine::LoadHandle<engine::LoadedScene> LoadScene(const std::string& assetAddress,
                                                             SceneCallback callback = nullptr);

    // Loads the asset at its full address; result or fail (either may be empty) is called once, on a
    // later frame. Answers the load's handle, which callers may wait on instead.
    template <class T>
    static engine::LoadHandle<T> LoadAsset(const std::string& assetPath, Callback<T> result = nullptr,
                                           std::function<void()> fail = nullptr) {
        if (IsLoaded(assetPath)) {
            try {
                auto handle = engine::AssetManager::LoadAsync<T>(assetPath);
                handle.OnCompleted([result, fail](const engine::LoadHandle<T>& h) {
                    if (h.status() == engine::LoadStatus::Succeeded) {
                        if (result) result(h.result());
                    } else if (fail) {
                        fail();
                    }
                });
                return handle;
            } catch (const std::exception& e) {
                engine::Log::Error("复用已加载资源失败: " + assetPath + ", " + e.what());
            }
        }
        engine::LoadHandle<T> handle;
        try {
            handle = engine::AssetManager::LoadAsync<T>(assetPath);
        } catch (const std::exception& e) {
            engine::Log::Error("初始化加载异常: " + assetPath + ", " + e.what());
            if (fail) fail();
            return handle;
        }
        handle.OnCompleted([assetPath, result, fail](const engine::LoadHandle<T>& h) {
            try {
                if (h.status() == engine::LoadStatus::Succeeded && h.result()) {
                    Remember(assetPath, std::any(h));
                    if (result) result(h.result());
                } else {
                    engine::Log::Error(engine::FormatText("加载资源失败: {0}, Status: {1}",
                                                          {assetPath, engine::ToString(h.status())}));
                    if (fail) fail();
                }
            } catch (const std::exception& e) {
                engine::Log::Error("加载资源回调异常: " + assetPath + ", " + e.what());
                if (fail) fail();
            }
        });
        return handle;
    }

    // Loads "Assets/{path}" and completes, on a later frame, with the asset or with none (never fails).
    // callback (may be empty) hears the asset first.
    template <class T>
    static engine::Task<std::shared_ptr<T>> AsyncLoadRes(std::string path, Callback<T> callback = nullptr) {
        auto handle = LoadAsset<T>(kAssetsPrefix + path);
        // Awaitables are named first: GCC 12 destroys temporaries of a co_await expression twice.
        auto loaded = engine::WaitUntil([handle] { return !handle.valid() || handle.isDone(); });
        co_await loaded;
        try {
            if (handle.status() == engine::LoadStatus::Succeeded && handle.result()) {
                if (callback) callback(handle.result());
                co_return handle.result();
            }
            engine::Log::Error(engine::FormatText("加载资源失败: {0}, 状态: {1}",
                                                  {path, engine::ToString(handle.status())}));
        } catch (const std::exception& e) {
            // There is no stack to show in C++; the trace line names where it happened.
            engine::Log::Error("加载资源时发生异常: " + path + ", 错误: " + e.what() + "\n" +
                               "at ResourceManager.AsyncLoadRes");
        }
        co_return std::shared_ptr<T>();
    }

    // Whether a first load of this address has succeeded in this run.
    static bool IsLoaded(const std::string& assetPath);
    // Addresses with a successful first load.
    static size_t LoadedCount();

  private:
    static void Remember(const std::string& assetPath, std::any handle);
};

}  // namespace game
