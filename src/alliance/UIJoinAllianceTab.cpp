/*
 * Ties the tab's rows to the hub's join-list event for as long as the component is enabled.
 * OnEnable shows the loader and requests a list, InitList turns the answer into rows, and
 * OnDisable unsubscribes and empties the grid again. InitList leaves the loader hidden whatever
 * the list holds, while ClearList brings it back.
 */
#include "alliance/UIJoinAllianceTab.h"

#include "alliance/Alliance.h"
#include "alliance/UIJoinAllianceItem.h"
#include "core/GameManager.h"
#include "data/Utils.h"

#include <optional>
#include <string>

namespace zolt {

void UIJoinAllianceTab::OnEnable() {
    if (scrollView) scrollView->ResetPosition();
    ShowLoader();
    // Subscribed before the request goes out, so even an answer delivered at once would reach
    // InitList.
    GameManager::UpdateJoinAlliances.Add(this, &UIJoinAllianceTab::InitList);
    if (GameManager* hub = GameManager::Instance()) hub->GetJoinAlliances(std::nullopt);
}

void UIJoinAllianceTab::OnDisable() {
    if (scrollView) scrollView->ResetPosition();
    GameManager::UpdateJoinAlliances.Remove(this, &UIJoinAllianceTab::InitList);
    ClearList();
}

void UIJoinAllianceTab::RemoveRows() {
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

void UIJoinAllianceTab::ClearList() {
    RemoveRows();
    ShowLoader();
}

void UIJoinAllianceTab::ShowLoader() {
    if (loader) loader->SetActive(true);
    if (noResultsLabel) noResultsLabel->SetActive(false);
}

void UIJoinAllianceTab::ShowNoResults() {
    if (loader) loader->SetActive(false);
    if (noResultsLabel) noResultsLabel->SetActive(true);
}

void UIJoinAllianceTab::InitList(const std::vector<std::shared_ptr<Alliance>>& alliances) {
    RemoveRows();
    if (alliances.empty()) {
        ShowNoResults();
        return;
    }
    if (loader) loader->SetActive(false);
    if (!grid || !rowTemplate) return;
    for (const auto& alliance : alliances) {
        // A null entry, or a row without the item component, is passed over and the remaining
        // alliances still get their rows.
        if (!alliance) continue;
        engine::GameObject* row = Utils::AddStretchedRow(
            rowTemplate, &grid->gameObject(), scrollView ? &scrollView->gameObject() : nullptr);
        auto* item = row ? row->GetComponent<UIJoinAllianceItem>() : nullptr;
        if (!item) continue;
        item->SetAlliance(alliance->Leader, alliance->Name, alliance->Acronym, alliance->ID, "",
                          *alliance);
    }
    // Laid out once, after the last row is in.
    grid->Reposition();
}

}  // namespace zolt
