/*
 * Shows the management buttons by the player's rank and routes each press to OpenWindow, which
 * swaps what one shared panel displays. The two list buttons pass the same object and differ only
 * in the flag, so each press reloads that list in its own mode. SetVisuals runs on every enabling,
 * which is when a changed rank is picked up.
 */
#include "alliance/UIManageAllianceWindow.h"

#include "alliance/UIManageAllianceInvitesWindow.h"
#include "core/Game.h"
#include "core/User.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

constexpr std::int32_t kFirstManagerRank = 4;

void SetShown(const engine::Ref<engine::widgets::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void UIManageAllianceWindow::SetVisuals() {
    const auto& user = Game::Instance().User;
    // Without a loaded user nobody counts as a manager, and the buttons are hidden.
    const bool manager = user && user->AllianceRank() >= kFirstManagerRank;
    SetShown(recruitmentButton, manager);
    SetShown(applicantsButton, manager);
    SetShown(sentInvitesButton, manager);
    if (grid) grid->Reposition();
}

void UIManageAllianceWindow::OpenWindow(engine::GameObject* subWindow, bool invites,
                                        const engine::widgets::Button* pressed) {
    // Every child is hidden first, so the window opened before does not stay beneath the new one.
    if (content)
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (engine::GameObject* child = content->GetChild(i)) child->SetActive(false);
    UIWindow::Show(subWindowPanel.get(), true);
    if (subWindow) {
        // The status window is told apart by its object name. The list window needs no SetActive
        // here, because its Set activates it after emptying the old rows.
        if (!statusWindow || subWindow->name() != statusWindow->name()) {
            if (auto* list = subWindow->GetComponent<UIManageAllianceInvitesWindow>())
                list->Set(invites);
        } else {
            subWindow->SetActive(true);
        }
    }
    if (!pressed || !subWindowTitle) return;
    // Inactive children are searched too, so a label that is currently hidden can still supply the
    // title.
    if (const auto* label = pressed->gameObject().GetComponentInChildren<engine::widgets::Label>(
            engine::Inactive::Include))
        subWindowTitle->SetText(label->text());
}

void UIManageAllianceWindow::OpenSentInvitesWindow() {
    OpenWindow(invitesWindow.get(), true, sentInvitesButton.get());
}

void UIManageAllianceWindow::OpenApplicantsWindow() {
    OpenWindow(invitesWindow.get(), false, applicantsButton.get());
}

void UIManageAllianceWindow::OpenAllianceStatusWindow() {
    OpenWindow(statusWindow.get(), false, recruitmentButton.get());
}

}  // namespace zolt
