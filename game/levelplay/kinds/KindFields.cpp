/*
 * Resolves template fields to objects and labels, falling back to the children when a field is
 * absent or gives nothing, and wraps the event and list lookup the kinds use around failing a
 * level.
 */
#include "game/levelplay/kinds/KindFields.h"

#include "engine/core/FieldReader.h"
#include "engine/render/components/TextMesh.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/movable/MovableBase.h"

namespace game {

// A field that is present but gives no object falls through to the child search. The owner must
// not be null.
engine::GameObject* KindFields::Holder(engine::GameObject* owner, const engine::FieldReader& f,
                                       const std::string& field, const std::string& childName) {
    if (f.Has(field))
        if (engine::GameObject* o = f.Object(field)) return o;
    if (engine::Transform* t = owner->transform().Find(childName)) return t->gameObject();
    return engine::GameObject::Create(childName, owner);
}

// The result is null when neither the field nor the children yield a label, so callers test it
// before use.
engine::TextMesh* KindFields::Label(engine::GameObject* owner, const engine::FieldReader& f,
                                    const std::string& field) {
    if (f.Has(field))
        if (engine::GameObject* o = f.Object(field))
            if (auto* t = o->GetComponent<engine::TextMesh>()) return t;
    return owner->GetComponentInChildren<engine::TextMesh>(true);
}

void KindFields::ClearChildren(engine::GameObject* node) {
    if (!node) return;
    engine::Transform& t = node->transform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = t.childCount(); i-- > 0;) engine::Destroy(t.GetChild(i)->gameObject());
}

void KindFields::SendFail(MovableBase* goose) { EventMng::dispatchEvent(EventCode::MovableToFail, goose); }

bool KindFields::IsListed(const MovableBase* goose) {
    return goose && GameDataMng::Ins().GetMovableByNode(goose->gameObject()) != nullptr;
}

}  // namespace game
