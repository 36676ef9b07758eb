/*
 * Gives the events one shared set of names as compile-time strings, and gathers them in All so
 * that code can walk the complete set. The constants are plain character pointers, so == between
 * two of them compares addresses; comparing the text needs a string comparison.
 */
#pragma once
#include <array>

namespace game {

// Names of the events on the bus; each equals its own name.
struct EventCode {
    static constexpr const char* UpdateCoinUI = "UpdateCoinUI";
    // SelectUseProp and UseProp are separate events, as are OpsMovableTip and MovableTip below, so
    // a name has to be matched whole and not by a part of it.
    static constexpr const char* SelectUseProp = "SelectUseProp";
    static constexpr const char* UseProp = "UseProp";
    static constexpr const char* OpsMovableTip = "OpsMovableTip";
    static constexpr const char* MovableTip = "MovableTip";
    static constexpr const char* DeadTip = "DeadTip";
    static constexpr const char* PlayCombo = "PlayCombo";
    static constexpr const char* PauseGame = "PauseGame";
    static constexpr const char* PlayDifficultyUp = "PlayDifficultyUp";
    static constexpr const char* MovableRevive = "MovableRevive";
    static constexpr const char* MovableToFail = "MovableToFail";
    static constexpr const char* MovableTimeSwitch = "MovableTimeSwitch";
    static constexpr const char* LastMoveEvent = "LastMoveEvent";
    static constexpr const char* CheckGuide = "CheckGuide";
    static constexpr const char* ShowMechanismTip = "ShowMechanismTip";
    // The lower-case first letter is part of the name, here and in onLineTimeFresh and
    // keepClothes; a text comparison that respects case does not match OnLineReceive.
    static constexpr const char* onLineReceive = "onLineReceive";
    static constexpr const char* onLineTimeFresh = "onLineTimeFresh";
    static constexpr const char* ChangeLevelBg = "ChangeLevelBg";
    static constexpr const char* UpdateRedDot = "UpdateRedDot";
    static constexpr const char* UpdateGiftPackRedDot = "UpdateGiftPackRedDot";
    static constexpr const char* MainGiftPackRedDot = "MainGiftPackRedDot";
    static constexpr const char* UpdateGold = "UpdateGold";
    static constexpr const char* keepClothes = "keepClothes";
    static constexpr const char* CloseSlotAwardDlg = "CloseSlotAwardDlg";
    static constexpr const char* ShadowStutterEvt = "ShadowStutterEvt";
    static constexpr const char* ShadowSwitchFresh = "ShadowSwitchFresh";
    static constexpr const char* SetGameClubBtn = "SetGameClubBtn";
    static constexpr const char* EnableGameClubBtn = "EnableGameClubBtn";
    static constexpr const char* DayTaskReceiveEvt = "DayTaskReceiveEvt";
    static constexpr const char* DayTaskProgressEvt = "DayTaskProgressEvt";
    // The spelling Collet is the same in the constant and in its text. Changing just one of them
    // would break the rule that the two are equal.
    static constexpr const char* ReceiveColletSuitEvt = "ReceiveColletSuitEvt";
    static constexpr const char* UpdateClothCollectRedDot = "UpdateClothCollectRedDot";
    static constexpr const char* UpdateUserInfo = "UpdateUserInfo";
    static constexpr const char* GameWxOnShow = "GameWxOnShow";
    static constexpr const char* ChallengeNextLv = "ChallengeNextLv";
    static constexpr const char* SignClose = "SignClose";
    static constexpr const char* ChallengeCoin = "ChallengeCoin";
    static constexpr const char* ChallengeShopBuy = "ChallengeShopBuy";
    // A name added after this one also goes at the end of All, with the array size raised from 39
    // to 40. An extra entry without the larger size does not compile, while a larger size without
    // the entry leaves a null pointer at the end of All.
    static constexpr const char* UpdateChallengeNum = "UpdateChallengeNum";

    // Every name, in declaration order.
    static constexpr std::array<const char*, 39> All = {
        UpdateCoinUI, SelectUseProp, UseProp, OpsMovableTip, MovableTip, DeadTip, PlayCombo, PauseGame,
        PlayDifficultyUp, MovableRevive, MovableToFail, MovableTimeSwitch, LastMoveEvent, CheckGuide,
        ShowMechanismTip, onLineReceive, onLineTimeFresh, ChangeLevelBg, UpdateRedDot, UpdateGiftPackRedDot,
        MainGiftPackRedDot, UpdateGold, keepClothes, CloseSlotAwardDlg, ShadowStutterEvt, ShadowSwitchFresh,
        SetGameClubBtn, EnableGameClubBtn, DayTaskReceiveEvt, DayTaskProgressEvt, ReceiveColletSuitEvt,
        UpdateClothCollectRedDot, UpdateUserInfo, GameWxOnShow, ChallengeNextLv, SignClose, ChallengeCoin,
        ChallengeShopBuy, UpdateChallengeNum,
    };
};

}  // namespace game
