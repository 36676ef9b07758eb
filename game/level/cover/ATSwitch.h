#pragma once
#include "game/level/cover/ATBase.h"

namespace game {

// The leaf switch: closed (1) holds its goose, open (0) lets it go; flips with every goose that reaches the
// race track.
class ATSwitch : public ATBase {
public:
    void SetAnimation(const std::string& animName, bool isLoop) override;
    AdditionType tp() const override { return AdditionType::Switch; }
    int32_t val() const override { return val_; }
    void setVal(int32_t v) override { val_ = v; }
    int32_t totalVal() const override { return totalVal_; }
    void setTotalVal(int32_t v) override { totalVal_ = v; }
    const RemoveCallback& OnRemoveCallback() const override { return onRemoveCallback_; }
    void setOnRemoveCallback(RemoveCallback cb) override { onRemoveCallback_ = std::move(cb); }
    void Init(int32_t val) override;
    void UpdateState() override;
    bool CanClick() override { return val_ == 0; }

    void DumpFields(engine::Json& out) const override;

private:
    int32_t val_ = 0;
    int32_t totalVal_ = 0;
    RemoveCallback onRemoveCallback_;
};

}  // namespace game
