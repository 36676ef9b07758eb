/*
 * Copies the board's placement and visibility every frame.
 */
#include "game/levelplay/flow/BoardGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace game {

VANDRA_REGISTER_COMPONENT(BoardGrid, "BoardGrid")

void BoardGrid::ReadFields(const engine::FieldReader& f) {
    if (f.Has("board")) board = f.Object("board");
}

void BoardGrid::LateUpdate() {
    engine::GameObject* b = board.get();
    if (!b) return;
    engine::Transform& t = transform();
    // Position and rotation are copied in world space but scale locally, so both parents need the
    // same scale.
    t.setPosition(b->transform().position());
    t.setRotation(b->transform().rotation());
    t.setLocalScale(b->transform().localScale());
    // The children are switched, not this object, which must stay active to keep following.
    const bool shown = b->activeInHierarchy();
    for (engine::Transform* child : t.children())
        if (child->gameObject()->activeSelf() != shown) child->gameObject()->SetActive(shown);
}

}  // namespace game
