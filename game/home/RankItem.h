#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
class UiMaterial;
}  // namespace engine::ui

namespace game {

// One ranking row: place (a medal for the first three), name, level and tier, head picture, and the
// player's own row set apart by its font material and highlight. The win screen's row derives from it.
class RankItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> greenDi;
    engine::Ref<engine::ui::Text> rankLab;
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::ui::Text> levelLab;
    engine::Ref<engine::ui::Image> rankIcon;
    engine::Ref<engine::ui::Image> headIcon;
    engine::Ref<engine::ui::Image> duanIcon;
    std::shared_ptr<engine::ui::UiMaterial> otherColor;
    std::shared_ptr<engine::ui::UiMaterial> meColor;
    bool isMe = false;

    // Ranks up to 100 in the label (below 4 as a medal instead); above 100 "100+".
    virtual void setRank(int rank);
    // A non-empty avatar address is downloaded into the head; otherwise the default head picture.
    virtual void setHead(const std::string& avatar);
    void setMe(bool me);
    // "{0}关" and the tier picture of that level.
    void setNum(int num);
    // Downloads the picture into the head; an empty address or a failed download hides it.
    void LoadAvatar(const std::string& url);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
