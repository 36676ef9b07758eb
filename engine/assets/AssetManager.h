#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/LoadHandle.h"

namespace engine {

// Assets by address under one root (see AssetAddress for how an address names a file). T is one of
// Template, Picture, SoundClip, TextAsset, SceneAsset.
//
// LoadAsync queues the load; it runs and completes in the Routines phase of a later frame, in the order the
// loads were asked for, never inside the call. Loaded assets are held by address and kind, so a repeat
// load answers the held asset (still on a later frame). A missing or malformed asset logs an error naming
// the address and completes Failed.
class AssetManager {
public:
    // Place of the asset work among the Routines hooks.
    static constexpr int kHookPriority = 100;

    static std::filesystem::path DefaultRoot();
    static const std::filesystem::path& root();
    static void SetRoot(const std::filesystem::path& dir);

    template <class T>
    static LoadHandle<T> LoadAsync(const std::string& address) {
        auto handle = LoadHandle<T>::Pending(address);
        Defer([handle] {
            std::string error;
            auto asset = Load<T>(handle.address(), &error);
            handle.Complete(asset, error);
        });
        return handle;
    }

    // Loads at once (tools and tests); null on failure, with the reason in *error when given.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& address, std::string* error = nullptr) {
        auto asset = std::static_pointer_cast<T>(LoadErased(T::kKind, address, &DecodeErased<T>, error));
        return asset;
    }

    // The held asset, or null; never reads a file.
    template <class T>
    static std::shared_ptr<T> Held(const std::string& address) {
        return std::static_pointer_cast<T>(Find(T::kKind, address));
    }

    // Drops the held assets of this address (every kind); copies already given out stay valid.
    // Holds an asset made in memory (a downloaded picture) under an address, as a load would.
    template <class T>
    static void Adopt(const std::string& address, std::shared_ptr<T> asset) {
        AdoptErased(T::kKind, address, std::move(asset));
    }
    static bool Release(const std::string& address);
    // Drops every held asset nobody else holds; returns how many.
    static size_t UnloadUnusedAssets();
    static size_t heldCount();

    // Runs job in the asset phase of the next frame, after the jobs queued before it.
    static void Defer(std::function<void()> job);
    static size_t pendingCount();

private:
    using Decoder = std::shared_ptr<void> (*)(const std::string& address, const std::filesystem::path& file,
                                              std::string& error);
    template <class T>
    static std::shared_ptr<void> DecodeErased(const std::string& address, const std::filesystem::path& file,
                                              std::string& error) {
        return T::Decode(address, file, error);
    }
    static std::shared_ptr<void> LoadErased(AssetKind kind, const std::string& address, Decoder decode,
                                            std::string* error);
    static std::shared_ptr<void> Find(AssetKind kind, const std::string& address);
    static void AdoptErased(AssetKind kind, const std::string& address, std::shared_ptr<void> asset);
    static void EnsureInstalled();
    static void RunDeferred();
};

}  // namespace engine
