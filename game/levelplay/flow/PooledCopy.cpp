/*
 * Fetches an object by tag, through the pool if there is one and otherwise by loading and
 * instantiating the template directly.
 */
#include "game/levelplay/flow/PooledCopy.h"

#include "engine/assets/Instantiate.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

engine::Task<engine::Ref<engine::GameObject>> TakePooledCopy(engine::Ref<engine::GameObject> parent,
                                                             std::string folder, std::string tag) {
    const std::string address = folder + tag + ResourceManager::kTemplateExt;
    // With a pool present its answer is final: if it yields nothing, the caller gets an empty
    // reference and the direct load is not tried.
    if (PoolManager* pool = PoolManager::Instance()) {
        auto taking = pool->CheckPool(parent ? &parent->transform() : nullptr, tag, address);
        auto taken = co_await taking;
        co_return taken ? *taken : engine::Ref<engine::GameObject>();
    }
    auto loading = ResourceManager::AsyncLoadRes<engine::Template>(address);
    auto loaded = co_await loading;
    std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
    // The parent is tested after the load, because it may have been destroyed in the meantime.
    if (!tpl || !parent) co_return engine::Ref<engine::GameObject>();
    engine::GameObject* obj = engine::Instantiate(*tpl, parent.get(), true);
    if (obj) obj->setName(tag);
    co_return engine::Ref<engine::GameObject>(obj);
}

}  // namespace game
