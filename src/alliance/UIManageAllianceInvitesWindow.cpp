/*
 * Loads one of two player lists into the same grid and redraws it from the JSON the hub's event
 * carries. Set records the mode before it sends the request, because UpdateView receives only the
 * node and reads isInvitesWindow to choose its texts. UpdateView settles the header and the empty
 * state, then hands each element to AddRow.
 */
#include "alliance/UIManageAllianceInvitesWindow.h"

#include "alliance/UIAllianceInvitesListItem.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

using L = ScriptLocalization;

void UIManageAllianceInvitesWindow::OnEnable() {
    GameManager::UpdateAllianceInvites.Add(this, &UIManageAllianceInvitesWindow::UpdateView);
}

void UIManageAllianceInvitesWindow::OnDisable() {
    // Cleared on closing, so the next opening does not start with the previous list's empty state.
    if (noEntriesContainer && noEntriesContainer->activeSelf())
        noEntriesContainer->SetActive(false);
    GameManager::UpdateAllianceInvites.Remove(this, &UIManageAllianceInvitesWindow::UpdateView);
}

void UIManageAllianceInvitesWindow::Set(bool invitesWindow) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    isInvitesWindow = invitesWindow;
    if (GameManager* hub = GameManager::Instance()) {
        if (isInvitesWindow)
            hub->GetAllianceInvites();
        else
            hub->GetAllianceApplications();
    }
    // An object that is already active is not toggled, so OnEnable does not run a second time.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void UIManageAllianceInvitesWindow::UpdateView(const engine::Json& node) {
    if (!node.IsArray()) {
        if (noEntriesContainer) noEntriesContainer->SetActive(true);
        if (header) header->SetActive(false);
        return;
    }
    const bool empty = node.Empty();
    if (noEntriesContainer) noEntriesContainer->SetActive(empty);
    if (header) header->SetActive(!empty);
    if (empty) {
        if (noEntriesLabel)
            noEntriesLabel->SetText(isInvitesWindow ? L::NoInvites() : L::NoApplications());
    } else if (counterLabel) {
        // The count is the array's size, including entries AddRow skips: 7 elements give the
        // caption followed by "7/20".
        counterLabel->SetText(
            (isInvitesWindow ? L::AllianceInvitesCounter() : L::AllianceApplicationsCounter()) +
            " " + std::to_string(node.Size()) + "/" + std::to_string(kListLimit));
    }
    for (const engine::Json& element : node.Elements()) AddRow(element);
    if (grid) grid->Reposition();
}

void UIManageAllianceInvitesWindow::AddRow(const engine::Json& element) {
    if (!grid || !rowTemplate) return;
    // A malformed entry costs only its own row; the loop in UpdateView goes on with the next one.
    if (!element.IsObject()) {
        engine::Log::Warning("Alliance invitations list: an entry that is not an object skipped");
        return;
    }
    engine::GameObject* row = Utils::AddStretchedRow(
        rowTemplate, &grid->gameObject(), scrollView ? &scrollView->gameObject() : nullptr);
    if (auto* item = row ? row->GetComponent<UIAllianceInvitesListItem>() : nullptr)
        item->Set(element);
}

}  // namespace zolt
