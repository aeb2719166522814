// `UIMemberStatsItem`: one row of a member list: a member of the player's alliance, a rank header
// (no member), or a leaderboard row. `Set` fills the widgets the row has (each is optional):
// flag, name, last-seen, value and rank labels, avatar; with a member it keeps the member's ids
// and status, and disables the row button on the player's own row. The name is the server's
// text, escaped for the label's markup. `ManageUser` (the manage button) opens the member modal
// on the shown alliance; `OnClick` (a tap on the row) opens the player menu on another player.
// Fields are set where the scene is built; main thread.
#pragma once

#include "alliance/AllianceMember.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class UIMemberStatsItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> valueLabel;
    engine::Ref<engine::widgets::Label> lastSeenLabel;
    engine::Ref<engine::widgets::Label> rankLabel;
    engine::Ref<engine::widgets::Sprite> backgroundSprite;
    engine::Ref<engine::widgets::Button> button;
    engine::Ref<engine::widgets::Label> buttonLabel;
    engine::Ref<engine::widgets::Sprite> avatarSprite;
    engine::Ref<engine::widgets::Sprite> flagSprite;

    // `am` none: a header row. `allianceStatus` is not read: the member's own is kept.
    void Set(const AllianceMember* am, const std::string& name, const std::string& value,
             std::int32_t rankNo, const std::string& lastSeen, const std::string& allianceStatus,
             bool isMemberStatsView);
    // The flag, name and avatar of the member, and its ids (other lists).
    void Set(const AllianceMember& am);
    // The member modal with this row's member and `UIAllianceProfile.selectedAlliance`.
    void ManageUser();
    // The player menu, for another player's row with an avatar.
    void OnClick();

    std::int32_t Rank = 0;  // the number in the rank label: a position, or a header's rank
    std::optional<AllianceMember> allianceMember;
    std::int32_t m_UserAvatar = 0;
    std::int32_t m_UserId = 0;
    std::int32_t m_UserAllianceId = 0;
    std::string m_UserName;
    std::string m_UserAllianceStatus;
    bool m_IsMemberStatsView = false;
};

}  // namespace zolt
