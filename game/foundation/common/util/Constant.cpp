/*
 * Defines the texts and tables that the header only declares; entry order matters, since positions
 * are tied to goose kinds or to a parallel list.
 */
#include "game/foundation/common/util/Constant.h"

namespace game {

const std::string Constant::ChallengeHelp =
    "1：通关挑战将会获得今日奖励主题中的任一件奖励；\n"
    "2：每日奖励主题不同，集齐装扮套装可以在图鉴中获得额外奖励哦；\n"
    "3：挑战难度较高，加油通关吧！";

// Kind 1 reads entry 0 and kind 9 reads entry 8, so inserting a line shifts the tips of the kinds
// after it.
const std::vector<std::string> Constant::MechanismTip = {
    "被撞击或撞击$次后爆炸",
    "炸弹时间到0后爆炸",
    "滑动大象掉头，可以选择不同方向挪出",
    "前进方向遇阻将反弹回来",
    "熊孩子会抓溜走的鹅",
    "优先挪走指定数量的动物让云朵散开吧",
    "优先挪出可腾出更多空间",
    "挪出蛋壳上显示数量的鹅让鹅出现",
    "移出鹅将改变叶子遮挡状态",
};

// Indexed by the kind itself, so kind 1 is entry 1 here but entry 0 in MechanismTip.
const std::vector<std::string> Constant::ChallengeMechanismNames = {
    "普通鹅", "爆炸鹅", "计时鹅", "大象", "反弹鹅", "熊孩子", "云朵", "长长鹅", "蛋壳鹅", "绿叶鹅",
};

// Keys are the goose kinds: Normal 0, Bomb 1, Time 2, Elephant 3, Rebound 4, Farmer 5, LongGoose 7.
const std::map<int, std::vector<std::string>> Constant::MovableNames = {
    {0, {"animal_1"}},        {1, {"animal_Bomb"}},   {2, {"animal_Time"}},      {3, {"animal_Elephant"}},
    {4, {"animal_Rebound"}},  {5, {"animal_Farmer"}}, {7, {"animal_LongGoose"}},
};

const std::vector<std::string> Constant::imageIdList = {
    "share_01", "share_02", "share_03", "share_04", "share_05", "share_06", "share_07", "share_08",
};

// Entry i belongs to imageIdList[i]; keep both lists equal in length and order.
const std::vector<std::string> Constant::imageUrlList = {
    "Assets/Res/share/1.png", "Assets/Res/share/2.png", "Assets/Res/share/3.png", "Assets/Res/share/4.png",
    "Assets/Res/share/5.png", "Assets/Res/share/6.png", "Assets/Res/share/7.png", "Assets/Res/share/8.png",
};

}  // namespace game
