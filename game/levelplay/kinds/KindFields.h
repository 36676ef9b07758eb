#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class FieldReader;
class TextMesh;
}  // namespace engine

namespace game {

// Template helpers shared by the goose kinds.
struct KindFields {
    // The object named by the field, else the child of that name, made when missing (stage effects need
    // a holder of their own: clearing it must never touch the model).
    static engine::GameObject* Holder(engine::GameObject* owner, const engine::FieldReader& f, const std::string& field,
                                      const std::string& childName);
    // The label named by the field, else the first label below the owner.
    static engine::TextMesh* Label(engine::GameObject* owner, const engine::FieldReader& f, const std::string& field);
    // Destroys every child of the node, the last first.
    static void ClearChildren(engine::GameObject* node);
    // Sends "MovableToFail" with the goose as its payload.
    static void SendFail(class MovableBase* goose);
    // The goose is still on the board in the level's list.
    static bool IsListed(const class MovableBase* goose);
};

}  // namespace game
