#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ClothFigureShow;

// The daily-challenge entry button of the home screen: today's free tries, the pass mark, and the goose
// wearing today's theme award (or the award's icon for a challenge-coin theme); locked below its level.
class ChallengeBtnUI : public engine::Component {
  public:
    static constexpr int32_t kCoinTheme = 22;

    engine::Ref<engine::ui::Text> txtFreeNum;
    engine::Ref<engine::GameObject> objPass;
    engine::Ref<engine::ui::Text> txtChallengeLv;
    engine::Ref<engine::GameObject> btnChallenge;
    engine::Ref<engine::GameObject> btnChallengeUnopen;
    engine::Ref<engine::SkeletonAnimation> skeBtn;
    engine::Ref<ClothFigureShow> clothFigureShow;
    engine::Ref<engine::ui::Image> imgAward;
    bool isOpen = false;

    void InitChallengeData();
    void UpdateNum();
    void OnGmUpdateChallenge(const EventStruct& es);
    void OnSignClose(const EventStruct& es);
    void OnUpdateChallengeNum(const EventStruct& es);
    void OnBtnChallenge();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // The theme's look: the award icon of a coin theme, else the goose in the theme's clothes; neither for
    // a theme or award without a row.
    void ShowTheme();
};

}  // namespace game
