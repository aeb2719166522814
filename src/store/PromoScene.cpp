/*
 * Builds the promotional objects of the main scene in code, wires their component fields and
 * registers the callbacks through which other code reaches them. `Build` runs the private builders
 * in turn, each behind a test for the object it hangs its parts on, so a scene lacking one of them
 * still gets the rest. The full-screen display and the store row both take their pack view from
 * `PromoPackView`, which names `ListingRow` as the template for its rows. The callbacks hold an
 * `engine::Ref` and test it on each call, because a slot can be called after its object is gone.
 */
#include "store/PromoScene.h"

#include "store/StoreScene.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "store/IAPStoreProduct.h"
#include "store/StoreHooks.h"
#include "store/StoreScene.h"
#include "store/UIEventPackButton.h"
#include "store/UIGoldButton.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPack.h"
#include "store/UIPromoPackItemListing.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "store/UIStoreProducts.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

using Rows = ItemRowTemplates;

// Shared by the grid's cell height and by `ListingRow`; the two must agree or the rows overlap or
// leave gaps.
constexpr int kListingHeight = 50;
// Shared by the store row and the pack view inside it, so that the view fills its row.
constexpr int kPromoRowHeight = 420;

Label* LabelOn(GameObject& parent, const char* name) {
    return &WidgetOn<Label>(GameObject::Create(name, &parent), 300, 40, 8);
}

Sprite* SpriteOn(GameObject& parent, const char* name, int width, int height) {
    return &WidgetOn<Sprite>(GameObject::Create(name, &parent), width, height, 4);
}

// A display object with its label, hidden until the view shows it.
GameObject& Display(GameObject& parent, const char* name, engine::Ref<Label>& label) {
    GameObject& o = GameObject::Create(name, &parent);
    // The label goes out through the reference while the object is returned, so one call fills
    // both a display field and its text field in the view.
    label = LabelOn(o, "Label");
    o.SetActive(false);
    return o;
}

Sprite& Icon(GameObject& parent, const char* name, const char* sprite) {
    Sprite& icon = WidgetOn<Sprite>(GameObject::Create(name, &parent), 80, 80, 6);
    icon.SetSpriteName(sprite);
    return icon;
}

void BuildSubscriptionIndicator(GameManager& hub, GameObject& mainUi) {
    GameObject& object = GameObject::Create("Subscription Indicator", &mainUi);
    object.transform().SetLocalPosition({540, 120, 0});
    WidgetOn<Sprite>(object, 100, 100, 5);
    object.AddComponent<BoxCollider>();
    auto* indicator = object.AddComponent<UISubscriptionIndicator>();
    indicator->button = object.AddComponent<Button>();
    indicator->normalIcon = &Icon(object, "Normal Icon", "monthly_chest");
    indicator->specialIcon = &Icon(object, "Special Icon", "monthly_chest_halloween");
    // Both icons sit at the same place, so one of them starts hidden.
    indicator->specialIcon->gameObject().SetActive(false);
    object.SetActive(false);
    hub.uiScripts->uiSubscriptionIndicator = indicator;

    engine::Ref<UISubscriptionIndicator> held(indicator);
    ProfileHooks::CheckForActiveSubscriptions = [held] {
        if (UISubscriptionIndicator* i = held.get()) i->CheckForActiveSubscriptions();
    };
    ProfileHooks::IncetiveSubscriptions = [held] {
        if (UISubscriptionIndicator* i = held.get()) i->IncetiveSubscriptions();
    };
    // The capture copies the function already in the slot before the assignment replaces it, so an
    // earlier reset step keeps running, ahead of this one. Each further build adds another link to
    // the chain.
    HubHooks::HideResetButtons = [others = HubHooks::HideResetButtons, held] {
        // The slot may have been empty, and calling an empty `std::function` throws.
        if (others) others();
        if (UISubscriptionIndicator* i = held.get()) i->gameObject().SetActive(false);
    };
}

void BuildPromoDisplay(GameManager& hub, GameObject& root) {
    GameObject& object = GameObject::Create("PromoDisplay", &root);
    auto* panel = object.AddComponent<Panel>();
    panel->SetDepth(40);
    // The display object itself stays active; it starts unseen through the zero alpha here and the
    // inactive pack view below.
    panel->SetAlpha(0);
    GameObject& overlay = GameObject::Create("Overlay", &object);
    WidgetOn<Widget>(overlay, 4000, 4000, 0);
    auto* collider = overlay.AddComponent<BoxCollider>();
    // The overlay spans 4000 by 4000 units, so its collider starts disabled; enabled with no
    // promotion showing, it would lie over the controls beneath.
    collider->SetEnabled(false);
    auto* display = object.AddComponent<UIPromoDisplay>();
    display->panel = panel;
    display->overlayCollider = collider;
    UIPromoPack& view = PromoScene::PromoPackView(object, /*fullscreen=*/true);
    view.gameObject().SetActive(false);
    display->uiPromoPack = &view;
    hub.uiScripts->uiPromoDisplay = display;
    // Unlike `uiScripts`, which `Build` has tested before, the window holder is optional here.
    if (hub.uiWindows) hub.uiWindows->promoDisplay = panel;

    engine::Ref<UIPromoDisplay> held(display);
    // The pack comes in by value and is moved on, so the slot keeps no share of it after the call.
    StoreHooks::ShowPromoPack = [held](const std::string& name,
                                       std::shared_ptr<IAPStoreProductAssetBundle> pack) {
        if (UIPromoDisplay* d = held.get()) d->ShowPromoPack(name, std::move(pack));
    };
    UIHooks::SetPromoDisplay(
        [held] {
            const UIPromoDisplay* d = held.get();
            // A display that no longer exists counts as not visible.
            return d && d->IsPromoVisible;
        },
        [held] {
            if (UIPromoDisplay* d = held.get()) d->Hide();
        });
}

// The top bar's gold label becomes the gold button: its coins, a collider and the tap.
void BuildGoldButton(GameObject& topBar) {
    GameObject* gold = topBar.Find("Gold");
    auto* label = gold ? gold->GetComponent<Label>() : nullptr;
    // Tested before anything is created, so a top bar without the gold label is left as it was.
    if (!label) return;
    GameObject& coins = GameObject::Create("Coins", gold);
    // One holder places both coins to the left of the label; they overlap, and just one is meant
    // to be active.
    coins.transform().SetLocalPosition({-90, 0, 0});
    Sprite* normal = SpriteOn(coins, "Coin", 40, 40);
    normal->SetSpriteName("gold_s");
    Sprite* special = SpriteOn(coins, "Coin Special", 40, 40);
    special->SetSpriteName("gold_special");
    gold->AddComponent<BoxCollider>();
    auto* tap = gold->AddComponent<Button>();
    auto* button = gold->AddComponent<UIGoldButton>();
    // The existing label is reused instead of replaced, so references to it held elsewhere stay
    // valid.
    button->m_GoldAmountLabel = label;
    button->goldCoinNormal = &normal->gameObject();
    button->goldCoinSpecial = &special->gameObject();
    // The coins follow the flags set before the first frame.
    normal->gameObject().SetActive(true);
    special->gameObject().SetActive(false);
    tap->onClick.Add([held = engine::Ref<UIGoldButton>(button)] {
        if (UIGoldButton* b = held.get()) b->OnClick();
    });
}

void BuildEventPackButton(GameObject& mainUi) {
    GameObject& object = GameObject::Create("Event Pack Button", &mainUi);
    object.transform().SetLocalPosition({540, -20, 0});
    WidgetOn<Sprite>(object, 100, 100, 5);
    object.AddComponent<BoxCollider>();
    auto* tap = object.AddComponent<Button>();
    Sprite* icon = SpriteOn(object, "Icon", 80, 80);
    Label* timer = LabelOn(object, "Timer");
    timer->gameObject().transform().SetLocalPosition({0, -50, 0});
    auto* button = object.AddComponent<UIEventPackButton>();
    button->Button = tap;
    button->Icon = icon;
    button->Timer = timer;
    button->IconName = {"event_pack_icon_1", "event_pack_icon_2", "event_pack_icon_3",
                        "event_pack_icon_4"};
    tap->onClick.Add([held = engine::Ref<UIEventPackButton>(button)] {
        if (UIEventPackButton* b = held.get()) b->OpenStoreWindow();
    });
    // Hidden at first, yet already wired: the slot below reaches the component through its
    // reference.
    object.SetActive(false);
    // Assigned outright, not chained like the reset hook: a function already in this slot is
    // dropped.
    HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::PromotionalPack) =
        [held = engine::Ref<UIEventPackButton>(button)] {
            if (UIEventPackButton* b = held.get()) b->CheckForPromo();
        };
}

}  // namespace

// Creates the component first and fills its fields as the children are made. The nesting matters:
// both headers hang under the content body and the labels under their sprites, so moving or hiding
// a parent takes its children along.
UIPromoPack& PromoScene::PromoPackView(GameObject& parent, bool fullscreen) {
    GameObject& o = GameObject::Create("Promo", &parent);
    auto* view = o.AddComponent<UIPromoPack>();
    view->isFullscreen = fullscreen;
    // The widget is 900 wide in both forms, and 640 high full screen or 420 in the store list.
    view->uiWidget = &WidgetOn<Widget>(o, 900, fullscreen ? 640 : kPromoRowHeight, 3);
    view->outerBorder = SpriteOn(o, "Outer Border", 900, 640);
    view->promoPackImage = &WidgetOn<Texture>(GameObject::Create("Image", &o), 400, 300, 5);
    view->titleText = LabelOn(o, "Title");
    view->descriptionText = LabelOn(o, "Description");
    Sprite* body = SpriteOn(o, "Content Body", 420, 300);
    view->contentBody = body;
    view->contentBorder = SpriteOn(o, "Content Border", 430, 310);
    view->contentHeader = SpriteOn(body->gameObject(), "Content Header", 420, 50);
    view->contentHeaderText = LabelOn(view->contentHeader->gameObject(), "Label");
    view->subscriptionHeader = SpriteOn(body->gameObject(), "Subscription Header", 420, 2);
    view->subscriptionHeaderText = LabelOn(view->subscriptionHeader->gameObject(), "Label");
    view->extraInfo = SpriteOn(o, "Extra Info", 420, 2);
    view->extraInfoText = LabelOn(view->extraInfo->gameObject(), "Label");
    GameObject& listings = GameObject::Create("Listings", &body->gameObject());
    auto* grid = listings.AddComponent<Grid>();
    grid->SetArrangement(Arrangement::Vertical);
    grid->SetCellHeight(static_cast<float>(kListingHeight));
    view->itemListingGrid = grid;
    // A function, not an object: no listing row exists until the template is called.
    view->itemListingTemplate = &PromoScene::ListingRow;
    view->anchor = &body->gameObject();
    view->bonusDisplay = &Display(o, "Bonus", view->bonusText);
    view->timerDisplay = &Display(o, "Timer", view->timerText);
    // `Display` has to put its label somewhere, and the view keeps just the "Available" text of
    // the ribbon. This reference ends with the function, while the label object stays under the
    // ribbon.
    engine::Ref<Label> ribbonLabel;
    GameObject& ribbon = Display(o, "Ribbon", ribbonLabel);
    view->ribbonDisplay = &ribbon;
    view->availableText = LabelOn(ribbon, "Available");
    view->packsLeftDisplay = &Display(o, "Packs Left", view->packsLeftText);
    view->limitInfo = LabelOn(o, "Limit Info");
    view->limitInfo->gameObject().SetActive(false);
    view->priceText = LabelOn(o, "Price");
    view->showMoreButton = Rows::CaptionedButton(o, "More", ScriptLocalization::More());
    view->buyPackButton =
        Rows::CaptionedButton(o, "Buy", ScriptLocalization::Translate("StoreBuy"));
    // The product is read at the moment of the tap, not captured here, so the button follows
    // whatever product the view holds then and does nothing while it holds none.
    view->buyPackButton->onClick.Add([held = engine::Ref<UIPromoPack>(view)] {
        if (UIPromoPack* v = held.get(); v && v->storeProduct)
            UIStoreIAPProduct::BuyPack(*v->storeProduct);
    });
    view->closeButton = Rows::CaptionedButton(o, "Close", ScriptLocalization::Close());
    // Made in both forms and left hidden, full screen included, so it has to be activated before
    // it can be used.
    view->closeButton->gameObject().SetActive(false);
    return *view;
}

GameObject* PromoScene::PromoPackRow(GameObject& parent) {
    GameObject& row =
        StoreScene::PromoArtworkRow(parent, "Promo Pack", kPromoRowHeight, /*winter=*/false)
            .gameObject();
    // The pack view becomes a child of the artwork row, and the caller gets the outer row, not the
    // view.
    PromoPackView(row, /*fullscreen=*/false);
    return &row;
}

GameObject* PromoScene::ListingRow(GameObject& parent) {
    GameObject& row = Rows::RowObject(parent, "Listing", kListingHeight);
    auto* listing = row.AddComponent<UIPromoPackItemListing>();
    listing->itemIcon = SpriteOn(row, "Icon", 40, 40);
    listing->itemName = LabelOn(row, "Name");
    listing->itemMultiplier = LabelOn(row, "Multiplier");
    listing->separator = &GameObject::Create("Separator", &row);
    return &row;
}

void PromoScene::Build(GameManager& hub) {
    // Tested once for all the builders, which use `uiScripts` without a test of their own.
    if (!hub.uiScripts || !hub.uiComponents) return;
    if (GameObject* mainUi = hub.uiComponents->mainUi.get())
        BuildSubscriptionIndicator(hub, *mainUi);
    if (GameObject* root = hub.uiComponents->uiRoot.get()) BuildPromoDisplay(hub, *root);
    if (GameObject* topBar = MainScene::TopBarOf(*hub.uiComponents)) BuildGoldButton(*topBar);
    if (GameObject* mainUi = hub.uiComponents->mainUi.get()) BuildEventPackButton(*mainUi);
    // The store and its product list must exist by now: without them the template is not set, and
    // nothing here tries again.
    if (UIStore* store = hub.uiScripts->store.get(); store && store->products)
        store->products->promoPackTemplate = &PromoScene::PromoPackRow;
}

}  // namespace zolt
