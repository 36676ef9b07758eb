#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A map from text key to value that iterates in insertion order and finds keys by hash.
// Configuration rows keep the order of their file; look-ups by id must stay cheap.
template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Inserts at the end, or replaces the value of a key already present (its place is kept).
    void Set(const std::string& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            items_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
    }

    const V* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const value_type& at(size_t position) const { return items_.at(position); }

    void reserve(size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }

private:
    std::vector<value_type> items_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace game
