/*
 * Declares a cover that holds a countdown, the total it started from and a callback for its
 * opening; UpdateState lowers the countdown and CanClick reads it.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/level/cover/ATBase.h"

namespace engine {
class TextMesh;
}

namespace game {

// The eggshell: hides its goose until a number of geese have reached the race track, cracking in stages.
class ATEggshell : public ATBase {
public:
    void SetAnimation(const std::string& animName, bool isLoop) override;
    AdditionType tp() const override { return AdditionType::Eggshell; }
    int32_t val() const override { return val_; }
    // Stores the count only; the label keeps its old text until the next ShowVal.
    void setVal(int32_t v) override { val_ = v; }
    int32_t totalVal() const override { return totalVal_; }
    void setTotalVal(int32_t v) override { totalVal_ = v; }
    const RemoveCallback& OnRemoveCallback() const override { return onRemoveCallback_; }
    void setOnRemoveCallback(RemoveCallback cb) override { onRemoveCallback_ = std::move(cb); }
    void Init(int32_t val) override;
    void UpdateState() override;
    // Turns true as soon as the count reaches 0, while "Crack4" may still be playing.
    bool CanClick() override { return val_ <= 0; }

    engine::TextMesh* txtNum() const { return txtNum_.get(); }
    void DumpFields(engine::Json& out) const override;

private:
    void ShowVal();

    int32_t val_ = 0;
    // The crack stages are measured against this, so it stays fixed while val_ falls.
    int32_t totalVal_ = 0;
    RemoveCallback onRemoveCallback_;
    engine::Ref<engine::TextMesh> txtNum_;
};

}  // namespace game
