/*
 * Common base of the title windows: between OnEnable and OnDisable, each UpdateWonderTitles event
 * starts the derived window's Rebuild routine. DestroyRows, AddRow and Reposition are the steps
 * offered to that routine, in this order, since AddRow names a row by the number already in the
 * list.
 */
#include "alliance/UIWonderTitleList.h"

#include "alliance/UIWonderTitleItem.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"

#include <string>

namespace zolt {

std::int32_t UIWonderTitleList::SelectedKingdom() {
    GameManager* hub = GameManager::Instance();
    return hub ? KingdomsHandler::GetRealKingdomId(hub->GetActiveTileGridPosition()) : 0;
}

void UIWonderTitleList::OnEnable() {
    GameManager::UpdateWonderTitles.Add(this, &UIWonderTitleList::StartRebuild);
    OnShown();
}

void UIWonderTitleList::OnDisable() {
    GameManager::UpdateWonderTitles.Remove(this, &UIWonderTitleList::StartRebuild);
}

void UIWonderTitleList::StartRebuild() {
    // An update that reaches an inactive window is dropped instead of starting a routine on it.
    if (gameObject().activeInHierarchy()) StartRoutine(Rebuild());
}

void UIWonderTitleList::DestroyRows() {
    // The references go before the objects, so the list never names rows being destroyed.
    rows.clear();
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

UIWonderTitleItem* UIWonderTitleList::AddRow() {
    if (!grid || !titleTemplate) return nullptr;
    engine::GameObject* copy = titleTemplate(grid->gameObject());
    auto* row = copy ? copy->GetComponent<UIWonderTitleItem>() : nullptr;
    if (!row) return nullptr;
    // Rows keep the titles' order under a grid that sorts by name.
    copy->SetName("Title " + std::string(rows.size() < 10 ? "0" : "") +
                  std::to_string(rows.size()));
    Utils::StretchWidget(copy->GetComponent<engine::widgets::Widget>(),
                         scrollView ? &scrollView->gameObject() : nullptr, 0, 0);
    rows.emplace_back(row);
    return row;
}

void UIWonderTitleList::Reposition() {
    if (grid) grid->Reposition();
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
    }
}

}  // namespace zolt
