// `UIUserMenu`: the pop-up of actions on another player, opened from a chat row, a member of the
// alliance members window or a sender of an alliance mail: block or unblock, write a mail, join,
// apply to or invite into an alliance, copy the message text. One instance, the hub's
// `UIScripts.uiUserMenu`, shown as the user-menu overlay window.
//
// The menu keeps the values of its last opening; the alliance id and the text to copy are only
// replaced by non-empty ones, so Copy after an opening without text copies the earlier text.
// Names and acronyms are player text, escaped into the name label. Main thread only; the widgets
// are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace engine::widgets

enum class PlayerSide : std::int32_t;

class UIUserMenu : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> avatar;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Button> blockButton;
    engine::Ref<engine::widgets::Button> unblockButton;
    engine::Ref<engine::widgets::Button> joinAllianceButton;
    engine::Ref<engine::widgets::Button> applyAllianceButton;
    engine::Ref<engine::widgets::Button> inviteAllianceButton;
    // The overlay window the menu shows as.
    engine::Ref<engine::widgets::Panel> window;

    // The player shown. The acronym as the caller gave it: "<ABC>" from the chat, empty from the
    // members window.
    std::string allianceAcronym;
    std::string userName;
    std::string allianceStatus;
    std::int32_t allianceId = 0;
    std::int32_t userId = 0;
    std::string messageToCopy;
    bool isMembersView = false;

    // Keeps the player's values and shows the menu. `side` is not used.
    void ShowUserMenu(std::int32_t avatarId, std::string allianceAcronym, std::string userName,
                      std::int32_t userId, PlayerSide side, std::string allianceStatus,
                      std::int32_t allianceId, bool isMembersView, std::string messageToCopy);

    // Only the unblock button for a blocked player, else only the block button; the join button
    // enabled exactly when the player is in no alliance and the kept acronym is not empty.
    void CheckBlockButtonState();
    // Which of join, apply and invite shows, and enabled how, for this player and the shown one.
    void HandleJoinButton();
    // The text between "<" and ">" of a name (greedy up to any ")"), empty without one.
    static std::string GetAcronym(std::string_view name);

    // The buttons.
    void BlockUser();
    void UnblockUser();
    void JoinAlliance();
    void ApplyToAlliance();
    void InviteInAlliance();
    void ComposeMessage();
    void CopyMessage();

    void OnUnblockUser(int userId);
    void OnBlockUser(int userId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetName(const std::string& text);
};

}  // namespace zolt
