#pragma once

namespace game {

class PoolManager;

// Makes the start scene's persistent "PoolManager" object with its pool, kept across scene loads. Its
// placement (the origin) is where reused objects stand before callers place them. Answers the registered
// pool (an earlier one, if there was).
class PoolRootBuilder {
  public:
    static PoolManager* Build();
};

}  // namespace game
