#include "engine/camera/CameraList.h"

#include <algorithm>

namespace engine {

namespace {
// Never freed: components may outlive other statics at exit.
std::vector<Camera*>& List() {
    static auto* list = new std::vector<Camera*>();
    return *list;
}
}  // namespace

void CameraList::Add(Camera* c) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
}

void CameraList::Remove(Camera* c) { std::erase(List(), c); }

const std::vector<Camera*>& CameraList::all() { return List(); }

}  // namespace engine
