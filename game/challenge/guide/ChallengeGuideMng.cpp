/*
 * Drives the guide from start to end. Init decides whether it runs and from which step,
 * UpdateGuide shows a text on the overlay, and closing that overlay comes back through
 * OnClickCallback. _step advances as soon as a text is shown but is stored only when the player
 * closes it, so a restart with step 2 still open shows step 2 again.
 */
#include "game/challenge/guide/ChallengeGuideMng.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Routines.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/player/model/UserModel.h"

namespace game {

void ChallengeGuideMng::Awake() { _ins = this; }

void ChallengeGuideMng::OnDestroy() {
    // Only the current instance clears the pointer; destroying an older component must not unset a
    // newer one.
    if (_ins.get() == this) _ins = nullptr;
}

void ChallengeGuideMng::Init() {
    if (_isInit) return;
    auto cfg = ConfigManager::Ins().publicData();
    // Returns before _isInit is set, so a later call can still succeed. With openchallengeLV at
    // 10, level 11 is the first to pass.
    if (!cfg || cfg->challengeSwitch == 0 || UserModel::Ins().level() <= cfg->openchallengeLV) return;
    _isInit = true;
    UserModel::Ins().ChallengeUnlock();
    if (cfg->challengeGuide == 1) {
        _step = DataManager::Instance().GetData<int32_t>(LocalKey::ChallengeGuide, 1);
        // A stored step without a text, such as 4, means the guide is finished.
        _isGuide = _guideTxts.count(_step) > 0;
    } else {
        _isGuide = false;
    }
}

void ChallengeGuideMng::UpdateGuide(int32_t step, engine::Transform* target, bool isForce) {
    // Held as a Ref because the target may be destroyed while the routine waits for the overlay.
    engine::Ref<engine::GameObject> targetObj = target ? target->gameObject() : nullptr;
    engine::Routines::Start(this, [self = engine::Ref<ChallengeGuideMng>(this), step, targetObj,
                                   isForce]() -> engine::Routine {
        if (!self || !self->_isGuide) co_return;
        // Never goes backwards: asking for step 1 when 3 is stored shows 3.
        self->_step = std::max(self->_step, step);
        if (!self->_guideUI) {
            auto loading = ResourceManager::AsyncLoadRes<engine::Template>(kGuideTemplate);
            auto loaded = co_await loading;
            std::shared_ptr<engine::Template> tpl = loaded ? *loaded : nullptr;
            // A failed load shows nothing and leaves the step where it was.
            if (!tpl || !self) co_return;
            // Checked again after the wait, since another call may have created the overlay
            // meanwhile and a second one would stay on screen.
            if (!self->_guideUI) {
                engine::GameObject* obj = engine::Instantiate(*tpl, self->gameObject(), true);
                ChallengeGuideUI* ui = obj ? obj->GetComponent<ChallengeGuideUI>() : nullptr;
                if (!ui) {
                    engine::Log::Error("挑战引导模板缺少 ChallengeGuideUI: " + kGuideTemplate);
                    if (obj) engine::Destroy(obj);
                    co_return;
                }
                self->_guideUI = ui;
                ui->SetOnClickCallback([owner = self] {
                    if (owner) owner->OnClickCallback();
                });
            }
        }
        // The step may have moved past the last text while the overlay loaded.
        auto text = self->_guideTxts.find(self->_step);
        if (!self->_isGuide || text == self->_guideTxts.end()) co_return;
        // A target destroyed meanwhile leaves the step pointing at the overlay itself.
        engine::Transform* at = targetObj ? &targetObj->transform() : nullptr;
        self->_guideUI->SetGuide(at, text->second, isForce);
        self->_step += 1;
    });
}

void ChallengeGuideMng::OnClickCallback() {
    DataManager::Instance().SetData(LocalKey::ChallengeGuide, _step);
    // With three texts, closing step 1 or 2 stores 2 or 3 and returns here; closing step 3 stores
    // 4 and ends the guide.
    if (_step <= static_cast<int32_t>(_guideTxts.size())) return;
    _isCheckSign = true;
    _isGuide = false;
    if (ChallengeGuideUI* ui = _guideUI.get()) engine::Destroy(ui->gameObject());
    _guideUI = nullptr;
    engine::Log::Info("挑战引导结束");
}

VANDRA_REGISTER_COMPONENT(ChallengeGuideMng, "ChallengeGuideMng")

}  // namespace game
