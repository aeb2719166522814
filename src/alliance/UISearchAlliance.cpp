/*
 * Turns the typed text into a request for matching alliances and keeps both buttons in step with
 * its length. Input changes, showing the view and cancelling all go through `SetUpUI`, while the
 * results are left to the join tab.
 */
#include "alliance/UISearchAlliance.h"

#include "alliance/UICreateAlliance.h"
#include "alliance/UIJoinAllianceTab.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"

#include <optional>
#include <string>

namespace zolt {

void UISearchAlliance::Awake() {
    // The handlers capture a checked reference, so a click after the view is gone does nothing.
    const engine::Ref<UISearchAlliance> self(this);
    // The search button runs the search alone, so one click sends one request.
    if (searchButton)
        searchButton->onClick.Add([self] {
            if (self) self->OnSearchButtonClicked();
        });
    if (cancelButton)
        cancelButton->onClick.Add([self] {
            if (self) self->OnCancelButtonClicked();
        });
    if (searchInput)
        searchInput->onChange.Add([self] {
            if (self) self->OnSearchTextChanged();
        });
}

void UISearchAlliance::OnEnable() {
    // The field is emptied first because `SetUpUI` reads its length.
    if (searchInput) searchInput->SetValue("");
    SetUpUI();
}

void UISearchAlliance::SetUpUI() {
    // Two characters leave the search off, three turn it on; a missing input field counts as too
    // short.
    const bool searchable =
        searchInput && UICreateAlliance::Length(searchInput->value()) >= kMinSearchLength;
    if (searchButton) searchButton->SetIsEnabled(searchable);
    if (cancelButton) cancelButton->gameObject().SetActive(searchable);
}

void UISearchAlliance::OnSearchButtonClicked() {
    if (joinAllianceTab) joinAllianceTab->ClearList();
    GameManager* hub = GameManager::Instance();
    if (hub && searchInput) hub->GetJoinAlliances(searchInput->value());
}

void UISearchAlliance::OnCancelButtonClicked() {
    if (searchInput) searchInput->SetValue("");
    SetUpUI();
    if (joinAllianceTab) joinAllianceTab->ClearList();
    // `nullopt` asks for the unfiltered list, as opposed to a search for an empty text.
    if (GameManager* hub = GameManager::Instance()) hub->GetJoinAlliances(std::nullopt);
}

}  // namespace zolt
