// GameController: background, decoration, green backdrop, shadows and the loading count.
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/components/Light.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/levelplay/flow/GameController.h"
#include "game/levelplay/flow/PooledCopy.h"
#include "game/player/model/UserModel.h"
#include "game/shared/scene/FPSMonitor.h"

namespace game {

namespace {

const std::string kScene = "3dScene/";

engine::Task<engine::Ref<engine::GameObject>> TakeScenery(engine::Ref<engine::GameObject> parent, std::string tag) {
    return TakePooledCopy(std::move(parent), kScene, std::move(tag));
}

// Accepts null, so callers can pass scenery that has not been loaded or is already gone.
void Show(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// The object's name tells which background is shown: for id 3 the target is "levelBg_3", and a
// background of that name is not loaded again. The decoration and tmpPlane belong to background 1
// only.
void GameController::ChangeLevelBg(const EventStruct* es) {
    const int32_t id = UserModel::Ins().levelBgID();
    const std::string target = "levelBg_" + std::to_string(id);
    engine::GameObject* bg = objLevelBg.get();
    if (!bg || bg->name() != target) {
        LoadLevelBg(target);
        Show(objHeYe.get(), id == 1);
        Show(tmpPlane.get(), id == 1);
    }
    initLoadCount(es ? 0 : 1);
}

void GameController::LoadLevelBg(const std::string& target) { LoadLevelBgAsync(Self(this), target); }

// The old background stays until the new one is there, so a failed load leaves the scene as it
// was.
engine::Task<void> GameController::LoadLevelBgAsync(Self self, std::string target) {
    auto taking = TakeScenery(self ? engine::Ref<engine::GameObject>(self->gameObject()) : nullptr, target);
    auto taken = co_await taking;
    if (!self) co_return;
    engine::GameObject* obj = taken ? taken->get() : nullptr;
    if (!obj) {
        engine::Log::Error("GameController: background not loaded: " + target);
        co_return;
    }
    if (engine::GameObject* old = self->objLevelBg.get(); old && old != obj) {
        // Children hidden during use are switched on again, so the next taker from the pool gets
        // the complete background.
        for (engine::Transform* child : old->transform().children()) child->gameObject()->SetActive(true);
        if (PoolManager* pool = PoolManager::Instance())
            pool->ReturnObject(old->name(), old);
        else
            engine::Destroy(old);
    }
    // The name has two uses: ChangeLevelBg compares it with its target, and it is the pool key
    // when this background is returned.
    obj->setName(target);
    self->objLevelBg = obj;
}

void GameController::LoadDecorate() { LoadDecorateAsync(Self(this)); }

engine::Task<void> GameController::LoadDecorateAsync(Self self) {
    const int32_t which = UserModel::Ins().level() == 1 ? 1 : 2;
    auto loading = ResourceManager::AsyncLoadRes<engine::Template>(kScene + "guanqia_" + std::to_string(which) +
                                                                   ResourceManager::kTemplateExt);
    auto loaded = co_await loading;
    if (!self) co_return;
    std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
    if (tpl) self->objHeYe = engine::Instantiate(*tpl, self->gameObject(), true);
    // ChangeLevelBg may have run before the decoration existed, so its visibility is worked out
    // again from the current background id.
    if (engine::GameObject* deco = self->objHeYe.get()) deco->SetActive(UserModel::Ins().levelBgID() == 1);
    // Counted even when the template is missing, so a failed decoration does not hold up the
    // loading count.
    self->initLoadCount(1);
}

void GameController::ShowGreenBg(bool val) { ShowGreenBgAsync(Self(this), val); }

// A "greenBg" child already in place is switched without waiting for a load. The background and
// the decoration change only once the green one has been fetched, always to the opposite state.
engine::Task<void> GameController::ShowGreenBgAsync(Self self, bool val) {
    if (!self) co_return;
    engine::Ref<engine::GameObject> green;
    if (engine::Transform* t = self->transform().Find("greenBg")) {
        green = t->gameObject();
    } else {
        auto taking = TakeScenery(engine::Ref<engine::GameObject>(self->gameObject()), "greenBg");
        auto taken = co_await taking;
        if (!self) co_return;
        if (taken) green = *taken;
    }
    Show(green.get(), val);
    Show(self->objLevelBg.get(), !val);
    Show(self->objHeYe.get(), !val);
}

// The public config and the player's own setting both have to allow shadows; without the config
// there are none.
bool GameController::isShowShadow() const {
    auto pub = ConfigManager::Ins().publicData();
    return pub && pub->isShadow > 0 && UserModel::Ins().IsShadowOn();
}

void GameController::ApplyShadows() {
    if (engine::Light* light = lightObj.get())
        light->setShadows(isShowShadow() ? engine::LightShadows::Hard : engine::LightShadows::None);
}

void GameController::updateShaowState(const EventStruct& /*es*/) {
    const bool on = isShowShadow();
    ApplyShadows();
    // The monitor runs only while shadows are shown and handShadow is negative.
    if (FPSMonitor* monitor = FPSMonitor::Ins()) monitor->SetEnableMonitor(on && UserModel::Ins().handShadow() < 0);
}

// Sets up the frame rate monitor at the third loading step. The background at scene start, the
// decoration and the entry sequence add 1 each, in whatever order they finish: 1, 2, then 3 passes
// the test and the count returns to 0. Background changes by event add 0.
void GameController::initLoadCount(int32_t num) {
    _loadNum += num;
    if (_loadNum <= 2) return;
    _loadNum = 0;
    if (FPSMonitor* monitor = FPSMonitor::Ins())
        monitor->SetEnableMonitor(isShowShadow() && UserModel::Ins().handShadow() < 0);
}

}  // namespace game
