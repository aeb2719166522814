// The hub's management operations: kick a member, change a rank, fetch the sent invitations and
// the applications, and the two families of answers (the alliance's to players, the player's to
// alliances). The server's refusals are told apart by the texts it sends, matched by containment
// in the message's JSON text, so a plain text and an object holding it match alike; the server's
// text itself is never shown here.
#include "alliance/AllianceHooks.h"
#include "alliance/AllianceSupport.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

using namespace alliance;

// Case matters. An empty text, which MessageJson gives for a reply without a message, contains
// none of the known refusals and so leads to the generic toasts.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// True reloads the window as the list of sent invitations, false as the list of applications.
void ReloadInvitesWindow(bool isInvitesWindow) {
    ActionExtensions::Fire(AllianceHooks::ManageAllianceInvitesWindowSet, isInvitesWindow);
}

// Code 0 is treated as a refusal: the failure dialog appears and the member's row stays.
engine::Routine Kick(GameManager& hub, std::int32_t userId) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().KickAllianceMember(userId, response);
    const std::string title = ScriptLocalization::Kick();
    if (response.Code == Response::OK) {
        hub.ShowGeneralModal(title, "", ScriptLocalization::KickSuccess(), true);
        // Only a confirmed kick removes the row, so the view never loses someone who is still a
        // member.
        ActionExtensions::Fire(AllianceHooks::RemoveUserFromView, userId);
    } else {
        hub.ShowGeneralModal(title, "", ScriptLocalization::KickFailed(), true);
    }
    GameManager::UnBlockUI();
}

// Shows nothing itself. The callback, which may be empty, gets false both for a refusal and for no
// answer, so the caller cannot tell the two apart.
engine::Routine SetRank(std::int32_t userId, std::int32_t newRank,
                        std::function<void(bool)> callback) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().SetAllianceUserRank(userId, newRank, response);
    if (callback) callback(response.Code == Response::OK);
    GameManager::UnBlockUI();
}

// The sent invitations (`invites`) or the applications.
engine::Routine FetchInvitations(bool invites) {
    // The interface is not blocked during this fetch, so the early return below has nothing to
    // undo.
    Response response;
    if (invites)
        co_await RequestManager::Instance().GetAllianceInvites(response);
    else
        co_await RequestManager::Instance().GetAllianceApplications(response);
    if (!Answered(response, invites ? "invites" : "applications")) co_return;
    if (response.Code == Response::OK) {
        // Without the list the window keeps the rows it has.
        if (const Json* list = MessageKey(response, invites ? "invites" : "applications"))
            GameManager::UpdateAllianceInvites.Raise(*list);
    } else {
        // A refusal raises an empty object so that listeners hear of it, while no answer raises
        // nothing. Listeners therefore have to accept an object here as well as the list sent on
        // success.
        GameManager::UpdateAllianceInvites.Raise(Json::Object());
    }
}

// Reloads the invitations window if it is open, then shows exactly one toast chosen by the
// server's text.
void InviteRefused(const std::string& text) {
    // The hook may be unset, so it is tested before it is called; an unset hook counts as a window
    // that is not shown.
    if (AllianceHooks::IsManageAllianceInvitesWindowShown &&
        AllianceHooks::IsManageAllianceInvitesWindowShown())
        ReloadInvitesWindow(true);
    using L = ScriptLocalization;
    // The order of these tests does not affect the result for a single refusal: the two texts
    // about full lists differ by the word "invitation" in the middle, so neither contains the
    // other.
    if (Contains(text, "invite fail due to user has blocked you"))
        Toast(L::AllianceInviteErrorBlockedTitle(), L::AllianceInviteErrorBlockedText(),
              kAdvisorIcon);
    else if (Contains(text, "invite fail due to alliance invitation list is already full"))
        Toast(L::AllianceInviteErrorListFullTitle(), L::AllianceInviteErrorListFullText(),
              kAdvisorIcon);
    else if (Contains(text, "invite fail due to alliance list is already full"))
        Toast(L::AllianceMaximumMembersReachedTitle(), L::AllianceMaximumMembersReachedText(),
              kAdvisorIcon);
    else
        Toast(L::AllianceInviteGenericErrorTitle(), L::AllianceInviteGenericErrorText(),
              kAdvisorIcon);
}

// Handles "invite", "accept", "reject" and "cancel"; any other action is still sent, but its reply
// shows nothing. `action` is held by value and passed on without a move, because it is compared
// again after the wait.
engine::Routine MemberAction(std::string action, std::int32_t userId) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().AllianceMemberManagement(action, userId, response);
    const bool accepted = response.Code == Response::OK;
    const bool answersApplication = action == "accept" || action == "reject";
    using L = ScriptLocalization;
    if (action == "invite") {
        if (accepted)
            Toast(L::AllianceInviteSuccessfulTitle(), L::AllianceInviteSuccessfulText(),
                  kAdvisorIcon);
        else
            InviteRefused(MessageJson(response));
    } else if (answersApplication || action == "cancel") {
        // Success has no toast here; the reloaded list is the only sign of it.
        if (!accepted)
            Toast(L::AllianceAcceptApplicationGenericErrorTitle(),
                  L::AllianceAcceptApplicationGenericErrorText(), kAdvisorIcon);
        // Done after a failure too, so the list is refreshed either way. "cancel" withdraws a sent
        // invitation and reloads the invitations; "accept" and "reject" answer an application and
        // reload the applications.
        ReloadInvitesWindow(/*isInvitesWindow=*/action == "cancel");
    }
    GameManager::UnBlockUI();
}

void AlreadyInAllianceToast() {
    Toast(ScriptLocalization::AllianceInvitationAlreayInAllianceErrorTitle(),
          ScriptLocalization::AllianceInvitationAlreayInAllianceErrorText(), kAdvisorIcon);
}

// On success the current window is left; on failure it stays open under a toast, so the player can
// try again.
engine::Routine PlayerAction(GameManager& hub, std::string action, std::int32_t allianceId) {
    GameManager::BlockUI();
    // Must be read before the request, as an accepted invitation can change the player's record
    // while the routine waits.
    const bool neverBeenInAlliance = NeverBeenInAlliance();
    Response response;
    co_await RequestManager::Instance().AlliancePlayerManagement(action, allianceId, response);
    using L = ScriptLocalization;
    if (response.Code == Response::OK) {
        // A first alliance gets the free-gold dialog. Accepting after an earlier membership, or
        // rejecting, shows no message and only goes back.
        if (action == "accept" && neverBeenInAlliance)
            ShowFreeGoldNotice(hub, L::Alliance());
        else if (action == "apply")
            Toast(L::AllianceApplicationSuccessfulTitle(), L::AllianceApplicationSuccessfulText(),
                  kAdvisorIcon);
        // Runs for every successful action, not just "apply".
        UIWindow::GoBack();
    } else {
        const std::string text = MessageJson(response);
        // Worked out once because both families of refusals below can carry this text.
        const bool alreadyInAlliance = Contains(text, "Player is already in an alliance");
        if (action == "apply") {
            // Tested before the membership text, so a reply holding both reports the full
            // application list.
            if (Contains(text, "cannot apply due to alliance applications list full"))
                Toast(L::AllianceApplicationListFullErrorTitle(),
                      L::AllianceApplicationListFullErrorText(), kAdvisorIcon);
            else if (alreadyInAlliance)
                AlreadyInAllianceToast();
            else
                Toast(L::AllianceApplicationGenericErrorTitle(),
                      L::AllianceApplicationGenericErrorText(), kAdvisorIcon);
        } else if (action == "accept" || action == "reject") {
            if (alreadyInAlliance)
                AlreadyInAllianceToast();
            else
                Toast(L::AllianceInvitationGenericErrorTitle(),
                      L::AllianceInvitationGenericErrorText(), kAdvisorIcon);
        }
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::KickAllianceUser(std::int32_t userId) {
    StartRoutine(Kick(*this, userId));
}

void GameManager::SetAllianceUserRank(std::int32_t userId, std::int32_t newRank,
                                      std::function<void(bool success)> callback) {
    StartRoutine(SetRank(userId, newRank, std::move(callback)));
}

void GameManager::GetAllianceInvites() {
    StartRoutine(FetchInvitations(true));
}

void GameManager::GetAllianceApplications() {
    StartRoutine(FetchInvitations(false));
}

void GameManager::AllianceMemberActions(std::string action, std::int32_t userId) {
    StartRoutine(MemberAction(std::move(action), userId));
}

void GameManager::PlayerAllianceActions(std::string action, std::int32_t allianceId) {
    StartRoutine(PlayerAction(*this, std::move(action), allianceId));
}

}  // namespace zolt
