/*
 * Adds the subscription parts to a store that is already built: the details window, the info,
 * unsubscribe and chest modals, the promotional pack view and the row templates. `Build` ties them
 * in at four places: the `UIStore`, its product list, `UIModals` with the chest hooks, and the
 * promo presenter. Views that should not run half-filled are kept inactive while their fields are
 * set. A missing holder skips only the parts that depend on it, so the details window can exist
 * without the modals or the full-screen promotion.
 */
#include "store/SubscriptionScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsScene.h"
#include "store/PromoScene.h"
#include "store/StoreScene.h"
#include "store/SubscriptionChestHooks.h"
#include "store/UIActiveAutoRenewableSubscription.h"
#include "store/UIAutoRenewableSubscriptionChestDetails.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UIAutoRenewableSubscriptionInfoModal.h"
#include "store/UIAutoRenewableSubscriptionMoreDetailsBlock.h"
#include "store/UIAutoRenewableSubscriptionPromoPack.h"
#include "store/UIAutoRenewableSubscriptionUnsubscribeModal.h"
#include "store/UIMonthlyChestDetails.h"
#include "store/UIPromoDisplay.h"
#include "store/UIStore.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;
using Rows = ItemRowTemplates;

Label* LabelOn(GameObject& parent, const char* name) {
    return Rows::Add<Label>(parent, name);
}

// A column of rows of that height on a new child (with a rectangle to anchor to).
Grid* Column(GameObject& parent, const char* name, int rowHeight) {
    GameObject& rows = parent.AddChild(name);
    rows.AddComponent<Widget>();
    auto* grid = rows.AddComponent<Grid>();
    grid->SetArrangement(Arrangement::Vertical);
    // Should match the height of the rows put in, or they overlap or leave gaps; the callers pass
    // the constant their row template uses.
    grid->SetCellHeight(static_cast<float>(rowHeight));
    return grid;
}

// Returns null when the panel cannot be added. The store then has no subscription details window,
// but the rest of `Build` goes on.
UIAutoRenewableSubscriptionDetails* BuildDetails(GameManager& hub, UIStore& store) {
    Panel* panel = StoreScene::AddStoreWindow(hub, "StoreSubscriptionDetails");
    if (!panel) return nullptr;
    GameObject& window = panel->gameObject();
    auto* details = window.AddComponent<UIAutoRenewableSubscriptionDetails>();
    details->titleLabel = LabelOn(window, "Title");
    details->buyButton = Rows::CaptionedButton(window, "Buy");
    // Relies on `CaptionedButton` naming its caption child "Label"; the result of `Find` is used
    // directly, so a rename there breaks this line. The window keeps the label in order to change
    // the caption later.
    details->purchaseButtonLabel = details->buyButton->gameObject().Find("Label")->GetComponent<Label>();
    details->priceLabel = LabelOn(details->buyButton->gameObject(), "Price");
    // Collect and Unsubscribe share a parent, so both can be shown or hidden through one object.
    GameObject& buttons = window.AddChild("Subscribed Buttons");
    details->subscribedButtons = buttons.AddComponent<Table>();
    details->subscribedCollectButton =
        Rows::CaptionedButton(buttons, "Collect", ScriptLocalization::Translate("Collect"));
    details->unsubscribeButton = Rows::CaptionedButton(
        buttons, "Unsubscribe",
        ScriptLocalization::Translate("autoRenewableSubscriptionUnsubscribe"));
    const auto [view, table] = ItemsScene::BuildTableList(window);
    (void)view;
    // Gives the table's object a rectangle of its own with a definite size.
    table->gameObject().AddComponent<Widget>()->SetDimensions(900, 1200);
    details->table = table;
    // Blocks, block rows, texts and tips each have their own function, and the window makes as
    // many of each as its content needs.
    details->blockTemplate = &SubscriptionScene::Block;
    details->blockRowTemplate = &SubscriptionScene::BlockRow;
    details->textRowTemplate = &SubscriptionScene::TextRow;
    details->tipRowTemplate = &SubscriptionScene::TipRow;
    details->store = &store;
    return details;
}

// A modal view under the holder, inactive (so nothing of it runs before it is shown).
GameObject& ModalObject(GameObject& holder, const char* name, int height) {
    GameObject& object = holder.AddChild(name);
    // Has to come before the components are added: the callers go on to add the modal component
    // and assign its fields while the object is still inactive.
    object.SetActive(false);
    object.AddComponent<Panel>()->SetDepth(12);
    WidgetOn<Widget>(object, 700, height, 1);
    return object;
}

// A modal with its own overlay and close button and a scroll view.
template <typename Modal>
Modal& InfoModal(GameObject& holder, const char* name) {
    // `Modal` needs the fields `overlay` and `scrollView` and a `Close` method; anything else a
    // modal has is added by the caller.
    GameObject& object = ModalObject(holder, name, 600);
    auto* modal = object.AddComponent<Modal>();
    modal->overlay = Rows::Add<Sprite>(object, "Overlay");
    GameObject& scroll = object.AddChild("Scroll View");
    scroll.AddComponent<Panel>();
    modal->scrollView = scroll.AddComponent<ScrollView>();
    // Goes through a tested reference, since the handler belongs to the button and not to the
    // modal.
    Rows::CaptionedButton(object, "Close", ScriptLocalization::Close())
        ->onClick.Add([self = engine::Ref<Modal>(modal)] {
            if (Modal* m = self.get()) m->Close();
        });
    return *modal;
}

// The parts both chest windows have.
template <typename Chest>
Chest& ChestModal(GameObject& holder, const char* name) {
    // `Chest` has to offer all the fields assigned below. What only one of the two windows has is
    // added in `BuildModals`.
    GameObject& object = ModalObject(holder, name, 800);
    auto* chest = object.AddComponent<Chest>();
    chest->titleLabel = LabelOn(object, "Title");
    chest->statusLabel = LabelOn(object, "Status");
    chest->infoLabel = LabelOn(object, "Info");
    GameObject& scroll = object.AddChild("Scroll View");
    auto* clip = scroll.AddComponent<Panel>();
    clip->SetClipping(Clipping::SoftClip);
    // Shows a window 600 wide and 400 high, centred on the scroll object; rows beyond it are
    // reached by scrolling vertically.
    clip->SetBaseClipRegion({0, 0}, {600, 400});
    chest->scrollView = scroll.AddComponent<ScrollView>();
    chest->scrollView->SetMovement(Movement::Vertical);
    // The cell height is the one `ChestRow` and `ChestSubtitleRow` use, so rewards and subtitles
    // can be stacked in the same column.
    chest->grid = Column(scroll, "Grid", SubscriptionScene::kChestRowHeight);
    chest->resourceItemGo = &SubscriptionScene::ChestRow;
    chest->collectButton =
        Rows::CaptionedButton(object, "Collect", ScriptLocalization::Translate("Collect"));
    // The ordinary chest is a bare object while the special one is a sprite, so the first can only
    // be switched on and off as a whole and the second can also change its picture.
    chest->chestIcon = &object.AddChild("Chest");
    chest->specialChestIcon = Rows::Add<Sprite>(object, "Halloween Chest");
    return *chest;
}

void BuildModals(GameManager& hub) {
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    // Without the holder or `uiModals` no modal is built and both chest slots keep what they had,
    // so an empty slot stays empty.
    if (!holder || !hub.uiModals) return;
    UIModals& modals = *hub.uiModals;
    modals.uIAutoRenewableSubscriptionInfoModal =
        &InfoModal<UIAutoRenewableSubscriptionInfoModal>(*holder, "Subscription Info");
    auto& unsubscribe =
        InfoModal<UIAutoRenewableSubscriptionUnsubscribeModal>(*holder, "Subscription Unsubscribe");
    // Placed under the scroll view's object so that the text moves and clips with it.
    unsubscribe.label = LabelOn(unsubscribe.scrollView->gameObject(), "Label");
    modals.uIAutoRenewableSubscriptionUnsubscribeModal = &unsubscribe;

    modals.subscriptionPackModal = &ChestModal<UIMonthlyChestDetails>(*holder, "Monthly Chest");
    auto& renewing = ChestModal<UIAutoRenewableSubscriptionChestDetails>(*holder,
                                                                         "Subscription Chest");
    // The renewing chest alone has a subtitle, a template for subtitle rows and a button table
    // with Info.
    renewing.subTitleLabel = LabelOn(renewing.gameObject(), "Subtitle");
    renewing.subtitleTemplate = &SubscriptionScene::ChestSubtitleRow;
    GameObject& buttons = renewing.gameObject().AddChild("Buttons");
    renewing.buttonTable = buttons.AddComponent<Table>();
    renewing.infoButton =
        Rows::CaptionedButton(buttons, "Info", ScriptLocalization::Translate("StoreInfo"));
    modals.autoRenewableSubscriptionChestDetails = &renewing;

    // The slots are filled only once both windows are complete, since a call shows the window
    // straight away. Each keeps a reference to the window's object and does nothing when that is
    // gone.
    SubscriptionChestHooks::ShowAutoRenewableChest = [held = engine::Ref<GameObject>(
                                                          &renewing.gameObject())] {
        if (held) UIModal::HideExistingAndShow(held.get(), 0);
    };
    SubscriptionChestHooks::ShowMonthlyChest = [held = engine::Ref<GameObject>(
                                                    &modals.subscriptionPackModal->gameObject())] {
        if (held) UIModal::HideExistingAndShow(held.get(), 0);
    };
}

}  // namespace

UIAutoRenewableSubscriptionPromoPack& SubscriptionScene::PromoPackView(GameObject& parent,
                                                                      bool fullScreen) {
    GameObject& object = parent.AddChild("Subscription Promo");
    // Stays inactive until all the fields below are set; the end of the function switches it on,
    // so the component does not start with missing parts.
    object.SetActive(false);
    // As a list row the view is as high as the row that `PromoPackRow` makes for it; in full
    // screen it is 640 high.
    WidgetOn<Widget>(object, 900, fullScreen ? 640 : kPromoRowHeight, 3);
    auto* view = object.AddComponent<UIAutoRenewableSubscriptionPromoPack>();
    view->isFullScreen = fullScreen;
    view->outerBorder = Rows::Add<Sprite>(object, "Outer Border");
    view->promoPackImage = Rows::Add<Texture>(object, "Image");
    view->titleText = LabelOn(object, "Title");
    view->descriptionText = LabelOn(object, "Description");
    view->contentBody = Rows::Add<Sprite>(object, "Content Body");
    // The header and both columns are children of the body, so they move with it and are hidden
    // with it. The border is a sibling and has to be handled separately.
    GameObject& body = view->contentBody->gameObject();
    view->contentBorder = Rows::Add<Sprite>(object, "Content Border");
    view->contentHeader = Rows::Add<Sprite>(body, "Content Header");
    view->contentHeaderText = LabelOn(view->contentHeader->gameObject(), "Label");
    view->priceDetailsText = LabelOn(object, "Price Details");
    // The body also serves as the anchor, so resizing it affects whatever is placed relative to
    // `anchor`.
    view->anchor = view->contentBody.get();
    // Each pair holds the address of a field, so the assignment in the loop writes into the view
    // itself: the first pass fills `buffsGrid`, the second `dailyBonusesGrid`.
    for (auto [grid, name] : {std::pair{&view->buffsGrid, "Buffs"},
                              std::pair{&view->dailyBonusesGrid, "Daily Bonuses"}}) {
        *grid = Column(body, name, kRowHeight);
    }
    // Both sides use one template, so a change to `ListingRow` shows in both columns.
    view->leftSideListingTemplate = &PromoScene::ListingRow;
    view->rightSideListingTemplate = &PromoScene::ListingRow;
    GameObject& ribbon = object.AddChild("Ribbon");
    ribbon.SetActive(false);
    view->ribbonDisplay = &ribbon;
    // The same scheme with two addresses per entry: the object to show or hide and the label
    // inside it. Both start hidden, so a pack without a bonus or a timer shows neither.
    for (auto [display, label, name] :
         {std::tuple{&view->bonusDisplay, &view->bonusText, "Bonus"},
          std::tuple{&view->timerDisplay, &view->timerText, "Timer"}}) {
        GameObject& shown = object.AddChild(name);
        shown.SetActive(false);
        *display = &shown;
        *label = LabelOn(shown, "Label");
    }
    view->buyPackButton = Rows::CaptionedButton(object, "Buy");
    // Needs the caption child to be called "Label", as in the details window. The price is a
    // second label on the same button.
    view->purchaseLabelText = view->buyPackButton->gameObject().Find("Label")->GetComponent<Label>();
    view->priceText = LabelOn(view->buyPackButton->gameObject(), "Price");
    view->showMoreButton = Rows::CaptionedButton(object, "More", ScriptLocalization::More());
    view->infoButton =
        Rows::CaptionedButton(object, "Info", ScriptLocalization::Translate("StoreInfo"));
    view->closeButton = Rows::CaptionedButton(object, "Close", ScriptLocalization::Close());
    // Hidden by default, as a row in the store list has nothing to close; `Set` is told through
    // `showCloseButton` whether a close button is wanted.
    view->closeButton->gameObject().SetActive(false);
    // Must stay the last step. A caller that wants the view hidden switches it off again, as
    // `Build` does for the full-screen one.
    object.SetActive(true);
    return *view;
}

// The row is only a frame of the right height; the view inside carries the component, so code that
// needs it has to look among the children.
GameObject* SubscriptionScene::PromoPackRow(GameObject& parent) {
    GameObject& row = Rows::RowObject(parent, "Subscription Promo Pack", kPromoRowHeight);
    PromoPackView(row, /*fullScreen=*/false);
    return &row;
}

GameObject* SubscriptionScene::Block(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Block", kRowHeight);
    auto* block = object.AddComponent<UIAutoRenewableSubscriptionMoreDetailsBlock>();
    // Relies on `RowObject` having put a `Widget` on the object. The block starts one row high,
    // and this pointer lets it be resized when rows are added to its grid.
    block->widget = object.GetComponent<Widget>();
    block->name = LabelOn(object, "Name");
    block->grid = Column(object, "Grid", kRowHeight);
    return &object;
}

GameObject* SubscriptionScene::BlockRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Row", kRowHeight);
    auto* row = object.AddComponent<UiAutoRenewableSubscriptionMoreDetailsRowItem>();
    row->widget = object.GetComponent<Widget>();
    row->prizeName = LabelOn(object, "Name");
    GameObject& multiplier = object.AddChild("Multiplier");
    // The object is kept beside its label so that the multiplier can be hidden as a whole for
    // prizes without one.
    row->multiplierObject = &multiplier;
    row->multiplierText = LabelOn(multiplier, "Label");
    row->icon = Rows::Add<Sprite>(object, "Icon");
    row->border = Rows::Add<Sprite>(object, "Border");
    // Off by default; a row that needs the border has to switch it on.
    row->border->gameObject().SetActive(false);
    return &object;
}

// Has the same structure as a tip row, and only the object's name differs. The text goes into the
// child called "Label".
GameObject* SubscriptionScene::TextRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Text", kRowHeight);
    LabelOn(object, "Label");
    return &object;
}

GameObject* SubscriptionScene::TipRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Tip", kRowHeight);
    LabelOn(object, "Label");
    return &object;
}

GameObject* SubscriptionScene::RunningSubscriptionRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Running Subscription", 120);
    auto* row = object.AddComponent<UIActiveAutoRenewableSubscription>();
    row->name = LabelOn(object, "Name");
    // Only the button and its caption are made; what a click does is left to the row's component.
    row->showMoreButton = Rows::CaptionedButton(object, "More", ScriptLocalization::More());
    return &object;
}

// Carries no component of its own, so the chest window has to reach "Amount", "Label" and "Icon"
// by name.
GameObject* SubscriptionScene::ChestRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Reward", kChestRowHeight);
    LabelOn(object, "Amount");
    LabelOn(object, "Label");
    Rows::Add<Sprite>(object, "Icon");
    return &object;
}

// As high as a reward row, because both can stand in the chest's column, whose cells have one
// fixed height.
GameObject* SubscriptionScene::ChestSubtitleRow(GameObject& parent) {
    GameObject& object = Rows::RowObject(parent, "Subtitle", kChestRowHeight);
    LabelOn(object, "Label");
    return &object;
}

void SubscriptionScene::Build(GameManager& hub, UIStore& store) {
    // Set first and without a test: when the window could not be built the field is null, and code
    // that opens the details has to allow for that.
    store.autoRenewableSubscriptionDetails = BuildDetails(hub, store);
    if (store.products) {
        store.products->activeAutoRenewableSubscriptionTemplate =
            &SubscriptionScene::RunningSubscriptionRow;
        store.products->autoRenewableSubscriptionPromoPackTemplate =
            &SubscriptionScene::PromoPackRow;
    }
    BuildModals(hub);
    // The full-screen promotion needs the presenter, so without `uiScripts` or `uiPromoDisplay`
    // this part is skipped and the rows in the store list still work.
    if (UIPromoDisplay* presenter = hub.uiScripts ? hub.uiScripts->uiPromoDisplay.get() : nullptr) {
        UIAutoRenewableSubscriptionPromoPack& view =
            PromoPackView(presenter->gameObject(), /*fullScreen=*/true);
        // `PromoPackView` returns an active view, so it is hidden again until there is a promotion
        // to show.
        view.gameObject().SetActive(false);
        presenter->autoRenewableSubscriptionPromoPack = &view.gameObject();
        // The presenter gets a function and an object instead of the component type, so it can
        // fill the view without knowing its class. The pack is taken by value and moved on, which
        // keeps shared ownership through the call.
        presenter->setAutoRenewableSubscriptionPromoPack =
            [held = engine::Ref<UIAutoRenewableSubscriptionPromoPack>(&view)](
                const std::string& name, std::shared_ptr<IAPStoreProductAssetBundle> pack,
                bool showCloseButton) {
                if (UIAutoRenewableSubscriptionPromoPack* v = held.get())
                    v->Set(name, std::move(pack), showCloseButton);
            };
    }
}

}  // namespace zolt
