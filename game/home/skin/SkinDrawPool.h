#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/home/skin/SkinRow.h"

namespace game {

// The coin draw's pool: the items a draw may give, each with its weight, in the order they joined. Only
// items with an award row join, so a draw always has something to grant.
class SkinDrawPool {
  public:
    // The pool of a tab's rows for a player at level and sign-in day, who owns what owned() says: unowned
    // draw items (access kind 3) at their own weight, then unowned level items below the level and sign-in
    // items below the day at the smallest draw weight of the tab (owned or not).
    template <class Owned>
    static SkinDrawPool Build(const std::vector<SkinRow>& rows, int32_t level, int32_t signDay, Owned owned) {
        SkinDrawPool pool;
        std::optional<int32_t> least;
        for (const SkinRow& r : rows) {
            if (r.access.size() < 2 || r.access[0] != 3) continue;
            least = least ? std::min(*least, r.access[1]) : r.access[1];
            if (!owned(r.id)) pool.Add(r.id, r.access[1]);
        }
        if (!least) return pool;
        for (const SkinRow& r : rows) {
            if (r.access.size() < 2 || owned(r.id)) continue;
            if ((r.access[0] == 1 && r.access[1] < level) || (r.access[0] == 2 && r.access[1] < signDay))
                pool.Add(r.id, *least);
        }
        return pool;
    }

    // Joins an item with an award row; an item already in keeps its weight.
    void Add(int32_t id, int32_t weight);
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<int32_t, int32_t>>& entries() const { return entries_; }
    std::vector<int32_t> Weights() const;
    // A weighted pick; none when nothing can be drawn (empty, a negative weight, no weight at all).
    std::optional<int32_t> Draw() const;

  private:
    std::vector<std::pair<int32_t, int32_t>> entries_;
};

}  // namespace game
