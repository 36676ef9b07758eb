/*
 * Creates the challenge model on first use and connects it to the player and level code, which
 * reach it through a rules object and a set of function hooks. All of these go through Ins() at
 * the time of the call, so they keep working after a reset has replaced the model. The remaining
 * methods read today's plan from the player record.
 */
#include "game/challenge/model/ChallengeModel.h"

#include "engine/core/Engine.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

// Null until the first Ins() and again after ResetInstance(), so a reference from Ins() must not
// be kept across a reset.
std::unique_ptr<ChallengeModel> ChallengeModel::instance;

namespace {

// The player record asks the model for the rules of its day plan.
class PlanRules final : public UserModel::ChallengeRules {
public:
    std::vector<int32_t> GetAllLevelGroups(int32_t challengeType) override {
        return ChallengeModel::Ins().GetAllLevelGroups(challengeType);
    }
    int32_t SelectNextGroupWhenAllUsed(const std::vector<int32_t>& allGroups, int32_t challengeType,
                                       int32_t loopType) override {
        return ChallengeModel::Ins().SelectNextGroupWhenAllUsed(allGroups, challengeType, loopType);
    }
    int32_t SelectChallengeThemeID(const ConfigPublic& cfgPublic, int64_t loginTime) override {
        return ChallengeModel::Ins().SelectChallengeThemeID(cfgPublic, loginTime);
    }
    bool ChallengeAwardIsGet(const ConfigChallengeAward& award, int32_t pID) override {
        return ChallengeModel::Ins().ChallengeAwardIsGet(award, pID);
    }
    bool CheckInitAwardListChange(const ConfigPublic& cfgPublic) override {
        return ChallengeModel::Ins().CheckInitAwardListChange(cfgPublic);
    }
    int32_t GetPassChallengeAward(int32_t themeId) override {
        return ChallengeModel::Ins().GetPassChallengeAward(themeId);
    }
};

// UserModel keeps this object's address, so it has to live as long as the program; it holds no
// state of its own.
PlanRules planRules;

// The start-up load plans the day before anything asks for the model, so the rules go in at load time.
const bool hooksInstalled = (ChallengeModel::InstallHooks(), true);

}  // namespace

ChallengeModel& ChallengeModel::Ins() {
    if (!instance) {
        // The static makes this run once per process. The model can be created many times, and
        // each creation would otherwise add another reset handler.
        static const bool resetInstalled = [] {
            engine::Engine::AddResetHandler([] { ResetInstance(); });
            return true;
        }();
        (void)resetInstalled;
        instance.reset(new ChallengeModel());
    }
    return *instance;
}

void ChallengeModel::ResetInstance() { instance.reset(); }

// Only stores pointers and functions; the model itself is not created until one of them is called.
void ChallengeModel::InstallHooks() {
    (void)hooksInstalled;
    UserModel::challengeRules = &planRules;
    PlayerHooks::curChallengeLevel = [] { return Ins().CurChallengeLevel(); };
    LevelHooks::passChallengeLevel = [] { Ins().PassChallengeLevel(); };
    LevelHooks::challengeLevelsLeft = [] { return !Ins().ChallengeLevels().empty(); };
    LevelHooks::updateChallengeCount = [] { Ins().UpdateChallengeCount(); };
    LevelHooks::challengeFirstTrailing = [] { return Ins().ChallengeFirstTrailing(); };
}

int32_t ChallengeModel::ChallengeLevelIndex() const {
    const auto size = static_cast<int32_t>(_curGroupLevels.size());
    // Caps the index at the group's size, one past its last level: a stored 5 with three levels
    // gives 3, and an empty group gives 0.
    return _ChallengeLevelIndex < size ? _ChallengeLevelIndex : size;
}

// Here and in the two methods below, 0 is the answer when the player has no day plan.
int32_t ChallengeModel::TodayType() {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    return day ? day->cType : 0;
}

int32_t ChallengeModel::TodayGroup() {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    return day ? day->levelGroup : 0;
}

int32_t ChallengeModel::TodayTheme() {
    const DailyChallengeDayVo* day = UserModel::Ins().challengeDayData();
    return day ? day->themeID : 0;
}

}  // namespace game
