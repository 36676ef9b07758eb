#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

// A cloud over a cell with a number; at 0 it dissolves. Its collider on the tap layer takes taps away from
// the geese under it. Template field: "txtCount" (path of the label, whose parent holds its display).
class Cloud : public engine::Component {
public:
    engine::Ref<engine::TextMesh> txtCount;

    void UpdateCount(int32_t count);
    int32_t count() const { return count_; }
    bool removing() const { return removing_; }

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;

private:
    void StartRemove();

    int32_t count_ = 0;
    bool removing_ = false;
};

}  // namespace game
