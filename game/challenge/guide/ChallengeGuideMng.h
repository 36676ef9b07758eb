#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/challenge/guide/ChallengeGuideUI.h"

namespace game {

// The three-step guide that leads a newly qualified player to the daily-challenge entry. The step
// reached is kept in local storage ("ChallengeGuide"), so a restart resumes it and step 4 ends it for good.
// A scene component; the one that comes to life last is Ins.
class ChallengeGuideMng : public engine::Component {
public:
    static ChallengeGuideMng* Ins() { return _ins.get(); }

    // Template of the overlay, below "Assets/".
    static inline const std::string kGuideTemplate = "uiPrefab/ChallengeGuideUI";

    // Once per component: opens the challenge records and reads the stored step, when the challenge is
    // on and the player is past its level.
    void Init();
    // Shows the step (or the stored one, when further) pointing at target, then advances the step. The
    // overlay loads on first use, so the step shows on a later frame.
    void UpdateGuide(int32_t step, engine::Transform* target, bool isForce);
    // The player closed a step.
    void OnClickCallback();

    int32_t Step() const { return _step; }
    bool IsGuide() const { return _isGuide; }
    bool IsCheckSign() const { return _isCheckSign; }
    void setIsCheckSign(bool v) { _isCheckSign = v; }
    ChallengeGuideUI* GuideUI() const { return _guideUI.get(); }
    const std::map<int32_t, std::string>& GuideTxts() const { return _guideTxts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ChallengeGuideMng> _ins;

    std::map<int32_t, std::string> _guideTxts{
        {1, "每日挑战开启了，快去看看吧"},
        {2, "点击入口按钮查看挑战内容和奖励"},
        {3, "每日有三次免费挑战机会，准备好就挑战试试！"},
    };
    int32_t _step = 1;
    bool _isGuide = false;
    engine::Ref<ChallengeGuideUI> _guideUI;
    bool _isInit = false;
    bool _isCheckSign = true;
};

}  // namespace game
