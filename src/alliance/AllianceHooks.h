// What the alliance's hub operations ask of the alliance windows, in slots that those windows
// fill when the game starts (or a test fills), so the operations build, run and are tested before
// the windows exist. Each slot is named after the window operation it stands for. An empty slot
// does nothing, or answers the value its comment names. Main thread only.
#pragma once

#include "core/User.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zolt {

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
    // `UIUserMenu.ShowUserMenu`: the player menu on another player (avatar id, alliance acronym,
    // name, user id, side, alliance status, alliance id, opened from the members view, text to
    // copy).
    static inline std::function<void(std::int32_t avatarId, const std::string& allianceAcronym,
                                      const std::string& userName, std::int32_t userId,
                                      PlayerSide side, const std::string& allianceStatus,
                                      std::int32_t allianceId, bool isMemberStatsView,
                                      const std::string& textToCopy)>
        ShowUserMenu;

    // Empties every slot (tests).
    static void Reset() {
        RemoveUserFromView = nullptr;
        ManageAllianceInvitesWindowSet = nullptr;
        IsManageAllianceInvitesWindowShown = nullptr;
        ShowUserMenu = nullptr;
    }
};

}  // namespace zolt
