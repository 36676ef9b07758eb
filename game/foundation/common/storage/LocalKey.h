/*
 * Names store keys as shared constants, so that code reading a value and code writing it use the
 * same text.
 */
#pragma once
#include <string>

namespace game {

// Storage keys kept outside the player record.
struct LocalKey {
    // These texts are the keys in saved data: change one and values saved under the old text are
    // no longer found.
    static inline const std::string NewAnimal = "newAnimal";
    static inline const std::string NewTrailing = "newTrailing";
    static inline const std::string NewClothes = "newClothes";
    // Lookup is case-sensitive, and this text starts with a capital, unlike the three above.
    static inline const std::string NewClothesSuit = "NewClothesSuit";
    static inline const std::string NewDayTask = "NewDayTask";
    static inline const std::string ChallengeZoomGuide = "ChallengeZoomGuide";
    static inline const std::string ChallengePassRate = "ChallengePassRate";
    static inline const std::string ChallengeNewMechanism = "ChallengeNewMechanism";
    static inline const std::string ChallengeFirstSkin = "ChallengeFirstSkin";
    static inline const std::string ChallengeGuide = "ChallengeGuide";
};

}  // namespace game
