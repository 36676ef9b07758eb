#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace tavik {

// Listeners in the order added; the same one added twice is called twice. Add answers a token for Remove.
template <class... Args>
class ListenerList {
  public:
    using Fn = std::function<void(Args...)>;
    int Add(Fn fn) {
        if (!fn) return 0;
        items_.emplace_back(++next_, std::move(fn));
        return next_;
    }
    void Remove(int token) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == token) {
                items_.erase(it);
                return;
            }
    }
    void Call(Args... args) const {
        auto copy = items_;  // a listener may add or remove others
        for (const auto& [token, fn] : copy) fn(args...);
    }
    size_t size() const { return items_.size(); }

  private:
    std::vector<std::pair<int, Fn>> items_;
    int next_ = 0;
};

}  // namespace tavik
