/*
 * Fixes the layer numbers and view names in one place and ties them together in a table known at
 * compile time. The name constants feed the rows of All, and Find searches those rows to tell a
 * caller which layer a name belongs to and whether closeOther is in use for it. Nothing here opens
 * a view or changes state.
 */
#pragma once
#include <array>
#include <optional>
#include <string>

namespace game {

// The four layer containers of the interface canvas, by the number OpenView takes.
struct ViewLayer {
    // Plain int constants rather than an enum, so they pass straight to the int layer parameter of
    // OpenView and LayerNode.
    static constexpr int view = 1;    // full views
    static constexpr int dialog = 2;  // dialogs
    static constexpr int tips = 3;    // toasts
    static constexpr int top = 4;     // the loading window
};

// The names of the views: each is the template "Assets/uiPrefab/{name}", the view object's name and the
// key of reuse and closing. Table: the layer each is opened on and whether an opener passes closeOther.
struct ViewName {
    // The string is what counts at run time: changing one also changes the template path that is
    // loaded and the object name that CloseView looks for. Keep "_" out of new names, because
    // CloseView uses only the part before the first one: "Set_Dialog" would be looked up as "Set".
    // The constants have to stay above All, whose initializer uses them.
    static constexpr const char* LoadWindow = "LoadWindow";
    static constexpr const char* TipUI = "TipUI";
    static constexpr const char* MechanismDialog = "MechanismDialog";
    static constexpr const char* MovableFailDialog = "MovableFailDialog";
    static constexpr const char* FailDialog = "FailDialog";
    static constexpr const char* WinRankDialog = "WinRankDialog";
    static constexpr const char* ChallengeSucDialog = "ChallengeSucDialog";
    static constexpr const char* ShakeBallDialog = "ShakeBallDialog";
    static constexpr const char* SetDialog = "SetDialog";
    static constexpr const char* ChallengeSetDialog = "ChallengeSetDialog";
    static constexpr const char* PropDialog = "PropDialog";
    static constexpr const char* SheepPropDialog = "SheepPropDialog";
    static constexpr const char* SlotAwardDialog = "SlotAwardDialog";
    static constexpr const char* ShowAwardDialog = "ShowAwardDialog";
    static constexpr const char* SkinDialog = "SkinDialog";
    static constexpr const char* SuitAwardDialog = "SuitAwardDialog";
    static constexpr const char* PartDetailDialog = "PartDetailDialog";
    static constexpr const char* PlayerCardDialog = "PlayerCardDialog";
    static constexpr const char* ChallengeShopDialog = "ChallengeShopDialog";
    static constexpr const char* ChallengeDialog = "ChallengeDialog";
    static constexpr const char* ChallengeRankDialog = "ChallengeRankDialog";
    static constexpr const char* ClothDialog = "ClothDialog";
    static constexpr const char* PartColletDialog = "PartColletDialog";
    static constexpr const char* DayTaskDialog = "DayTaskDialog";
    static constexpr const char* LuckySignDialog = "LuckySignDialog";
    static constexpr const char* GameClubDialog = "GameClubDialog";
    static constexpr const char* CollectGiftDialog = "CollectGiftDialog";
    static constexpr const char* AddDesktopDialog = "AddDesktopDialog";
    static constexpr const char* InviteFriendDialog = "InviteFriendDialog";

    // A small value that is cheap to copy; name points to a string literal, so it stays valid in
    // copies for the whole run.
    struct Entry {
        const char* name;
        int layer;
        // Some opener passes closeOther ("WinRankDialog" only after a main-mode win).
        bool closeOther;
    };

    // The size is written out and has to grow with each new row. A row too many does not compile,
    // but a size larger than the number of rows does: the leftover entries get a null name, which
    // the string comparison in Find must not meet. Row order matters only if a name occurs twice,
    // since the first match wins.
    static constexpr std::array<Entry, 29> All = {{
        {LoadWindow, ViewLayer::top, false},
        {TipUI, ViewLayer::tips, false},
        {MechanismDialog, ViewLayer::dialog, false},
        {MovableFailDialog, ViewLayer::dialog, false},
        {FailDialog, ViewLayer::dialog, false},
        {WinRankDialog, ViewLayer::dialog, true},
        {ChallengeSucDialog, ViewLayer::dialog, true},
        {ShakeBallDialog, ViewLayer::dialog, false},
        {SetDialog, ViewLayer::dialog, false},
        {ChallengeSetDialog, ViewLayer::dialog, false},
        {PropDialog, ViewLayer::dialog, false},
        {SheepPropDialog, ViewLayer::dialog, false},
        {SlotAwardDialog, ViewLayer::dialog, false},
        {ShowAwardDialog, ViewLayer::dialog, false},
        {SkinDialog, ViewLayer::dialog, false},
        {SuitAwardDialog, ViewLayer::dialog, false},
        {PartDetailDialog, ViewLayer::dialog, false},
        {PlayerCardDialog, ViewLayer::dialog, false},
        {ChallengeShopDialog, ViewLayer::dialog, true},
        {ChallengeDialog, ViewLayer::dialog, false},
        {ChallengeRankDialog, ViewLayer::dialog, false},
        {ClothDialog, ViewLayer::dialog, false},
        {PartColletDialog, ViewLayer::dialog, false},
        {DayTaskDialog, ViewLayer::dialog, false},
        {LuckySignDialog, ViewLayer::dialog, false},
        {GameClubDialog, ViewLayer::dialog, false},
        {CollectGiftDialog, ViewLayer::dialog, false},
        {AddDesktopDialog, ViewLayer::dialog, false},
        {InviteFriendDialog, ViewLayer::dialog, false},
    }};

    // The table entry of a name; none for a name not in use.
    static std::optional<Entry> Find(const std::string& name) {
        // Compares the text, not the pointers, and needs the whole name with the same case.
        // "SetDialog" gives layer 2 and closeOther false, and does not match the
        // "ChallengeSetDialog" row; "setdialog" finds nothing.
        for (const auto& e : All)
            if (name == e.name) return e;
        return std::nullopt;
    }
};

}  // namespace game
