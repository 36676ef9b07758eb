#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ClothFigureShow;

// The home screen's controller: home music, the level label, the dressed goose, the sign-in that opens by
// itself when due, and the buttons that open every out-of-level dialog by name or start the next level.
// Its buttons are bound by the scene's "clicks" map (handler name -> button path).
class HomeScene : public engine::Component {
  public:
    static constexpr const char* kSceneName = "Home";
    static constexpr const char* kMusic = "mainbjm";
    static inline const std::string kGiftPacksTemplate = "uiPrefab/GiftPacksUI";

    engine::Ref<engine::ui::Text> lvlLab;
    engine::Ref<engine::GameObject> btnRank;
    engine::Ref<engine::GameObject> topTrans;
    engine::Ref<engine::ui::Button> startBtn;
    engine::Ref<ClothFigureShow> figureGraphic;

    // "新手引导" at level 1, else "第{0}关" with the levels passed.
    static std::string LevelText(int32_t level);

    void setUI();
    void setFigureShow(const EventStruct& es);

    void onBtnLuckySign();
    void onBtnSet();
    void onBtnWinRank();
    void onBtnRank();
    void onBtnSkin();
    void onBtnCloth();
    void onBtnDayTask();
    // Shows the loading window, sets the main mode and loads "Game".
    void onBtnGame();
    void setRankBtn() {}
    void onBtnEatSheep() {}
    // The gift-packs drawer under topTrans once a gift-pack entry is open; nothing calls it.
    engine::Task<void> loadWxGiftPackAsync();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
