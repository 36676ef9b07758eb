#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// A world-space goose dressed by skins instead of slot switching: a "clothSkin" that takes generated
// attachments (a picture on a slot), and a character skin rebuilt from nine skin parts. Nothing in the game
// creates it; it works where a scene holds one.
class FigureSkinCharacter : public engine::Component {
  public:
    static constexpr const char* kClothSkin = "clothSkin";
    static constexpr const char* kCharacterSkin = "character-base";

    engine::Ref<engine::SkeletonAnimation> figureGraphic;
    std::string sourceMaterial;
    // Slot name -> slot name, for every slot of the skeleton.
    std::map<std::string, std::string> slotMap;
    // Slot name -> the attachment made for it.
    std::map<std::string, std::string> cachedAttachments;
    std::string clothSkin;
    std::string characterSkin;
    // Skin part 1 to 9 -> a skin of the skeleton data ("" leaves the part out).
    std::map<int, std::string> skinConf{{1, "body"}, {2, "head"}, {3, "eyes"}, {4, "beak"},  {5, "wings"},
                                        {6, "tail"}, {7, "legs"}, {8, "feet"}, {9, "shadow"}};

    void ChangeSlotAttachment(const std::string& slotName, const std::string& url);
    void ChangePartSkin(int partType, int index);
    void PlayFigure(const std::string& animName, bool loop);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void RefreshSkeletonAttachments();
};

}  // namespace game
