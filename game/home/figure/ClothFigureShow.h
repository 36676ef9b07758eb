#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

// The player's goose in an outfit, on an interface skeleton. Each clothes piece is one or more slots whose
// names begin with its three-digit id; the figure remembers what each such slot showed when it came to
// life and later shows or empties those slots a hundred at a time. Dance ids (600-699) play animations,
// and circles 504-507 add an effect template whose parts "quan1" and "quan2" go under the two anchors.
// It keeps no outfit: callers dress it again whenever the outfit changes.
class ClothFigureShow : public engine::Component {
  public:
    static inline const std::string kCircleTemplate = "uiPrefab/ClothQuan";

    engine::Ref<engine::SkeletonAnimation> figureGraphic;
    engine::Ref<engine::GameObject> quan1;
    engine::Ref<engine::GameObject> quan2;
    // Slot key (the clothes id a slot draws) -> the slots that carry it.
    std::map<int32_t, std::vector<std::string>> slotMap;
    // Slot name -> the attachment it showed when the figure came to life.
    std::map<std::string, std::string> AttachmentMap;

    // setClothesShow for each entry, index 0 first (a six-entry outfit's dance last).
    void initClothes(const std::vector<int32_t>& ids);
    void initClothes(const std::array<int32_t, 6>& ids) {
        initClothes(std::vector<int32_t>(ids.begin(), ids.end()));
    }
    // The default outfit with the given clothes put in place by their part; ids without a row are skipped.
    void wearClothes(const std::vector<int32_t>& clothesIds);
    // The outfit wearClothes dresses in.
    static std::array<int32_t, 6> OutfitOf(const std::vector<int32_t>& clothesIds);
    void setClothesShow(int32_t id);
    void SetSlot(const std::string& slot, bool show);
    // Starts the circle effect of a circle id; the latest request decides what the anchors show.
    void SetExtraCircleShow(int32_t id);
    void PlayFigure(const std::string& animName, bool loop);
    static std::string GetAnimationName(int32_t id);
    // The key of a slot name: its first three characters as a number; none for any other name.
    static bool SlotKey(const std::string& slotName, int32_t& key);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void ClearAnchors();

    // Grows with every circle request and every disable: a load answers only while it is the latest.
    uint64_t _circleRequest = 0;
};

}  // namespace game
