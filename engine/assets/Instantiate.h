#pragma once
#include <memory>
#include <vector>

#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

namespace engine {

// Live copies of templates. The whole tree is built first, with awakening held back: components are made
// through the ComponentRegistry by type name (an unknown type is logged and skipped), then every component
// reads its fields with object paths bound inside the copy, and only then do all of them wake, before any
// of them starts. The copy's root is named after the template plus "(Clone)".
//
// A node's "rect" block goes to a component of type kRectComponentType, made first on that object, when
// such a type is registered (the interface registers it); otherwise it is left unread.
inline constexpr const char* kRectComponentType = "RectTransform";

// Under parent (or at the root of the scene). keepLocal keeps the template's placement as the local one;
// otherwise the template's placement is taken as the world placement and kept.
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr, bool keepLocal = true);
// At a world position and rotation, under parent; the scale is the template's.
GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, GameObject* parent = nullptr);
// A null template logs an error and answers null.
GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent = nullptr, bool keepLocal = true);

// A scene's root objects, named as written, at the root of the active scene.
std::vector<GameObject*> InstantiateScene(const SceneAsset& scene);

}  // namespace engine
