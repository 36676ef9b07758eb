#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One place of the leaderboard's top three: name, count and tier, head. The place itself is fixed.
class TopChallengeRankItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::ui::Text> levelLab;
    engine::Ref<engine::ui::Image> headIcon;
    engine::Ref<engine::ui::Image> duanIcon;
    bool isMe = false;
    int itemType = 0;

    void setData(const tavik::PersonRankData& entry, int rank);
    void setNum(int num);
    void setHead(const std::string& avatar);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
