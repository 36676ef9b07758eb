/*
 * Declares a suit row that remembers its config and whether its pieces are folded out.
 */
#pragma once
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigSuit.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One suit of the collection: picture, name, progress or the claimed look, and its pieces folding out.
class SuitCollectItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::ui::Text> numLab;
    engine::Ref<engine::GameObject> detailContent;
    // Source of new piece cells; when null, only cells already under detailContent can be filled.
    std::shared_ptr<engine::Template> detailItem;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> awardBtn;
    engine::Ref<engine::GameObject> detailBtn;
    // Written by SetDetailShow, which compares against it to skip repeats.
    bool isDetail = false;
    ConfigSuit::Row config;

    void SetData(const ConfigSuit::Row& row);
    void onClickDetail() { SetDetailShow(!isDetail); }
    void OnClickAward();
    void SetDetailShow(bool show);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    // Folding here means a row that was disabled while open is closed when it is enabled again.
    void OnDisable() override { SetDetailShow(false); }
};

}  // namespace game
