/*
 * Holds a copy of one member and a share of its alliance, turns the player's rank into enabled
 * buttons, and turns the buttons into hub calls. SetUser has to come first, since the actions on a
 * member return at once while member_ is empty. Kick and transfer pass through Confirm and act
 * only from its OK callback. A successful transfer goes on in TransferAnswered, which subscribes
 * UpdateAlliance so that the refetched alliance reaches the profile; OnDisable and OnDestroy drop
 * that subscription.
 */
#include "alliance/UIManageAllianceMemberModal.h"

#include "alliance/Alliance.h"
#include "alliance/UIAllianceChangeUserRankModal.h"
#include "alliance/UIAllianceProfile.h"
#include "comms/DestinationUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <utility>

namespace zolt {

namespace {

using L = ScriptLocalization;

// The rank a transfer gives its target. One below it, 4, is the rank that may kick without being
// the leader.
constexpr std::uint32_t kLeaderRank = 5;

const User* Player() {
    return Game::Instance().User.get();
}

void Enable(engine::widgets::Button* button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// The shared confirmation dialog with OK running `ok`; null without one.
void Confirm(std::function<void()> ok, const std::string& header, const std::string& statement) {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) return;
    // The callbacks run after this function has returned, so they hold a Ref and test it before
    // closing the dialog.
    const engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    dialog->SetValues(
        [held, ok = std::move(ok)] {
            // Closed before ok() runs, so whatever ok() opens comes after the closing.
            if (held) held->CloseModal();
            ok();
        },
        [held] {
            if (held) held->CloseModal();
        },
        header, statement);
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace

void UIManageAllianceMemberModal::SetUser(const AllianceMember* member,
                                          std::shared_ptr<Alliance> alliance) {
    // Copied, so the modal does not depend on how long the caller's row lives.
    member_ = member ? std::optional<AllianceMember>(*member) : std::nullopt;
    alliance_ = std::move(alliance);
    if (nameLabel) nameLabel->SetText(member ? engine::widgets::EscapeSymbols(member->Name) : "");
    // Everything that depends on rank starts disabled, so the early return below cannot leave a
    // button enabled from the previous member.
    for (engine::widgets::Button* button :
         {goToButton.get(), messageButton.get(), promoteOrDemoteButton.get(), kickButton.get(),
          transferLeadershipButton.get()})
        Enable(button, false);
    Enable(giftButton.get(), true);
    const User* player = Player();
    if (!member_ || !alliance_ || !player) return;

    // Clamped before the cast: a rank of -1 would become 4294967295 and pass the "above 2" tests
    // below.
    const auto viewerRank = static_cast<std::uint32_t>(std::max(player->AllianceRank(), 0));
    Enable(messageButton.get(), true);
    // The target must rank strictly lower: a viewer of rank 3 gets the button on a member of rank
    // 2 but not on another of rank 3, and a viewer of rank 2 never gets it.
    Enable(promoteOrDemoteButton.get(), member_->Rank < viewerRank && viewerRank > 2);
    Enable(goToButton.get(), viewerRank > 2);
    // The leader is recognised by id, not by rank, and skips the rank rule for kicking below.
    if (alliance_->LeaderId == player->Id()) {
        Enable(kickButton.get(), true);
        Enable(transferLeadershipButton.get(), true);
        return;
    }
    // Rank 4 may kick members up to rank 3. A player of rank 5 whose id is not LeaderId gets
    // neither this button nor the transfer.
    Enable(kickButton.get(), viewerRank == kLeaderRank - 1 && member_->Rank <= 3);
}

void UIManageAllianceMemberModal::GoToUser() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !member_) return;
    hub->GoToMapCoordinates(member_->DisplayX, member_->DisplayY,
                            KingdomsHandler::GetDisplayKingdomId(member_->RealK));
}

void UIManageAllianceMemberModal::GiftUser() {
    if (GameManager* hub = GameManager::Instance()) hub->ShowComingSoonNotification();
}

void UIManageAllianceMemberModal::MessageUser() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !member_) return;
    hub->ComposeMessage(DestinationUser(member_->UserId, member_->Name), false);
}

void UIManageAllianceMemberModal::PromoteOrDemoteUser() {
    const GameManager* hub = GameManager::Instance();
    UIAllianceChangeUserRankModal* modal =
        hub && hub->uiModals ? hub->uiModals->changeAllianceUserRankModal.get() : nullptr;
    if (!modal || !member_) return;
    modal->Set(*member_);
    UIModal::HideExistingAndShow(&modal->gameObject(), 0);
}

void UIManageAllianceMemberModal::KickUser() {
    if (!member_) return;
    // Taken by value, so a SetUser call while the dialog is open cannot redirect the kick to
    // another member.
    const std::int32_t userId = member_->UserId;
    Confirm(
        [userId] {
            if (GameManager* hub = GameManager::Instance()) hub->KickAllianceUser(userId);
        },
        L::Kick(), L::KickUserPopUp());
}

void UIManageAllianceMemberModal::TransferLeadershipToUser() {
    if (!member_) return;
    const std::int32_t userId = member_->UserId;
    // The server's answer may come after the modal has gone; the Ref is tested when it arrives.
    const engine::Ref<UIManageAllianceMemberModal> self(this);
    Confirm(
        [self, userId] {
            GameManager* hub = GameManager::Instance();
            if (!hub) return;
            hub->SetAllianceUserRank(userId, static_cast<std::int32_t>(kLeaderRank),
                                     [self](bool success) {
                                         if (self) self->TransferAnswered(success);
                                     });
        },
        L::TransferLeadershipTitle(),
        L::Replace(L::TransferLeadershipDescription(), "{Player}",
                   engine::widgets::EscapeSymbols(member_->Name)));
}

void UIManageAllianceMemberModal::TransferAnswered(bool success) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // A refused transfer only reports itself: nothing is fetched and the selected alliance stays
    // as it was.
    if (!success) {
        hub->ShowGeneralModal(L::LeadershipTransferFailed(), "",
                              L::LeadershipTransferedFailedDescription(), true);
        return;
    }
    hub->ShowGeneralModal(L::LeadershipTransferSuccesful(), "",
                          L::LeadershipTransferedSuccesfulDescription(), true);
    hub->GetAllianceMembers();
    // Removing first keeps a single subscription when a second transfer succeeds before the first
    // one's handler was dropped. Both lines precede GetAlliance, so its answer finds the handler
    // in place.
    GameManager::UpdateAlliance.Remove(this, &UIManageAllianceMemberModal::UpdateAlliance);
    GameManager::UpdateAlliance.Add(this, &UIManageAllianceMemberModal::UpdateAlliance);
    hub->GetAlliance();
}

void UIManageAllianceMemberModal::UpdateAlliance(const Alliance* alliance) {
    // A new object replaces the selected one instead of being written into it, so holders of the
    // old pointer, alliance_ among them, keep their earlier data. Null clears the selection.
    UIAllianceProfile::selectedAlliance =
        alliance ? std::make_shared<Alliance>(*alliance) : nullptr;
}

void UIManageAllianceMemberModal::OnDisable() {
    GameManager::UpdateAlliance.Remove(this, &UIManageAllianceMemberModal::UpdateAlliance);
}

// The transfer subscribes after its answer has closed the modal: let go when it goes, too.
void UIManageAllianceMemberModal::OnDestroy() {
    GameManager::UpdateAlliance.Remove(this, &UIManageAllianceMemberModal::UpdateAlliance);
}

}  // namespace zolt
