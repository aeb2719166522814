/*
 * Fills one row of the alliance list and sends the player's request to join or apply.
 * `SetAlliance` stores the id that both button actions send, so it must run first; the `Alliance`
 * itself is only read, not kept.
 */
#include "alliance/UIJoinAllianceItem.h"

#include "alliance/Alliance.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

using L = ScriptLocalization;
using engine::widgets::EscapeSymbols;

constexpr const char* kGap = "     ";

}  // namespace

void UIJoinAllianceItem::SetAlliance(const std::string& leaderName, const std::string& allianceName,
                                     const std::string& allianceAcronym, std::int32_t allianceId,
                                     const std::string& iconName, const Alliance& alliance) {
    allianceID = allianceId;
    // The status picks the button: open shows join, `kStatusJoin` shows apply, and any other value
    // hides both.
    if (joinButton) joinButton->gameObject().SetActive(alliance.Status == Alliance::kStatusOpen);
    if (applyButton) applyButton->gameObject().SetActive(alliance.Status == Alliance::kStatusJoin);
    if (leaderLabel) leaderLabel->SetText(L::AllianceLeader() + ": " + EscapeSymbols(leaderName));
    // Acronym "ABC" and name "Wolves" give "<ABC>Wolves"; both parts are escaped, so markup typed
    // into them shows as plain text.
    if (nameLabel)
        nameLabel->SetText("<" + EscapeSymbols(allianceAcronym) + ">" +
                           EscapeSymbols(allianceName));
    if (detailsLabel)
        detailsLabel->SetText(L::AlliancePower() + ": " + Utils::FormatNumber(alliance.Power) +
                              kGap + L::Members() + ": " + Utils::FormatNumber(alliance.Members) +
                              kGap + L::AllianceGiftLevel() + ": " +
                              std::to_string(alliance.GiftLevel));
    if (flagSprite) flagSprite->SetSpriteName(alliance.CountryCode);
    if (iconSprite) iconSprite->SetSpriteName(iconName);
}

void UIJoinAllianceItem::JoinAlliance() {
    // Without a hub nothing is sent, but the window call below still runs.
    if (GameManager* hub = GameManager::Instance()) hub->JointAlliance(allianceID);
    UIWindow::ShowClean(nullptr, false);
}

void UIJoinAllianceItem::ApplyToAlliance() {
    // The window goes back before the application is sent, so the hub's call runs with this step
    // already done.
    UIWindow::GoBack();
    if (GameManager* hub = GameManager::Instance()) hub->PlayerAllianceActions("apply", allianceID);
}

}  // namespace zolt
