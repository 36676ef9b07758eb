#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

// Fixed texts, storage-key names, icon folders and the tables of the goose kinds.
struct Constant {
    static inline const std::string Local_Music = "local_music_switch";
    static inline const std::string Local_Sound = "local_sound_switch";
    static inline const std::string Local_Vibrator = "local_vibrator_switch";
    static inline const std::string Local_Hd = "Local_Hd_switch";

    static inline const std::string path_icon_clothes = "Assets/Res/clothes";
    static inline const std::string path_icon_trailing = "Assets/Res/trailing";
    static inline const std::string path_icon_animal = "Assets/Res/animal";
    static inline const std::string path_icon_award = "Assets/Res/award";

    static constexpr int defaultHead = 1000;

    static inline const std::string ATEggshellTip = "先挪出指定数量鹅解锁蛋壳";
    static inline const std::string ATSwitchTip = "挪出一只鹅改变当前状态后才可移动";
    static const std::string ChallengeHelp;

    // Mechanic texts by goose kind minus one (kinds 1 to 9); "$" stands for the kind's configured count.
    static const std::vector<std::string> MechanismTip;
    // Display names by goose kind 0 to 9.
    static const std::vector<std::string> ChallengeMechanismNames;
    // Goose kind number -> the pool tag and template name of its model. Covers and clouds have none.
    static const std::map<int, std::vector<std::string>> MovableNames;
    // Share pictures, read pairwise: identifier and address.
    static const std::vector<std::string> imageIdList;
    static const std::vector<std::string> imageUrlList;
};

}  // namespace game
