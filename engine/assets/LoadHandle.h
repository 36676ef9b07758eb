#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadStatus.h"

namespace engine {

// The caller's view of one asynchronous load. Copies share the same state. Loaders finish it on a later
// frame through Complete; completion callbacks run then, on the main thread, in the order they were added.
template <class T>
class LoadHandle {
public:
    using Callback = std::function<void(const LoadHandle&)>;

    LoadHandle() = default;
    // A load of address that has not finished yet.
    static LoadHandle Pending(std::string address) {
        LoadHandle h;
        h.state_ = std::make_shared<State>();
        h.state_->address = std::move(address);
        return h;
    }

    bool valid() const { return state_ != nullptr; }
    bool isDone() const { return state_ && state_->done; }
    LoadStatus status() const { return state_ ? state_->status : LoadStatus::None; }
    std::shared_ptr<T> result() const { return state_ ? state_->result : nullptr; }
    const std::string& error() const { return state_ ? state_->error : Empty(); }
    const std::string& address() const { return state_ ? state_->address : Empty(); }

    // Runs fn when the load finishes; at once when it already has.
    void OnCompleted(Callback fn) const {
        if (!state_ || !fn) return;
        if (state_->done) {
            fn(*this);
            return;
        }
        state_->callbacks.push_back(std::move(fn));
    }

    // For loaders: a result means success; no result fails with error. A finished handle stays as it is.
    void Complete(std::shared_ptr<T> value, const std::string& errorText) const {
        if (!state_ || state_->done) return;
        state_->done = true;
        state_->result = std::move(value);
        state_->status = state_->result ? LoadStatus::Succeeded : LoadStatus::Failed;
        if (!state_->result) state_->error = errorText.empty() ? "failed" : errorText;
        auto callbacks = std::move(state_->callbacks);
        state_->callbacks.clear();
        for (auto& fn : callbacks) fn(*this);
    }

private:
    struct State {
        std::string address;
        bool done = false;
        LoadStatus status = LoadStatus::None;
        std::shared_ptr<T> result;
        std::string error;
        std::vector<Callback> callbacks;
    };
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
