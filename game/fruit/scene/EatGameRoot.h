#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/foundation/config/ConfigSheeplevel.h"

namespace game {

class LightShadower;

// The root of the fruit scene "EatSheepGame": resets the rule engine, builds the level from the fruit
// tables under the level node (turned and scaled per level), gives the geese their covers, drops the
// camera in, opens the guide or the new-mechanic dialog, switches the light's shadows and drives the idle
// hint each frame. A level that cannot be built is reported and the player goes home.
//
// Template fields: "levelNode", "animalMaterials" (seven colours, colour 1 first), "maskPlane",
// "lightShadower"; the child "bg" holds the scenery.
class EatGameRoot : public engine::Component {
  public:
    static constexpr const char* kPieceFolder = "EatSheepRes/EatPrefab/";
    static constexpr const char* kScenery = "nongchang_2";
    static constexpr float kDesignHeight = 1334.f;
    static constexpr float kCameraDropHeight = 195.f;
    static constexpr float kCameraDropTime = 1.5f;
    static constexpr float kGuideDelay = 1.7f;
    static constexpr float kMechanismDelay = 1.5f;

    engine::Ref<engine::GameObject> levelNode;
    std::vector<engine::Vec4> animalMaterials;
    engine::Ref<engine::GameObject> maskPlane;
    engine::Ref<LightShadower> lightShadower;

    // The body colour of a goose colour (1 to 7); none outside.
    std::optional<engine::Vec4> GetAnimalMaterial(int32_t color) const;
    // The shapes of a goose model that take its colour.
    static bool IsBodyPart(const std::string& name);
    void ShowMaskPlane(bool show);
    void InitLevel();
    void LoadLevelBg(const std::string& target);
    void LoadSceneObjs();
    void ShowLevelNode(const ConfigSheeplevel& lvCfg);
    void CameraAct();
    // The piece template of a layout kind and colour; empty for an unknown kind.
    static std::string PieceTag(int32_t objType, int32_t color);
    // 1334 over the height of the HUD canvas (1 without one).
    float CanvasScale() const;
    bool Built() const { return built_; }

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static engine::Task<void> LoadSceneObjsAsync(engine::Ref<EatGameRoot> self);
    // Logs the broken level, hides the loading window and goes home.
    void FailLevel(int32_t level, const std::string& why);
    void AfterBuild(int32_t level);
    bool built_ = false;
};

}  // namespace game
