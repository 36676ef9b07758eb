#pragma once
#include <utility>
#include <vector>

namespace tavik {

// Requests waiting for one fetch, in arrival order; each can be taken out again by its ticket.
template <class T>
class RequestQueue {
  public:
    int Push(T param) {
        items_.emplace_back(next_, std::move(param));
        return next_++;
    }
    // The request of that ticket, removed; false when it was answered already.
    bool Remove(int ticket, T* out) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->first != ticket) continue;
            if (out) *out = std::move(it->second);
            items_.erase(it);
            return true;
        }
        return false;
    }
    // Empties the queue, so a callback that queues again waits for the next fetch.
    std::vector<T> TakeAll() {
        std::vector<T> out;
        for (auto& [id, p] : items_) out.push_back(std::move(p));
        items_.clear();
        return out;
    }
    size_t size() const { return items_.size(); }

  private:
    std::vector<std::pair<int, T>> items_;
    int next_ = 1;
};

}  // namespace tavik
