/*
 * Runs the pop-up of actions on another player. ShowUserMenu stores that player's values in the
 * fields and then shows the window; OnEnable works out the buttons from those fields, and each
 * button's action sends them on to GameManager. The join, apply and invite buttons depend on both
 * players' alliances, with the player's own side read afresh from the user record through Own.
 */
#include "comms/UIUserMenu.h"

#include "comms/DestinationUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <re2/re2.h>

#include <algorithm>
#include <utility>

namespace zolt {

using engine::widgets::Button;

namespace {

void ShowButton(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void EnableButton(Button* button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// The acronym with every "<" and ">" taken out.
std::string Bare(std::string acronym) {
    // Acronyms come both as "<ABC>" and as "ABC"; taking the brackets out gives one form to
    // compare and to send.
    std::erase_if(acronym, [](char c) { return c == '<' || c == '>'; });
    return acronym;
}

// The player's own membership, none without a record.
struct Membership {
    std::int32_t allianceId = 0;
    std::int32_t rank = 0;
    std::string acronym;
};

Membership Own() {
    const auto& user = Game::Instance().User;
    if (!user) return {};
    return {user->AllianceId(), user->AllianceRank(), user->AllianceAcronym()};
}

}  // namespace

void UIUserMenu::ShowUserMenu(std::int32_t avatarId, std::string allianceAcronym,
                              std::string userName, std::int32_t userId, PlayerSide /*side*/,
                              std::string allianceStatus, std::int32_t allianceId,
                              bool isMembersView, std::string messageToCopy) {
    // The parameters hide the fields of the same name, hence the this-> here. After the moves only
    // the fields hold the text.
    this->allianceAcronym = std::move(allianceAcronym);
    this->userId = userId;
    this->userName = std::move(userName);
    this->allianceStatus = std::move(allianceStatus);
    if (allianceId != 0) this->allianceId = allianceId;
    if (!messageToCopy.empty()) this->messageToCopy = std::move(messageToCopy);
    this->isMembersView = isMembersView;
    if (avatar) avatar->SetSpriteName(User::ComputeAvatarSpriteName(avatarId));
    SetName(this->allianceAcronym + this->userName);
    // Showing comes last, since OnEnable reads the fields set above to choose the buttons.
    if (window) UIWindow::Show(window.get(), false);
}

void UIUserMenu::OnEnable() {
    // The order matters: CheckBlockButtonState sets whether the join button is enabled, and
    // HandleJoinButton then overrides that where the button should be greyed out.
    CheckBlockButtonState();
    HandleJoinButton();
    GameManager::UnblockUserEvent.Add(this, &UIUserMenu::OnUnblockUser);
    GameManager::BlockUserEvent.Add(this, &UIUserMenu::OnBlockUser);
}

void UIUserMenu::OnDisable() {
    GameManager::UnblockUserEvent.Remove(this, &UIUserMenu::OnUnblockUser);
    GameManager::BlockUserEvent.Remove(this, &UIUserMenu::OnBlockUser);
}

void UIUserMenu::OnUnblockUser(int /*userId*/) {
    // The hub is asked again about the player shown, whichever player the event was for.
    CheckBlockButtonState();
}

void UIUserMenu::OnBlockUser(int /*userId*/) {}

void UIUserMenu::CheckBlockButtonState() {
    const GameManager* hub = GameManager::Instance();
    // Without a hub the player counts as not blocked, so the block button shows.
    const bool blocked = hub && hub->CheckIfUserIsBlocked(userId);
    ShowButton(unblockButton.get(), blocked);
    ShowButton(blockButton.get(), !blocked);
    EnableButton(joinAllianceButton.get(), Own().allianceId == 0 && !allianceAcronym.empty());
}

void UIUserMenu::HandleJoinButton() {
    // All three start hidden, so each path below only has to turn on what it needs.
    ShowButton(joinAllianceButton.get(), false);
    ShowButton(applyAllianceButton.get(), false);
    ShowButton(inviteAllianceButton.get(), false);
    if (allianceAcronym.empty()) {
        // The name may carry the acronym itself: "<ABC>Bob" gives "ABC". The label then takes the
        // name alone, as the acronym is already in it.
        allianceAcronym = GetAcronym(userName);
        SetName(userName);
    } else {
        SetName(allianceAcronym + userName);
    }
    const Membership own = Own();
    const auto joinDisabled = [this] {
        ShowButton(joinAllianceButton.get(), true);
        EnableButton(joinAllianceButton.get(), false);
    };
    // The members view offers no alliance action, only the greyed join button.
    if (isMembersView) return joinDisabled();
    // This is the case of a player who is in an alliance looking at someone outside it. An empty
    // acronym also differs from the player's own, so people without an alliance come here too.
    if (Bare(allianceAcronym) != own.acronym && own.allianceId != 0) {
        // The two rank tests are opposites, so exactly one button shows: rank 4 and up sees
        // invite, rank 3 and below sees join, greyed.
        ShowButton(inviteAllianceButton.get(), own.rank > 3);
        ShowButton(joinAllianceButton.get(), own.rank < 4);
        // An invitation is possible only when the shown player has no acronym, neither passed in
        // nor found in the name.
        EnableButton(inviteAllianceButton.get(), allianceAcronym.empty());
        EnableButton(joinAllianceButton.get(), false);
        return;
    }
    if (!allianceAcronym.empty() && !allianceStatus.empty() && own.allianceId == 0) {
        // The button is shown without being enabled here. CheckBlockButtonState has already
        // enabled it, as this branch has the same conditions: no alliance of one's own and a
        // non-empty acronym.
        if (allianceStatus == "open") return ShowButton(joinAllianceButton.get(), true);
        if (allianceStatus == "join") return ShowButton(applyAllianceButton.get(), true);
        // A status other than these three leaves all three buttons hidden, while "closed" goes on
        // to the greyed join button.
        if (allianceStatus != "closed") return;
    }
    joinDisabled();
}

std::string UIUserMenu::GetAcronym(std::string_view name) {
    // Compiled once, on first use. Latin1 matches byte by byte, so a name need not be valid UTF-8.
    // The match is greedy: "<A>b>" gives "A>b".
    static const RE2 kAcronym(R"(<([^)]*)>)", RE2::Latin1);
    std::string acronym;
    if (!RE2::PartialMatch(re2::StringPiece(name.data(), name.size()), kAcronym, &acronym))
        return {};
    return acronym;
}

void UIUserMenu::BlockUser() {
    if (GameManager* hub = GameManager::Instance())
        hub->BlockUser(Bare(allianceAcronym), userName, userId);
}

void UIUserMenu::UnblockUser() {
    if (GameManager* hub = GameManager::Instance()) hub->UnblockUser(userId);
}

void UIUserMenu::JoinAlliance() {
    UIWindow::GoBack();
    if (GameManager* hub = GameManager::Instance()) hub->JointAlliance(Bare(allianceAcronym));
}

void UIUserMenu::ApplyToAlliance() {
    UIWindow::GoBack();
    if (GameManager* hub = GameManager::Instance()) hub->PlayerAllianceActions("apply", allianceId);
}

void UIUserMenu::InviteInAlliance() {
    UIWindow::GoBack();
    if (GameManager* hub = GameManager::Instance()) hub->AllianceMemberActions("invite", userId);
}

void UIUserMenu::ComposeMessage() {
    if (GameManager* hub = GameManager::Instance())
        hub->ComposeMessage(DestinationUser(userId, userName), true);
}

void UIUserMenu::CopyMessage() {
    engine::Clipboard::SetText(messageToCopy);
    ActionExtensions::Fire(HubHooks::ShowNotification,
                           ScriptLocalization::ConfirmationGetItemTitle(),
                           ScriptLocalization::CoordinatesCopiedConfirmationTitle(),
                           std::string("advisor_circle"));
}

void UIUserMenu::SetName(const std::string& text) {
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(text));
}

}  // namespace zolt
