// What the alliance's hub operations ask of the alliance windows, in slots that those windows
// fill when the game starts (or a test fills), so the operations build, run and are tested before
// the windows exist. Each slot is named after the window operation it stands for. An empty slot
// does nothing, or answers the value its comment names. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zolt {

enum class PlayerSide : std::int32_t;

class AllianceHooks {
public:
    // `UIMembersView.RemoveUserFromView(userId)`: dims the kicked member's row in the members
    // view.
    static inline std::function<void(std::int32_t userId)> RemoveUserFromView;
    // `UIManageAllianceInvitesWindow.Set(isInvitesWindow)`: clears the invitations window, asks
    // for its list again (the sent invitations, or the applications) and shows it when hidden.
    static inline std::function<void(bool isInvitesWindow)> ManageAllianceInvitesWindowSet;
    // Whether the invitations window is shown. Empty: false.
    static inline std::function<bool()> IsManageAllianceInvitesWindowShown;
    // `UIUserMenu.ShowUserMenu`: opens the menu of actions on a player (a member row passes an
    // empty acronym and no text to copy; `isMembersView` when it is the members view). The menu
    // does not use `side`.
    static inline std::function<void(std::int32_t avatarId, std::string allianceAcronym,
                                     std::string userName, std::int32_t userId, PlayerSide side,
                                     std::string allianceStatus, std::int32_t allianceId,
                                     bool isMembersView, std::string messageToCopy)>
        ShowUserMenu;

    // `UIChangeCountryFlagModal.isAllianceCountryFlagSelector`: whether the country-flag choice
    // picks the alliance's flag (true) or the player's own.
    static inline std::function<void(bool isAllianceFlag)> SetAllianceCountryFlagSelector;

    // Empties every slot (tests).
    static void Reset() {
        RemoveUserFromView = nullptr;
        ManageAllianceInvitesWindowSet = nullptr;
        IsManageAllianceInvitesWindowShown = nullptr;
        ShowUserMenu = nullptr;
        SetAllianceCountryFlagSelector = nullptr;
    }
};

}  // namespace zolt
