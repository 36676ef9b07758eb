#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/foundation/effect/BombType.h"
#include "game/level/movable/MovableBase.h"

namespace engine {
class TextMesh;
}

namespace game {

// The bomb goose: a fuse that burns down with every collision, its own bumps and strikes alike. The first
// collision lights it (Fire), later ones smoke, and the one that brings the count to 0 blows it up: the
// goose is hidden after 0.5 s and fails the level 0.5 s after that.
// Template fields: "effectParent" (holder of the stage effect), "txtCount" (label of the count).
class MovableBomb : public MovableBase {
public:
    static constexpr float HideDelay = 0.5f;
    static constexpr float FailDelay = 0.5f;

    engine::Ref<engine::GameObject> effectParent;
    engine::Ref<engine::TextMesh> txtCount;
    int32_t bombCount = 0;
    int32_t bombTotal = 0;
    BombType bombType = BombType::None;

    int32_t BombCount() const { return bombCount; }

    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;
    void BeHit(MovableBase* movable) override;

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void OnDisable() override;

private:
    void Blast();
    void ShowCount();
};

}  // namespace game
