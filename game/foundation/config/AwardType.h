#pragma once

namespace game {

// Kinds of award rows (ConfigAward::type).
enum class AwardType {
    gold = 1,
    animal = 2,
    trail = 3,
    decorate = 4,
    bg = 5,
    turnProp = 6,
    removeProp = 7,
    freshProp = 8,
    noAd = 9,
    gift = 10,
    emao = 20,
    randomDecorate = 21,
    challengeCoin = 22,
    challengeExtraNum = 23,
};

}  // namespace game
