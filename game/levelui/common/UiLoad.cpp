/*
 * Loads a template asynchronously and instantiates it once the load has finished.
 */
#include "game/levelui/common/UiLoad.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "game/foundation/view/ResourceManager.h"

namespace game {

// Both parameters are taken by value so that the coroutine owns them across the wait; the parent
// is tested only after resuming, since it can be destroyed meanwhile.
engine::Task<engine::Ref<engine::GameObject>> UiLoad::Copy(std::string address, engine::Ref<engine::GameObject> parent) {
    auto tpl = co_await ResourceManager::AsyncLoadRes<engine::Template>(address + ResourceManager::kTemplateExt);
    if (!tpl || !*tpl || !parent) co_return engine::Ref<engine::GameObject>();
    co_return engine::Ref<engine::GameObject>(engine::Instantiate(*tpl, parent.get(), true));
}

}  // namespace game
