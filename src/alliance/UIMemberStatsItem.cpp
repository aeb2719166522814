/*
 * Fills one row through either of two Set overloads and later answers its taps from what was
 * stored. The longer overload keeps the whole member, which ManageUser hands to the modal, and
 * also the separate user fields that OnClick passes to the player menu. The shorter one leaves
 * allianceMember untouched, so ManageUser relies on the longer.
 */
#include "alliance/UIMemberStatsItem.h"

#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIManageAllianceMemberModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <string>

namespace zolt {

namespace {

bool IsPlayer(std::int32_t userId) {
    // With no user loaded, no row counts as the player's own.
    const auto& user = Game::Instance().User;
    return user && user->Id() == userId;
}

}  // namespace

void UIMemberStatsItem::Set(const AllianceMember* am, const std::string& name,
                            const std::string& value, std::int32_t rankNo,
                            const std::string& lastSeen, const std::string& allianceStatus,
                            bool isMemberStatsView) {
    (void)allianceStatus;
    Rank = rankNo;
    allianceMember = am ? std::optional<AllianceMember>(*am) : std::nullopt;
    m_IsMemberStatsView = isMemberStatsView;

    if (flagSprite && am) flagSprite->SetSpriteName(am->CountryCode.value_or(""));
    // The raw name is kept for the player menu; only the label gets the escaped text.
    m_UserName = name;
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(name));
    if (lastSeenLabel) lastSeenLabel->SetText(lastSeen);
    if (valueLabel) valueLabel->SetText(value);
    if (rankLabel) rankLabel->SetText(std::to_string(rankNo));
    if (avatarSprite && am)
        avatarSprite->SetSpriteName(User::ComputeAvatarSpriteName(am->AvatarId));
    // A header row stops here. On a fresh row the user fields keep their defaults, and the avatar
    // of 0 makes OnClick ignore a tap.
    if (!am) return;

    m_UserId = am->UserId;
    m_UserAvatar = am->AvatarId;
    m_UserAllianceStatus = am->AllianceStatus;
    m_UserAllianceId = am->AllianceId;
    // This only ever disables the button, so it counts on a row being filled for one player and
    // not reused for another.
    if (button && IsPlayer(am->UserId)) button->SetIsEnabled(false);
}

void UIMemberStatsItem::Set(const AllianceMember& am) {
    if (flagSprite) flagSprite->SetSpriteName(am.CountryCode.value_or(""));
    m_UserName = am.Name;
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(am.Name));
    if (avatarSprite) avatarSprite->SetSpriteName(User::ComputeAvatarSpriteName(am.AvatarId));
    m_UserId = am.UserId;
    m_UserAvatar = am.AvatarId;
    m_UserAllianceStatus = am.AllianceStatus;
    if (button && IsPlayer(am.UserId)) button->SetIsEnabled(false);
}

void UIMemberStatsItem::ManageUser() {
    const GameManager* hub = GameManager::Instance();
    UIManageAllianceMemberModal* modal =
        hub && hub->uiModals ? hub->uiModals->manageAllianceMemberModal.get() : nullptr;
    if (!modal) return;
    // A header row passes null, which SetUser accepts. The modal is filled before it is shown.
    modal->SetUser(allianceMember ? &*allianceMember : nullptr,
                   UIAllianceProfile::selectedAlliance);
    UIModal::Show(&modal->gameObject(), 0);
}

void UIMemberStatsItem::OnClick() {
    if (IsPlayer(m_UserId) || m_UserAvatar == 0 || !AllianceHooks::ShowUserMenu) return;
    AllianceHooks::ShowUserMenu(m_UserAvatar, "", m_UserName, m_UserId, PlayerSide::None,
                                m_UserAllianceStatus, m_UserAllianceId, m_IsMemberStatsView, "");
}

}  // namespace zolt
