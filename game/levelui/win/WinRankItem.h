#pragma once
#include "game/home/RankItem.h"
#include "game/levelui/win/WinRankData.h"

namespace game {

// A row of the win screen's ranking. Unlike the leaderboard rows it shows every rank as its number.
class WinRankItem : public RankItem {
public:
    void initData(const WinRankData& data, int meIdx);
    // The base's place, then the plain number in the other rows' colour. Places of 0 or below (rows above
    // a player who is first or second) show "-" and no medal.
    void setRank(int rank) override;
    // The player's own row with a login picture downloads it; every other row shows its packaged head.
    void setHeadIcon(int head);
};

}  // namespace game
