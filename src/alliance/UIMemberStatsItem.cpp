#include "alliance/UIMemberStatsItem.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/widgets/Markup.h"

#include <string>

namespace zolt {

void UIMemberStatsItem::Set(const AllianceMember* am, const std::string& name,
                            const std::string& value, std::int32_t rankNo,
                            const std::string& lastSeen, const std::string& allianceStatus,
                            bool isMemberStatsView) {
    (void)allianceStatus;
    Rank = rankNo;
    allianceMember = am ? std::optional<AllianceMember>(*am) : std::nullopt;
    m_IsMemberStatsView = isMemberStatsView;

    if (flagSprite && am) flagSprite->SetSpriteName(am->CountryCode.value_or(""));
    m_UserName = name;
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(name));
    if (lastSeenLabel) lastSeenLabel->SetText(lastSeen);
    if (valueLabel) valueLabel->SetText(value);
    if (rankLabel) rankLabel->SetText(std::to_string(rankNo));
    if (avatarSprite && am) avatarSprite->SetSpriteName(User::ComputeAvatarSpriteName(am->AvatarId));
    if (!am) return;

    m_UserId = am->UserId;
    m_UserAvatar = am->AvatarId;
    m_UserAllianceStatus = am->AllianceStatus;
    m_UserAllianceId = am->AllianceId;
    const auto& user = Game::Instance().User;
    if (button && user && user->Id() == am->UserId) button->SetIsEnabled(false);
}

}  // namespace zolt
