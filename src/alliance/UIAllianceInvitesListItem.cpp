/*
 * Fills one row from a JSON element and turns its buttons into actions sent through the hub. `Set`
 * decides between invitation and application, binds the matching handlers and, for an invitation
 * with a readable expiry, starts a repeating timer that rewrites the expiry label. The handlers
 * rely on the `Id` and coordinates that `Set` stored, and the row itself does not change its state
 * after an action.
 */
#include "alliance/UIAllianceInvitesListItem.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace zolt {

namespace {

using L = ScriptLocalization;
using engine::widgets::EscapeSymbols;

// The timer is started and cancelled by this name, so the calls must share it.
constexpr const char* kCountdown = "UpdateTimer";

void SetLabel(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void UIAllianceInvitesListItem::Set(const engine::Json& element) {
    ReadField(element, "id", Id);
    std::string name;
    ReadField(element, "name", name);
    SetLabel(nameLabel, L::LordOfPlayerName() + ": " + EscapeSymbols(name));
    std::int64_t power = 0;
    ReadField(element, "power", power);
    SetLabel(powerLabel, L::Power() + ": " + Utils::FormatNumber(power));
    std::int64_t kills = 0;
    ReadField(element, "troopsDestroyed", kills);
    SetLabel(killsLabel, L::Kills() + ": " + Utils::FormatNumber(kills));
    std::int32_t coordinates = 0;
    ReadField(element, "coordinates", coordinates);
    if (coordinates < 0) {
        engine::Log::Warning("Alliance invitation of player {}: coordinates {} read as 0", Id,
                             coordinates);
        coordinates = 0;
    }
    HandleCoordinates(coordinates);

    engine::Ref<UIAllianceInvitesListItem> self(this);
    // `Set` on the button replaces its handler. A row filled again as an application therefore
    // accepts on its main button and no longer resends the invitation. The ref is tested at click
    // time in case the row is gone.
    const auto bind = [&self](const engine::Ref<engine::widgets::Button>& button,
                              void (UIAllianceInvitesListItem::*action)()) {
        if (button)
            button->onClick.Set([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(seeOnMapButton, &UIAllianceInvitesListItem::SeeOnMap);
    // The inviter's name alone tells the two kinds apart: a missing or null "alliance_member_name"
    // means an application, while an empty string still means an invitation.
    const engine::Json* inviter = element.Find("alliance_member_name");
    const bool invitation = inviter && !inviter->IsNull();
    if (invitationDetails) invitationDetails->SetActive(invitation);
    if (invitation) {
        bind(mainButton, &UIAllianceInvitesListItem::ResendInvite);
        SetLabel(mainButtonLabel, L::AllianceInviteAgainButton());
        bind(secondButton, &UIAllianceInvitesListItem::CancelSentInvite);
        ExpireDate = Utils::GetDateValue(element.Find("expireAt"));
        if (ExpireDate) {
            StartTimer();
        } else {
            // A row filled earlier may still be counting down, so its timer is stopped and its old
            // text removed.
            CancelInvoke(kCountdown);
            SetLabel(expiryLabel, {});
            engine::Log::Warning(
                "Alliance invitation of player {}: no countdown, its expiry does not parse", Id);
        }
        std::string inviterName;
        ReadValue(inviter, "alliance_member_name", inviterName);
        SetLabel(invitedByLabel, L::Replace(L::AllianceNameOfInviter(), "{PLAYER_NAME}",
                                            EscapeSymbols(inviterName)));
    } else {
        bind(mainButton, &UIAllianceInvitesListItem::AcceptApplication);
        SetLabel(mainButtonLabel, L::AllianceAcceptButton());
        bind(secondButton, &UIAllianceInvitesListItem::RejectApplication);
    }
    ReadField(element, "alliance_member_id", InviterId);
}

// Unpacks the single number into a grid position and then into displayed coordinates, where x and
// y are the place and z is the kingdom. The casts drop any fraction. The results are stored
// because `SeeOnMap` sends them later.
void UIAllianceInvitesListItem::HandleCoordinates(std::int32_t coordinates) {
    Coord1D = coordinates;
    const engine::Vector3 shown = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
        KingdomsHandler::GetGridPostionAsVector2(coordinates));
    CoordX = static_cast<std::int32_t>(shown.x);
    CoordY = static_cast<std::int32_t>(shown.y);
    CoordK = static_cast<std::int32_t>(shown.z);
    SetLabel(kingdomLabel, L::Kingdom() + ": " + std::to_string(CoordK));
    SetLabel(coordinatesLabel, L::KingdomCoord() + ": X: " + std::to_string(CoordX) +
                                   " Y: " + std::to_string(CoordY));
}

void UIAllianceInvitesListItem::StartTimer() {
    // Without this, starting again would leave two timers writing to the same label.
    CancelInvoke(kCountdown);
    engine::Ref<UIAllianceInvitesListItem> self(this);
    InvokeRepeating(
        kCountdown,
        [self] {
            if (self) self->UpdateTimer();
        },
        0.001, 1.0);
}

// Works from the server's clock, recomputing the remainder on each tick instead of counting down,
// so a late tick causes no drift. Exactly 0 seconds left already counts as expired; with 90 left,
// "{TIME}" becomes a line break and the formatted 90 seconds.
void UIAllianceInvitesListItem::UpdateTimer() {
    if (!ExpireDate) return;
    const double left = std::chrono::duration<double>(*ExpireDate - Utils::ServerNow()).count();
    if (left <= 0) {
        SetLabel(expiryLabel, L::ExpiredGoldGift());
        return;
    }
    SetLabel(expiryLabel, L::Replace(L::AllianceInvitationTimer(), "{TIME}",
                                     "\n" + Utils::FormatTime(static_cast<float>(left))));
}

// Sends the displayed coordinates with the kingdom, not `Coord1D`.
void UIAllianceInvitesListItem::SeeOnMap() {
    if (GameManager* hub = GameManager::Instance()) hub->GoToMapCoordinates(CoordX, CoordY, CoordK);
}

void UIAllianceInvitesListItem::AcceptApplication() {
    if (GameManager* hub = GameManager::Instance()) hub->AllianceMemberActions("accept", Id);
}

void UIAllianceInvitesListItem::RejectApplication() {
    if (GameManager* hub = GameManager::Instance()) hub->AllianceMemberActions("reject", Id);
}

void UIAllianceInvitesListItem::ResendInvite() {
    if (GameManager* hub = GameManager::Instance()) hub->AllianceMemberActions("invite", Id);
}

void UIAllianceInvitesListItem::CancelSentInvite() {
    if (GameManager* hub = GameManager::Instance()) hub->AllianceMemberActions("cancel", Id);
}

}  // namespace zolt
