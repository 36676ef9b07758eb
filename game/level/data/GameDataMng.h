#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/CloudData.h"
#include "game/foundation/config/ConfigLevelMap.h"
#include "game/foundation/config/MovableData.h"
#include "game/level/data/PlayMode.h"
#include "game/level/data/PropType.h"
#include "game/level/movable/MovableType.h"

namespace game {

class MovableBase;

// The state of the level being played: live geese, combo, the selected prop and its counters, pause,
// game state (0 playing, 1 won, 2 failed), the level's coins, play-report counters, clouds and the play
// mode. One instance for the run; StartGame resets it when a level starts. Main thread only.
class GameDataMng {
public:
    static GameDataMng& Ins();
    // Drops the instance (Engine::Reset; tests).
    static void ResetInstance();

    // ---- level life ----
    void StartGame(ConfigLevelMap::Row lvData, bool hasTip);
    void AddMovable(MovableBase* goose);
    // A goose left the board.
    void RemoveMovable(MovableBase* goose);
    // Ends a won level once.
    void GameWin();
    // Covers set themselves up once the entry animation has ended.
    void EnterAnimFinish();
    // Idle hint, then combo expiry; once per frame, paused or not.
    void GameUpdate();
    // Steps every cover (a goose reached the race track).
    void UpdateAdditionState();
    // The stuck test, with its tip.
    void CheckDeadTip();
    bool isDead() const;
    // Credits the moved-out count when the level scene closes.
    void LevelInterrupt();

    // ---- look-ups ----
    // The listed goose whose own object is node.
    MovableBase* GetMovableByNode(const engine::GameObject* node) const;
    // Ends every idle hint.
    void ClickMovable();
    // The first listed goose standing on the guide cell 405.
    engine::GameObject* GetGuideMovable() const;
    MovableBase* GetMovableByType(MovableType type) const;
    const MovableData* GetMovelePlaceInfo(const std::string& index) const;
    // Same-facing geese in line behind the goose, by the cells they stand on now, nearest first.
    std::vector<MovableBase*> GetMoveFaceMovables(MovableBase* goose) const;

    // ---- play-report counters ----
    void addPlayReport(const std::string& key, int32_t value);
    int32_t getPlayReport(const std::string& key) const;
    void clearPlayReport() { playReports.clear(); }

    // ---- modes ----
    bool IsNormalMode() const { return _playMode == PlayMode::Normal; }
    bool IsChallengeMode() const { return _playMode == PlayMode::Challenge; }
    // The day's challenge kind is the fruit-eating mode, whatever the play mode.
    bool IsSheepType() const;
    bool IsChallengeSheep() const { return IsChallengeMode() && IsSheepType(); }

    // ---- properties ----
    // Live geese in placement order.
    std::vector<MovableBase*> MovableList() const;
    int32_t ComboCount() const { return comboCount; }
    PropType CurPropType() const { return curPropType; }
    void setCurPropType(PropType tp);
    int32_t RemovePropCount() const { return removePropCount; }
    int32_t TurnOurProbCount() const { return turnOurProbCount; }
    // Stores the value while below the turn total, else 0.
    void setTurnOurProbCount(int32_t v);
    bool IsPause() const { return isPause; }
    // Stores the flag and sends "PauseGame" with it, every time.
    void setIsPause(bool v);
    int32_t GameState() const { return _gameState; }
    void setGameState(int32_t v);
    int32_t Coin() const { return coin; }
    void setCoin(int32_t v) { coin = v; }
    float gameTime() const;
    int32_t progress() const;
    int32_t moveOutCount() const { return _moveOutCount; }
    void setMoveOutCount(int32_t v) { _moveOutCount = v; }
    PlayMode playMode() const { return _playMode; }
    void setPlayMode(PlayMode m) { _playMode = m; }
    bool HasOperateTip() const { return hasOperateTip; }
    const ConfigLevelMap::Row& LevelData() const { return levelData; }
    const std::vector<CloudData>& CloudList() const { return cloudList; }
    int32_t MovableCount() const { return _movableCount; }
    float OpsTipTime() const { return opsTipTime; }
    MovableBase* OpsTipMovable() const;
    float ComboTime() const { return comboTime; }

    GameDataMng(const GameDataMng&) = delete;
    GameDataMng& operator=(const GameDataMng&) = delete;

private:
    GameDataMng() = default;
    void OpsTipUpdate();
    void ComboUpdate();
    void CloudCountDown();
    void LevelWinCount();

    static std::unique_ptr<GameDataMng> _instance;

    std::vector<engine::Ref<MovableBase>> movableList;
    float opsTipTime = 0.f;
    float opsTipTimeMax = 0.f;
    engine::Ref<MovableBase> opsTipMovable;
    float comboTime = 0.f;
    float comboTimeMax = 0.f;
    int32_t comboCount = 0;
    PropType curPropType = PropType::None;
    int32_t removePropCount = 0;
    int32_t removePropTotal = 0;
    int32_t turnOurProbCount = 0;
    int32_t turnPropTotal = 0;
    bool isPause = false;
    int32_t _gameState = 0;
    bool hasOperateTip = false;
    int32_t coin = 0;
    float _startTime = 0.f;
    int32_t _movableCount = 0;
    int32_t _moveOutCount = 0;
    ConfigLevelMap::Row levelData;
    std::vector<CloudData> cloudList;
    std::map<std::string, int32_t> playReports;
    PlayMode _playMode = PlayMode::Normal;
};

}  // namespace game
