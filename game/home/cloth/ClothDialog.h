#pragma once
#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Text;
}

namespace game {

class ClothFigureShow;
class ClothPartPos;
class ClothPropItem;

// The dress-up screen: a slot per part and one for suits, the list of choices for the chosen slot, the
// figure wearing the outfit being edited, keep and take-off-all. Nothing reaches the player record before
// keep, except that new marks cleared by a choice stay cleared.
class ClothDialog : public BaseView {
  public:
    // Local y of the list panel and the slots panel, shown or hidden, for a canvas height.
    struct PanelY {
        float list, slots;
    };
    static PanelY PanelsAt(bool shown, float canvasHeight);

    engine::Ref<engine::GameObject> partCon;
    engine::Ref<engine::GameObject> propContent;
    engine::Ref<engine::GameObject> scroll;
    engine::Ref<engine::ui::Text> collectLab;
    engine::Ref<engine::GameObject> stateCon;
    engine::Ref<ClothFigureShow> figureGraphic;
    engine::Ref<engine::GameObject> pictureBtn;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnCloseList;
    std::shared_ptr<engine::Template> propItem;

    std::array<int32_t, 6> curClothes{};
    std::vector<int32_t> newClothes;
    std::map<int32_t, int32_t> newLocalSuits;
    engine::Ref<ClothPartPos> curPart;
    std::vector<engine::Ref<ClothPartPos>> partList;
    engine::Ref<ClothPartPos> suitPart;
    std::vector<engine::Ref<ClothPropItem>> propItems;
    float cavansHeight = 1334.f;

    void onShow(std::any params) override;
    void OnClickPartBtn(ClothPartPos* part) { setChoosePart(part, false); }
    void OnClosePropContentBtn() { setChoosePart(nullptr, false); }
    void OnKeepBtn();
    void OnAllUnLoadBtn();
    void AllUnLoad();
    void ChangeSuit(int32_t suitId);
    void OnPictureBtn();
    void OnPropItemClick(ClothPropItem* cell);
    // The outfit being edited equals the worn one.
    bool IsSaved() const;

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void initUI();
    void setPropItemShow(bool show, bool isInit);
    void setChoosePart(ClothPartPos* part, bool isInit);
    void ShowPropItems(const std::vector<int32_t>& ids, bool isSuit);
    void ShowSlots();
    void RefreshSelected();
    void checkNeedKeep();
    void RefreshPartRed(ClothPartPos* part);
    void RefreshPictureRed();
    void OnCollectRedDot(const EventStruct& evt);
};

}  // namespace game
