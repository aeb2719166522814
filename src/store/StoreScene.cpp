/*
 * Assembles the store's objects in code: helpers add children and components under a parent and
 * hand the parts over through the fields of the component that uses them. `Build` starts from the
 * store panel and works through tabs, pack list and details window, passing one `UIStore` along so
 * that the parts can point back to it. Pack and reward rows are not made during the build; the
 * list and the details hold pointers to the static row functions, each of which makes one row
 * under the parent it is given. Handlers and slots keep an `engine::Ref` to their component and
 * test it on each call, because they can be called long after the build.
 */
#include "store/StoreScene.h"

#include "comms/MailHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHooks.h"
#include "items/ItemsScene.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoScene.h"
#include "store/SubscriptionScene.h"
#include "store/UIIAPDetails.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "store/UIStoreProducts.h"
#include "store/UIStoreTabButton.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UICustomGridList.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;
using Rows = ItemRowTemplates;

Label* LabelOn(GameObject& parent, const char* name) {
    return Rows::Add<Label>(parent, name);
}

// A buy button on `parent` whose click buys the pack the owner's `pack` holds, when it holds one.
template <typename Owner>
Button* BuyButton(GameObject& parent, Owner& owner, std::shared_ptr<IAPStoreProduct> Owner::*pack) {
    Button* button =
        Rows::CaptionedButton(parent, "Buy", ScriptLocalization::Translate("StoreBuy"));
    // The handler keeps the member pointer and not the pack, so the field is read at click time: a
    // row or window that is given another pack later sells that one, and a click while the field
    // is null does nothing.
    button->onClick.Add([self = engine::Ref<Owner>(&owner), pack] {
        if (Owner* o = self.get(); o && o->*pack) UIStoreIAPProduct::BuyPack(*(o->*pack));
    });
    return button;
}

// The parts every pack row has; the offered rows under a custom grid list unless `plainGrid`.
UIStoreIAPProduct& PackRow(GameObject& parent, const char* name, bool plainGrid) {
    // Shared by the three pack templates. The row component gets its parts by pointer, so the
    // child names matter less than the field assignments; a new part needs both.
    GameObject& object = Rows::RowObject(parent, name, StoreScene::kPackRowHeight);
    auto* row = object.AddComponent<UIStoreIAPProduct>();
    row->titleLabel = LabelOn(object, "Title");
    row->priceLabel = LabelOn(object, "Price");
    GameObject& ribbon = object.AddChild("Ribbon");
    row->bonusDisplay = &ribbon;
    row->bonusLabel = LabelOn(ribbon, "Label");
    // The bonus ribbon starts hidden, so a row that never gets a bonus shows no empty ribbon.
    ribbon.SetActive(false);
    GameObject& timer = object.AddChild("Timer");
    row->timerLabel = LabelOn(timer, "Label");
    row->buyButton = BuyButton(object, *row, &UIStoreIAPProduct::storeProduct);
    GameObject& rewards = object.AddChild("Rewards");
    // One of the two reward fields is set and the other is left as the component made it. Code
    // that fills a row has to use the one its template chose: `trueRewardsGrid` for a
    // subscription, `rewardsGrid` for the other packs.
    if (plainGrid) {
        auto* grid = rewards.AddComponent<Grid>();
        grid->SetArrangement(Arrangement::Vertical);
        // The cell height is the height `OfferedRow` gives its rows, so stacked rewards meet
        // without overlapping. Change both through the one constant.
        grid->SetCellHeight(static_cast<float>(UIStoreIAPProduct::kOfferedRowHeight));
        row->trueRewardsGrid = grid;
    } else {
        row->rewardsGrid = rewards.AddComponent<UICustomGridList>();
    }
    // The details window uses the same function, so a reward has the same parts in a pack row and
    // in the details.
    row->addedRewardRow = &StoreScene::OfferedRow;
    return *row;
}

// Makes one tab from `name`, which serves both as the object name and as the end of the caption's
// term. A new tab therefore needs a term "StoreTab" plus its name.
UIStoreTabButton& TabButton(GameObject& tabs, const char* name, UIStoreProducts::ViewType view,
                            UIStore& store) {
    GameObject& object = tabs.AddChild(name);
    object.AddComponent<Sprite>()->SetDimensions(200, 60);
    object.AddComponent<BoxCollider>();
    auto* toggle = object.AddComponent<Toggle>();
    // The tabs share one group number, which ties their toggles together as one choice.
    toggle->SetGroup(StoreScene::kTabsGroup);
    // Captioned by its name's term ("StoreTabShop").
    LabelOn(object, "Label")
        ->SetText(ScriptLocalization::Translate(std::string("StoreTab") + name));
    GameObject& badge = object.AddChild("Badge");
    auto* button = object.AddComponent<UIStoreTabButton>();
    button->viewToOpen = view;
    button->toggle = toggle;
    button->notificationContainer = &badge;
    button->notificationLabel = LabelOn(badge, "Count");
    button->store = &store;
    badge.SetActive(false);
    // The value test lets only a tab that is now on open its view. Without it, the tab being
    // switched off would also ask for its own view and could replace the one just chosen.
    toggle->onChange.Add([self = engine::Ref<UIStoreTabButton>(button)] {
        UIStoreTabButton* tab = self.get();
        if (tab && tab->toggle && tab->toggle->value()) tab->SetStoreView();
    });
    return *button;
}

// Builds the list with its scroll view and table, then gives it the row functions. The
// subscription rows are added to it later by `SubscriptionScene::Build`.
UIStoreProducts& BuildList(GameObject& content, UIStore& store) {
    GameObject& object = content.AddChild("Products");
    auto* list = object.AddComponent<UIStoreProducts>();
    // A table suits rows that do not share one height: pack rows take `kPackRowHeight`, the More
    // row takes `kOfferedRowHeight`.
    const auto [view, table] = ItemsScene::BuildTableList(object);
    GameObject& busy = object.AddChild("Busy");
    busy.SetActive(false);
    list->grid = table;
    list->scrollView = view;
    list->storePreLoader = &busy;
    list->store = &store;
    // These are function addresses; no row exists until the list calls one with the parent for the
    // new row.
    list->storePackNormalTemplate = &StoreScene::NormalPackRow;
    list->storePackSpecialTemplate = &StoreScene::SpecialPackRow;
    list->storePackSubscription = &StoreScene::SubscriptionPackRow;
    list->moreButton = &StoreScene::MoreRow;
    return *list;
}

// Returns null when the window panel cannot be added, and `Build` then stores that null in
// `productDetails`.
UIIAPDetails* BuildDetails(GameManager& hub, UIStore& store) {
    Panel* panel = StoreScene::AddStoreWindow(hub, "StoreDetails");
    if (!panel) return nullptr;
    GameObject& window = panel->gameObject();
    auto* details = window.AddComponent<UIIAPDetails>();
    details->title = LabelOn(window, "Title");
    details->packName = LabelOn(window, "Pack Name");
    details->priceLabel = LabelOn(window, "Price");
    // The button follows `selectedProduct`, so choosing another pack for the window needs no new
    // click handler.
    details->buyButton = BuyButton(window, *details, &UIIAPDetails::selectedProduct);
    // `BuildRowList` gives a pair, of which only the grid is kept. The rewards are all
    // `OfferedRow` rows of one height, so fixed cells are enough.
    Grid* grid = ItemsScene::BuildRowList(window).second;
    grid->SetCellHeight(static_cast<float>(UIStoreIAPProduct::kOfferedRowHeight));
    details->grid = grid;
    details->rowTemplate = &StoreScene::OfferedRow;
    details->store = &store;
    return details;
}

}  // namespace

// Wraps the pause test that was in the slot before, so the windows form a chain. After
// `StoreDetails` and then `StoreSubscriptionDetails`, the second window is asked before the first.
// Assigning the slot without keeping `others` would drop the earlier windows and whatever test was
// there at the start.
Panel* StoreScene::AddStoreWindow(GameManager& hub, std::string name) {
    Panel* panel = MainScene::AddWindow(hub, std::move(name));
    if (!panel) return nullptr;
    // Part of the store: it keeps the session over a pause as the store does.
    HubHooks::KeepsSessionOverPause = [others = HubHooks::KeepsSessionOverPause,
                                       held = engine::Ref<Panel>(panel)] {
        // `activeInHierarchy` also takes the parents into account, so a window under a hidden
        // parent does not count as shown. An empty earlier slot counts as false.
        return (held && held->gameObject().activeInHierarchy()) || (others && others());
    };
    return panel;
}

// Built exactly like the special row apart from the object's name; any difference in look has to
// come from the code that fills the row.
GameObject* StoreScene::NormalPackRow(GameObject& parent) {
    return &PackRow(parent, "Normal Pack", false).gameObject();
}

GameObject* StoreScene::SpecialPackRow(GameObject& parent) {
    return &PackRow(parent, "Special Pack", false).gameObject();
}

// Asks `PackRow` for the plain grid and adds the three labels that the other pack rows lack.
GameObject* StoreScene::SubscriptionPackRow(GameObject& parent) {
    UIStoreIAPProduct& row = PackRow(parent, "Subscription Pack", true);
    GameObject& object = row.gameObject();
    row.subscriptionTitleLabel = LabelOn(object, "Subscription Title");
    row.expirationLabel = LabelOn(object, "Expiration");
    row.infoLabel = LabelOn(object, "Info");
    return &object;
}

// No component here keeps pointers to these children, so their names are what identifies them.
// Renaming one means changing the code that looks it up.
GameObject* StoreScene::OfferedRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Offered", UIStoreIAPProduct::kOfferedRowHeight);
    LabelOn(object, "Name");
    LabelOn(object, "Value");
    Rows::Add<Sprite>(object, "Icon");
    return &object;
}

// The button gets neither a caption nor a click handler here; both are left to the code that
// places the row.
GameObject* StoreScene::MoreRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "More", UIStoreIAPProduct::kOfferedRowHeight);
    Rows::CaptionedButton(object, "Button");
    return &object;
}

UIStoreIAPProductAssetBundle& StoreScene::PromoArtworkRow(GameObject& parent, const char* name,
                                                          int height, bool winter) {
    GameObject& object = Rows::RowObject(parent, name, height);
    auto* row = object.AddComponent<UIStoreIAPProductAssetBundle>();
    row->closeButton = Rows::ButtonOn(object, "Close");
    // Needs a `Sprite` on the object that `ButtonOn` returns, since the result is used directly.
    row->closeButton->gameObject().GetComponent<Sprite>()->SetSpriteName("btn_close");
    row->closeButton->gameObject().SetActive(false);
    // For other promotions `secondTitle`, `scrollView` and `grid` stay as the component made them,
    // so code that uses them has to look at `isWinterPromo` or test them first.
    if (!winter) return *row;
    row->isWinterPromo = true;
    row->secondTitle = LabelOn(object, "Second Title");
    GameObject& scroll = object.AddChild("Rewards Scroll");
    auto* panel = scroll.AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    // The clip area is centred on the scroll object, so with a height of 240 it runs from -120 to
    // 120. Rows of 50 do not divide it evenly: four fit whole and the fifth is cut, showing 40.
    panel->SetBaseClipRegion({0, 0}, {static_cast<float>(kWinterRewardsWidth),
                                      static_cast<float>(kWinterRewardsHeight)});
    auto* view = scroll.AddComponent<ScrollView>();
    view->SetMovement(Movement::Vertical);
    GameObject& gridObject = scroll.AddChild("Grid");
    // Moves the first cell's centre up by (240 - 50) / 2 = 95. Half a row above that is 95 + 25 =
    // 120, the upper edge of the clip area. At 0 the list would start in the middle.
    gridObject.transform().SetLocalPosition(
        {0, static_cast<float>(kWinterRewardsHeight - kWinterRewardHeight) / 2, 0});
    auto* grid = gridObject.AddComponent<Grid>();
    grid->SetArrangement(Arrangement::Vertical);
    grid->SetCellHeight(static_cast<float>(kWinterRewardHeight));
    row->scrollView = view;
    row->grid = grid;
    return *row;
}

void StoreScene::Build(GameManager& hub) {
    // Tested before anything is added, so a scene without these holders gets no manager and no
    // half-built window, and the slots are left untouched.
    if (!hub.uiScripts || !hub.uiWindows || !hub.uiWindows->store) return;
    GameObject& managerObject = hub.gameObject().AddChild("IAPStoreManager");
    managerObject.AddComponent<IAPStoreManager>();

    GameObject& window = hub.uiWindows->store->gameObject();
    auto* store = window.AddComponent<UIStore>();
    store->title = LabelOn(window, "Title");
    GameObject& tabs = window.AddChild("Tabs");
    store->grid = tabs.AddComponent<Grid>();
    using View = UIStoreProducts::ViewType;
    // A braced list is evaluated from left to right, so the tabs become children in the order
    // Shop, Daily, Subscription.
    store->tabButtons = {&TabButton(tabs, "Shop", View::Shop, *store),
                         &TabButton(tabs, "Daily", View::Daily, *store),
                         &TabButton(tabs, "Subscription", View::Subscription, *store)};
    GameObject& content = window.AddChild("Content");
    store->contentPanel = content.AddComponent<Widget>();
    // Has to be set before `SubscriptionScene::Build`, which skips its two list templates when
    // `products` is null.
    store->products = &BuildList(content, *store);
    store->subscriptionDetail = LabelOn(window, "Note");
    store->productDetails = BuildDetails(hub, *store);
    hub.uiScripts->store = store;

    // Each slot below gets its own copy of this reference, so neither depends on this function's
    // locals.
    engine::Ref<UIStore> held(store);
    MailHooks::ScrollToPack = [held](std::int32_t pack) {
        if (UIStore* s = held.get(); s && s->products) s->products->ScrollToPack(pack);
    };
    ItemsHooks::SelectStorePack = [held](const IAPStoreProduct& product) {
        // The match is by address: `product` must be the very object the catalogue holds. A copy
        // with the same values is not found, and then the store is left as it was.
        UIStore* s = held.get();
        if (!s) return;
        // The catalogue's own record, so the details keep it alive.
        for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
            if (pack.get() == &product) {
                // Cleared before `SetProduct`, so the store is already out of list mode when it is
                // handed the pack.
                s->showProducts = false;
                s->SetProduct(pack, product.PackName, /*isAutoRenewableSubscription=*/false);
                return;
            }
    };
    PromoScene::Build(hub);
    SubscriptionScene::Build(hub, *store);
}

}  // namespace zolt
