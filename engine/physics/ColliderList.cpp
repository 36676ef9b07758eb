/*
 * Keeps the listed colliders in one vector, each holding its own index, so that adding and
 * removing need no search. The object's spatial reference is added and removed with the listing,
 * which lets the grid skip moved objects that have none.
 */
#include "engine/physics/ColliderList.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
// Never freed: components may outlive other statics at exit.
std::vector<Collider*>& List() {
    static auto* list = new std::vector<Collider*>();
    return *list;
}
}  // namespace

void ColliderList::Add(Collider* c) {
    if (c->physicsIndex_ >= 0) return;
    c->physicsIndex_ = static_cast<int>(List().size());
    List().push_back(c);
    if (GameObject* go = c->gameObject()) go->AddSpatialRef();
}

void ColliderList::Remove(Collider* c) {
    int i = c->physicsIndex_;
    if (i < 0) return;
    auto& list = List();
    // The last entry fills the gap: removing index 1 of A B C D leaves A D C, and D's index
    // becomes 1. If c is itself the last, that step gives it index i again, so -1 must be stored
    // afterwards.
    Collider* last = list.back();
    list[static_cast<size_t>(i)] = last;
    last->physicsIndex_ = i;
    list.pop_back();
    c->physicsIndex_ = -1;
    if (GameObject* go = c->gameObject()) go->RemoveSpatialRef();
}

const std::vector<Collider*>& ColliderList::all() { return List(); }

}  // namespace engine
