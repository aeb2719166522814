/*
 * Assembles the black market's window and its city-view entry, then links the two and publishes
 * them. `Build` drives the order: check the holders, add and fill the panel, add the entry,
 * cross-link both, and install the hooks last, when there is something for them to call. The click
 * handlers and hooks keep `engine::Ref` handles and test them on each call instead of holding raw
 * pointers.
 */
#include "store/BlackMarketScene.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHooks.h"
#include "items/ItemsScene.h"
#include "items/UIItemBlackMarket.h"
#include "store/UIBlackMarket.h"
#include "store/UIBlackMarketBuilding.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

// Leaves `entry.window` unset: the panel belongs to `Build`, which assigns it right after this
// returns. The indicator starts hidden.
UIBlackMarketBuilding& BuildEntry(GameObject& cityView) {
    GameObject& object = cityView.AddChild("Black Market");
    Button* button = ItemRowTemplates::ButtonOn(object, "Building");
    // The building's picture is its button.
    button->gameObject().GetComponent<Sprite>()->SetSpriteName("black_market");
    auto* entry = object.AddComponent<UIBlackMarketBuilding>();
    entry->lockedGO = &object.AddChild("Locked");
    entry->indicatorGO = &object.AddChild("Indicator");
    entry->indicatorGO->SetActive(false);
    button->onClick.Add([self = engine::Ref<UIBlackMarketBuilding>(entry)] {
        if (UIBlackMarketBuilding* e = self.get()) e->ShowBlackMarketWindow();
    });
    return *entry;
}

}  // namespace

// Each row carries two purchase buttons, one on the row itself and one inside the "Exclusive"
// container. The container starts inactive, so a new row offers the normal purchase until the
// container is switched on.
GameObject* BlackMarketScene::OfferRow(GameObject& parent) {
    GameObject& object =
        ItemRowTemplates::RowObject(parent, "Black Market Item", ItemRowTemplates::kRowHeight);
    auto* row = object.AddComponent<UIItemBlackMarket>();
    ItemRowTemplates::ItemRowParts(*row);
    row->purchaseButton = ItemRowTemplates::CaptionedButton(object, "Purchase");
    // The price labels go under the button's object, not the row's, so they are hidden together
    // with their button.
    row->itemCost = ItemRowTemplates::Add<Label>(row->purchaseButton->gameObject(), "Cost");
    row->previousItemCost =
        ItemRowTemplates::Add<Label>(row->purchaseButton->gameObject(), "Previous Cost");
    GameObject& exclusive = object.AddChild("Exclusive");
    row->exclussiveContainer = &exclusive;
    row->exclussivePurchaseButton = ItemRowTemplates::CaptionedButton(exclusive, "Purchase");
    row->itemCostExclussive =
        ItemRowTemplates::Add<Label>(row->exclussivePurchaseButton->gameObject(), "Cost");
    exclusive.SetActive(false);
    return &object;
}

// Fills every part the window owns except `building`, which `Build` sets once the entry exists.
UIBlackMarket& BlackMarketScene::BuildWindow(GameObject& window) {
    auto* timer = ItemRowTemplates::Add<Label>(window, "Timer");
    Button* refresh = ItemRowTemplates::CaptionedButton(
        window, "Refresh", ScriptLocalization::Translate("BlackMarketRefresh"));
    auto* cost = ItemRowTemplates::Add<Label>(refresh->gameObject(), "Cost");
    GameObject& empty = window.AddChild("No Items");
    ItemRowTemplates::Add<Label>(empty, "Label")
        ->SetText(ScriptLocalization::Translate("BlackMarketNoItems"));
    empty.SetActive(false);
    const auto [view, grid] = ItemsScene::BuildRowList(window);
    auto* market = window.AddComponent<UIBlackMarket>();
    market->timerLabel = timer;
    market->refreshCost = cost;
    market->noItemsContainer = &empty;
    market->grid = grid;
    market->scrollView = view;
    // Both prefab slots get the same builder, so a change to `OfferRow` affects both kinds of row.
    market->myItemPrefab = &OfferRow;
    market->storeItemPrefab = &OfferRow;
    refresh->onClick.Add([self = engine::Ref<UIBlackMarket>(market)] {
        if (UIBlackMarket* m = self.get()) m->RefreshItems();
    });
    return *market;
}

void BlackMarketScene::Build(GameManager& hub) {
    // Tested before anything is added, so a missing holder leaves the scene untouched.
    if (!hub.uiScripts || !hub.uiComponents || !hub.uiComponents->cityView) return;
    Panel* panel = MainScene::AddWindow(hub, "BlackMarket");
    // Without a panel the city view gets no entry either, so there is never an entry whose window
    // is null.
    if (!panel) return;
    UIBlackMarket& market = BuildWindow(panel->gameObject());
    UIBlackMarketBuilding& entry = BuildEntry(*hub.uiComponents->cityView);
    entry.window = panel;
    market.building = &entry;
    hub.uiScripts->uiBlackMarket = &market;
    hub.uiScripts->uiBlackMarketBuilding = &entry;

    // Assigning replaces the hook's former target, so after another `Build` the refresh reaches
    // the newest window.
    ItemsHooks::OnBlackMarketListRefresh = [held = engine::Ref<UIBlackMarket>(&market)] {
        if (UIBlackMarket* m = held.get()) m->OnItemListRefresh();
    };
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::BlackMarketIcon) =
        [held = engine::Ref<UIBlackMarketBuilding>(&entry)] {
            if (UIBlackMarketBuilding* e = held.get()) e->CheckForBlackMarketIcon();
        };
}

}  // namespace zolt
