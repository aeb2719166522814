/*
 * Lets the player pick a new rank for one member and sends it to the server through the hub. Set
 * copies the member and prepares the buttons, and has to run before the modal is shown, because
 * OnEnable writes the description from that copy. A press then stores the rank, SetRank sends it,
 * and SetRankCallback reports the outcome.
 */
#include "alliance/UIAllianceChangeUserRankModal.h"

#include "alliance/UIRankDisplay.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

namespace {

using L = ScriptLocalization;

}  // namespace

void UIAllianceChangeUserRankModal::Set(const AllianceMember& member) {
    member_ = member;
    const auto& user = Game::Instance().User;
    // Without a user the rank counts as 0, which hides all the buttons.
    const std::int32_t viewerRank = user ? user->AllianceRank() : 0;
    const UIRankDisplay* current = nullptr;
    for (std::size_t i = 0; i < rankButtons.size(); ++i) {
        UIRankDisplay* button = rankButtons[i].get();
        if (!button) continue;
        const auto rank = static_cast<std::int32_t>(i + 1);
        // A viewer of rank 4 sees the buttons for 1, 2 and 3; the button for rank 4 is hidden.
        button->gameObject().SetActive(rank < viewerRank);
        if (static_cast<std::uint32_t>(rank) == member.Rank) current = button;
    }
    // A member whose rank has no button, such as 5, leaves current null, and no button is
    // highlighted.
    HighlightOnly(current);
}

void UIAllianceChangeUserRankModal::OnEnable() {
    // The highlight made by Set only marks the present rank. It is not a choice, so confirming
    // without a press still asks for one.
    selectedRank_ = -1;
    if (!member_ || !descriptionLabel) return;
    // Escaped so that markup characters in a player's name show as plain text.
    std::string text = L::Replace(L::RankChangeDescriptionModal(), "{Player}",
                                  engine::widgets::EscapeSymbols(member_->Name));
    descriptionLabel->SetText(
        L::Replace(std::move(text), "{rankLevel}", std::to_string(member_->Rank)));
}

void UIAllianceChangeUserRankModal::RankPressed(UIRankDisplay* pressed) {
    for (std::size_t i = 0; i < rankButtons.size(); ++i) {
        // The null test matters because an empty slot would otherwise match a null pressed.
        if (rankButtons[i].get() != pressed || !pressed) continue;
        HighlightOnly(pressed);
        selectedRank_ = static_cast<std::int32_t>(i + 1);
        return;
    }
}

void UIAllianceChangeUserRankModal::SetRank() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (selectedRank_ < 0 || !member_) {
        hub->ShowGeneralModal("", L::PleaseSelectNewRankFirst(), "", false);
        return;
    }
    // The answer may come after the modal is gone, so the callback holds a Ref and not this.
    const engine::Ref<UIAllianceChangeUserRankModal> self(this);
    hub->SetAllianceUserRank(member_->UserId, selectedRank_, [self](bool success) {
        if (self) self->SetRankCallback(success);
    });
}

void UIAllianceChangeUserRankModal::SetRankCallback(bool success) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (success) {
        // Fetches the list again, since the copy in member_ is not changed here.
        hub->GetAllianceMembers();
        hub->ShowGeneralModal(L::RankChanged(), "", L::RankChangedDescription(), true);
    } else {
        hub->ShowGeneralModal(L::RankNotChanged(), "", L::RankNotChangedDescription(), true);
    }
}

void UIAllianceChangeUserRankModal::HighlightRank(UIRankDisplay* button) {
    if (button) button->SetSelected();
}

void UIAllianceChangeUserRankModal::NonHighlightRank(UIRankDisplay* button) {
    if (button) button->SetNormal();
}

void UIAllianceChangeUserRankModal::HighlightOnly(const UIRankDisplay* selected) {
    for (const auto& button : rankButtons) {
        if (button.get() == selected)
            HighlightRank(button.get());
        else
            NonHighlightRank(button.get());
    }
}

}  // namespace zolt
