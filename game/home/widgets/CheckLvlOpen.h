#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/home/widgets/LevelOpenType.h"

namespace game {

struct SignDataType;

// The level gate of a home button: each time it is enabled it shows or hides its own object by the rule of
// its feature, or leaves it as the scene set it.
class CheckLvlOpen : public engine::Component {
  public:
    LevelOpenType btnTp = LevelOpenType::none;

    void setShow();
    // Shown, hidden, or none to leave the object as it is.
    static std::optional<bool> Shows(LevelOpenType tp, int32_t level, const SignDataType& sign);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void OnEnable() override;
};

}  // namespace game
