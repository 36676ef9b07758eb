#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace game {

// The home screen, to the least that start-up and the level dialogs rely on: its start button plays the
// main mode, its settings button opens "SetDialog" and its ranking button "WinRankDialog".
class HomeScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "Home";

    engine::Ref<engine::ui::Button> btnGame;
    engine::Ref<engine::ui::Button> btnSet;
    engine::Ref<engine::ui::Button> btnRank;

    // Shows the loading window, sets the main mode and loads "Game".
    void onBtnGame();
    void onBtnSet();
    void onBtnRank();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
};

}  // namespace game
