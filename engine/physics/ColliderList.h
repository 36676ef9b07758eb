#pragma once
#include <vector>

namespace engine {

class Collider;

// Every collider that has come to life and is not destroyed. Whether it is enabled and on an active object
// is checked at each query, so the list never goes stale.
class ColliderList {
public:
    static void Add(Collider* c);
    static void Remove(Collider* c);
    static const std::vector<Collider*>& all();
};

}  // namespace engine
