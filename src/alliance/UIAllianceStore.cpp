/*
 * Builds its rows afresh from the price list each time it is enabled. Showing the window and
 * completing a purchase both go through `ClearView`, which empties the grid before
 * `ShowAllianceItems` fills it. That method only appends, so calling it alone would leave the old
 * rows beside the new ones.
 */
#include "alliance/UIAllianceStore.h"

#include "alliance/UIAllianceStoreItem.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Dumpable.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/UIBuyUseItemOverlay.h"
#include "ui/ScriptLocalization.h"

#include <typeinfo>

namespace zolt {

std::string UIAllianceStore::KindName(const Item& item) {
    return dump::RttiName(typeid(item));
}

void UIAllianceStore::OnEnable() {
    if (buyOverlay) buyOverlay->gameObject().SetActive(false);
    // Drawn directly as well as on the event, so the label is right before the first points change
    // arrives.
    UpdateAlliancePoints();
    GameManager::UpdateAlliancePoints.Add(this, &UIAllianceStore::UpdateAlliancePoints);
    ClearView(true);
}

void UIAllianceStore::OnDisable() {
    GameManager::UpdateAlliancePoints.Remove(this, &UIAllianceStore::UpdateAlliancePoints);
    ClearView(false);
}

void UIAllianceStore::UpdateAlliancePoints() {
    if (!alliancePointsLabel) return;
    alliancePointsLabel->SetText(ScriptLocalization::AlliancePoints() + ": [b]" +
                                 Utils::FormatNumber(Game::Instance().AlliancePoints) + "[/b]");
}

void UIAllianceStore::ClearView(bool showItems) {
    if (!GameManager::isShuttingDown) {
        rows.clear();
        if (grid) Utils::ClearChildren(&grid->gameObject());
    }
    if (!showItems) return;
    const auto& items = Game::Instance().Items;
    // Without an items handler the list is empty and the window shows no rows.
    ShowAllianceItems(items ? items->GetAllianceStoreItems() : ItemsHandler::ItemList{});
}

void UIAllianceStore::ShowAllianceItems(const ItemsHandler::ItemList& items) {
    if (!grid || !itemTemplate) return;
    for (const auto& item : items) {
        if (!item) continue;
        if (dynamic_cast<const ItemBookmark*>(item.get()) && !ItemBookmark::CapacityCanGrow())
            continue;
        engine::GameObject* copy = itemTemplate(grid->gameObject());
        auto* row = copy ? copy->GetComponent<UIAllianceStoreItem>() : nullptr;
        if (!row) continue;
        // The row needs the store for two things: to reach `buyOverlay` when tapped, and to have
        // the rows rebuilt after a purchase.
        row->SetItem(item, this);
        copy->SetName(KindName(*item));
        rows.emplace_back(row);
    }
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
    // Comes after the loop, once the rows have the names the grid orders them by.
    grid->Reposition();
}

}  // namespace zolt
