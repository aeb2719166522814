// `UIAllianceInvitesListItem`: one row of the alliance's invitations window: a player the
// alliance has invited (with who invited them and the time left on the invitation) or one who
// applied to join. Its buttons send the alliance-side actions on that player: invite again or
// cancel for an invitation, accept or reject for an application; the hub reloads the window
// after them. Each button carries exactly one click handler, set when the row is filled.
//
// Outside values: the names are the server's text and are escaped before they reach a label; a
// "coordinates" below 0 reads as 0 and an "expireAt" that is not the server's date form leaves
// the row without a countdown (each with one log line). The countdown runs every second for as
// long as the row lives and keeps showing the expired text once the time is up. Main thread
// only; the widgets are set by the scene and may be absent.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>

namespace zolt {

namespace engine {
class Json;
}
namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

class UIAllianceInvitesListItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> powerLabel;
    engine::Ref<engine::widgets::Label> killsLabel;
    engine::Ref<engine::widgets::Label> kingdomLabel;
    engine::Ref<engine::widgets::Label> coordinatesLabel;
    // The invitation's details: who invited and the time left.
    engine::Ref<engine::GameObject> invitationDetails;
    engine::Ref<engine::widgets::Label> invitedByLabel;
    engine::Ref<engine::widgets::Label> expiryLabel;
    // Invite again or accept; its label names which.
    engine::Ref<engine::widgets::Button> mainButton;
    engine::Ref<engine::widgets::Label> mainButtonLabel;
    // Cancel or reject.
    engine::Ref<engine::widgets::Button> secondButton;
    engine::Ref<engine::widgets::Button> seeOnMapButton;

    std::int32_t Id = 0;         // the invited player or the applicant
    std::int32_t InviterId = 0;  // the member who sent the invitation
    std::int32_t CoordX = 0;     // the castle inside its kingdom
    std::int32_t CoordY = 0;
    std::int32_t CoordK = 0;  // the kingdom's displayed number
    std::int32_t Coord1D = 0;
    std::optional<DateTime> ExpireDate;

    // Fills the row from one element of the invitations or applications list.
    void Set(const engine::Json& element);
    void HandleCoordinates(std::int32_t coordinates);
    // (Re)starts the countdown: the first tick at once, then one a second.
    void StartTimer();
    void UpdateTimer();

    void SeeOnMap();
    void AcceptApplication();
    void RejectApplication();
    void ResendInvite();
    void CancelSentInvite();
};

}  // namespace zolt
