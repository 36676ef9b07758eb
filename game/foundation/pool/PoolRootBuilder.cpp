/*
 * Creates the pool object, then reads back the registered pool, falling back to the new component
 * while none is registered.
 */
#include "game/foundation/pool/PoolRootBuilder.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolManager.h"

namespace game {

PoolManager* PoolRootBuilder::Build() {
    auto* obj = engine::GameObject::Create("PoolManager");
    auto* pool = obj->AddComponent<PoolManager>();
    PoolManager* registered = PoolManager::Instance();
    return registered ? registered : pool;
}

}  // namespace game
