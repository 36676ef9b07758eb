/*
 * Loaded assets are held in one process-wide table, next to the queue of jobs waiting for the next
 * Routines phase. LoadAsync goes through Defer, and RunDeferred later runs the job, which calls
 * LoadErased: it answers from the table first, and otherwise resolves the address, decodes the
 * file and holds the result. The hook that drives the queue is installed on the first Defer or
 * load.
 */
#include "engine/assets/AssetManager.h"

#include <utility>

#include "engine/assets/AssetAddress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifndef VANDRA_CONTENT_DIR
#define VANDRA_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

struct State {
    std::filesystem::path root = VANDRA_CONTENT_DIR;
    // The kind is part of the key because it tells which type the erased pointer may be cast back
    // to; one address can be held under several kinds at once.
    std::map<std::pair<AssetKind, std::string>, std::shared_ptr<void>> held;
    std::vector<std::function<void()>> pending;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::filesystem::path AssetManager::DefaultRoot() { return VANDRA_CONTENT_DIR; }
const std::filesystem::path& AssetManager::root() { return S().root; }
// Held assets stay under their addresses, so a new root affects only loads that are not answered
// from the table.
void AssetManager::SetRoot(const std::filesystem::path& dir) { S().root = dir; }

void AssetManager::EnsureInstalled() {
    State& s = S();
    // Installing twice would add a second hook and a second reset handler.
    if (s.installed) return;
    s.installed = true;
    Engine::AddHook(FramePhase::Routines, [] { RunDeferred(); }, kHookPriority);
    // Reset drops held assets and unfinished loads; the root is a setting and stays.
    Engine::AddResetHandler([] {
        S().held.clear();
        S().pending.clear();
    });
}

void AssetManager::Defer(std::function<void()> job) {
    EnsureInstalled();
    S().pending.push_back(std::move(job));
}

size_t AssetManager::pendingCount() { return S().pending.size(); }

void AssetManager::RunDeferred() {
    // Work queued by these jobs waits for the next frame.
    auto jobs = std::move(S().pending);
    // A moved-from vector has unspecified content, so it is emptied before the jobs can queue
    // more. They run from the local list, which their own Defer calls cannot disturb.
    S().pending.clear();
    for (auto& job : jobs) job();
}

std::shared_ptr<void> AssetManager::Find(AssetKind kind, const std::string& address) {
    auto& held = S().held;
    auto it = held.find({kind, address});
    return it == held.end() ? nullptr : it->second;
}

std::shared_ptr<void> AssetManager::LoadErased(AssetKind kind, const std::string& address, Decoder decode,
                                               std::string* errorOut) {
    EnsureInstalled();
    if (auto asset = Find(kind, address)) return asset;
    std::string error;
    std::shared_ptr<void> asset;
    if (!AssetAddress::IsValid(address)) {
        error = "invalid address";
    } else if (auto file = AssetAddress::Resolve(S().root, address, kind)) {
        asset = decode(address, *file, error);
        // A decoder may return null without giving a reason; the log and the caller still get one.
        if (!asset && error.empty()) error = "cannot read";
    } else {
        error = "not found";
    }
    if (!asset) {
        Log::Error("asset \"" + address + "\" failed to load (" + ToString(kind) + "): " + error);
        if (errorOut) *errorOut = error;
        return nullptr;
    }
    // Only successes are held, so a failed address is looked up on disk again at the next load.
    S().held[{kind, address}] = asset;
    return asset;
}

void AssetManager::AdoptErased(AssetKind kind, const std::string& address, std::shared_ptr<void> asset) {
    // Replaces an asset already held under this key; holders of the old one keep their copy.
    S().held[{kind, address}] = std::move(asset);
}

bool AssetManager::Release(const std::string& address) {
    bool any = false;
    auto& held = S().held;
    for (auto it = held.begin(); it != held.end();) {
        // Keys sort by kind before address, so entries for one address are not adjacent and the
        // whole table is walked.
        if (it->first.second == address) {
            it = held.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

size_t AssetManager::UnloadUnusedAssets() {
    size_t n = 0;
    auto& held = S().held;
    for (auto it = held.begin(); it != held.end();) {
        // A count of 1 means the table's own reference is the only one left.
        if (it->second.use_count() == 1) {
            it = held.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

size_t AssetManager::heldCount() { return S().held.size(); }

}  // namespace engine
