#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::ui {

// What an interface component is, worked out once per component type: the layout walk runs every hit test,
// and casting every component of every object each time would dominate it.
enum ComponentKind : uint32_t {
    kRectTransform = 1u << 0,
    kGraphic = 1u << 1,
    kMask = 1u << 2,
    kRectMask = 1u << 3,
    kLayoutGroup = 1u << 4,
    kCanvasGroup = 1u << 5,
    kCanvas = 1u << 6,
    kContentSizeFitter = 1u << 7,
    kRaycastFilter = 1u << 8,
};

uint32_t KindsOf(const Component& c);

// The first live component of obj of one kind (enabled or not), cast to T.
template <class T>
T* FirstOfKind(const GameObject& obj, ComponentKind kind) {
    for (auto& c : obj.components())
        if (!c->destroyed() && (KindsOf(*c) & kind)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine::ui
