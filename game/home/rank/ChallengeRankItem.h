#pragma once
#include <string>

#include "game/home/RankItem.h"

namespace game {

// A row of the leaderboard screen, also its own row: the count reads "{0}次" on the challenge boards and
// "{0}关" on the world board. Filled by the recycling list at list index i with rank i + 4.
class ChallengeRankItem : public RankItem {
  public:
    // The main tab the row belongs to: 0 world, 2 challenge.
    int itemType = 0;

    std::string NumText(int num) const override;
    // Nothing without a rank label; no medal picture is asked for without a medal image.
    void setRank(int rank) override;
    void setHead(const std::string& avatar) override;
    void ScrollCellIndex(int index, const tavik::PersonRankData& entry, int type);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
