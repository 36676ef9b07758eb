#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/config/ConfigLevel.h"
#include "game/foundation/config/ConfigLevelMap.h"

namespace engine {
class Light;
}

namespace game {

class Cloud;
class MovableBase;

// The scene controller of the "Game" scene (the main mode and the hard daily challenge): resolves the level,
// starts the level state, takes the geese from the pool one by one onto their cells, loads the background
// and the decoration, then runs the entry: clouds and the board shown after 0.01 s, the geese's flight, the
// mechanic introduction and the shadows 1.5 s later. During play it drives the level state each frame,
// keeps the clouds' numbers, and handles fail, revive and the next hard challenge level built in place.
//
// Template fields: "objPlane", "tmpPlane", "lightObj" (object paths), "levelNode" (the board, default the
// child "level").
class GameController : public engine::Component {
public:
    static constexpr float CloudDelay = 0.01f;
    static constexpr float IntroDelay = 1.5f;
    static constexpr float ReferenceHeight = 1334.f;
    static constexpr float ChallengeScaleCut = 0.05f;
    static inline const std::string ChallengeBg = "nongchang";
    static inline const std::string kLevelUnavailableTip = "关卡加载失败";

    // The registered controller; when none is registered, the first one in the scene.
    static GameController* Ins();

    engine::Ref<engine::GameObject> objPlane;
    engine::Ref<engine::GameObject> tmpPlane;
    engine::Ref<engine::Light> lightObj;
    engine::Ref<engine::GameObject> objLevelBg;
    engine::Ref<engine::GameObject> levelNode;
    engine::Ref<engine::GameObject> objHeYe;
    std::map<int32_t, engine::Ref<Cloud>> cloudDict;
    int32_t _loadNum = 0;
    float levelNodeScale = 1.f;

    // ---- building ----
    void InitLevel();
    void InitChallengeLv();
    // A level whose tables or layout are missing cannot be played: the player is told and taken home.
    void LevelUnavailable();
    void InitMovables(ConfigLevelMap::Row levelData, ConfigLevel::Row lvCfg);
    // Creates the geese one after another; onComplete runs once the last one is placed.
    void CreateMovables(const std::vector<MovableData>& movables, engine::GameObject* board,
                        std::function<void()> onComplete);
    // The entry flight (see EnterAnimation); answers whether it plays.
    bool enterAni(const std::vector<MovableBase*>& moveObjs, std::function<void()> finishCb);
    engine::Task<void> CreateClouds();
    void UpdateCloudCount(int32_t index, int32_t count);

    // ---- scenery ----
    // es none: the call at scene start (counted as a loading step).
    void ChangeLevelBg(const EventStruct* es);
    void OnChangeLevelBg(const EventStruct& es) { ChangeLevelBg(&es); }
    void LoadLevelBg(const std::string& target);
    void LoadDecorate();
    void ShowGreenBg(bool val);
    bool isShowShadow() const;
    void updateShaowState(const EventStruct& es);
    void initLoadCount(int32_t num);

    // ---- play ----
    void OnMovableToFail(const EventStruct& es);
    void OnMoveableRevive(const EventStruct& es);
    void OnChallengeNextLv(const EventStruct& es);
    void OnSelectUseProp(const EventStruct& es);

    // The last level build has finished its entry (covers set up, taps let through).
    bool EnterFinished() const { return enterFinished_; }
    // Counts level builds, so late work of an earlier build in the same scene is dropped.
    uint64_t LevelSerial() const { return levelSerial_; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Self = engine::Ref<GameController>;
    static engine::Task<void> CreateMovablesAsync(Self self, std::vector<MovableData> movables,
                                                  engine::Ref<engine::GameObject> board, uint64_t serial,
                                                  std::function<void()> onComplete);
    static engine::Task<void> CreateCloudsAsync(Self self, uint64_t serial);
    static engine::Task<void> ShowBoardAsync(Self self, ConfigLevel::Row row, uint64_t serial);
    static engine::Task<void> LoadLevelBgAsync(Self self, std::string target);
    static engine::Task<void> LoadDecorateAsync(Self self);
    static engine::Task<void> ShowGreenBgAsync(Self self, bool val);
    void EnterSequence(ConfigLevelMap::Row layout, ConfigLevel::Row row, uint64_t serial);
    void EnterFinish(uint64_t serial);
    void ApplyShadows();
    void Subscribe(bool on);
    float BoardScale(const ConfigLevel& row) const;

    static engine::Ref<GameController> _instance;
    uint64_t levelSerial_ = 0;
    bool enterFinished_ = false;
    bool subscribed_ = false;
};

}  // namespace game
