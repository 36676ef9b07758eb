#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/facade/SdkRecords.h"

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

    // Shows an entry at a rank: own-row look, name, count and tier, rank, head.
    virtual void setData(const tavik::PersonRankData& entry, int rank);
    // Ranks up to 100 in the label (below 4 as a medal instead); above 100 "100+".
    virtual void setRank(int rank);
    // A non-empty avatar address is downloaded into the head; otherwise the default head picture.
    virtual void setHead(const std::string& avatar);
    void setMe(bool me);
    // The count text (NumText) and the tier picture of that count.
    void setNum(int num);
    // "{0}关".
    virtual std::string NumText(int num) const;
    // Downloads the picture into the head; an empty address or a failed download hides it.
    void LoadAvatar(const std::string& url);

    void ReadFields(const engine::FieldReader& f) override;

    // The rules every ranking row shares.
    // The entry is the player's own: a login record exists and its id is the entry's.
    static bool IsOwn(const tavik::PersonRankData& entry);
    // The entry's nickname, or "玩家" and its id when it has none.
    static std::string DisplayName(const tavik::PersonRankData& entry);
    // Names come from the server: shown as they are, never read as colour or size tags.
    static void ShowName(engine::ui::Text* label, const tavik::PersonRankData& entry);
    // The own row takes the login record's avatar when it has one; a web avatar is downloaded, none gives
    // the default head.
    static void ShowHead(engine::ui::Image* head, std::string avatar, bool own);
    // The tier picture of a count.
    static void ShowTier(engine::ui::Image* tier, int num);
};

}  // namespace game
