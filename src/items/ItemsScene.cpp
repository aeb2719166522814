/*
 * Builds the widget trees of the buy/use overlay, the amount slider and the speed-up list in code,
 * and wires each component's fields to the parts just made. Build is the entry point: it fills the
 * hook slots, lets the resource and items window scenes build theirs, and adds the speed-up list
 * and the overlay where the hub has a place for them. The slots reach the speed-up window through
 * UISpeedUpItems::instance, which BuildSpeedUpItems sets. The slider and list builders take just a
 * parent object, so they can serve several windows.
 */
#include "items/ItemsScene.h"
#include "items/ItemsWindowScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHooks.h"
#include "items/ResourceItemsScene.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UIMoreItemsSlider.h"
#include "items/UISpeedUpItems.h"
#include "ui/QueueBarParts.h"
#include "ui/QueueHooks.h"
#include "ui/UIComponents.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

template <typename T>
T* Add(GameObject& parent, const char* name) {
    return ItemRowTemplates::Add<T>(parent, name);
}

// BuildSlider relies on the button's own object carrying a Sprite: it dereferences that sprite for
// Minus and Plus without a null test.
Button* ButtonOn(GameObject& parent, const char* name) {
    return ItemRowTemplates::ButtonOn(parent, name);
}

}  // namespace

UIBuyUseItemOverlay& ItemsScene::BuildOverlay(GameObject* parent) {
    GameObject& root = GameObject::Create("Buy Use Item Overlay", parent);
    auto* overlay = root.AddComponent<UIBuyUseItemOverlay>();
    UIMoreItemsSlider& more = BuildSlider(root);
    // The item layout: the overlay buys or uses one item; the amount choosers have their own.
    GameObject& slider = more.gameObject();
    more.iconA = Add<Sprite>(slider, "Icon");
    more.itemNameA = Add<Label>(slider, "Item Name");
    more.descriptionLabelA = Add<Label>(slider, "Description");
    overlay->moreItemsSlider = &more;
    // Hidden once its children are in place, so the overlay stays out of view until something
    // activates it.
    root.SetActive(false);
    return *overlay;
}

// Leaves iconA, itemNameA and descriptionLabelA unset, because they depend on the layout; a caller
// that wants the item layout adds them afterwards, as BuildOverlay does.
UIMoreItemsSlider& ItemsScene::BuildSlider(GameObject& parent) {
    GameObject& sliderObject = parent.AddChild("More Items Slider");
    auto* more = sliderObject.AddComponent<UIMoreItemsSlider>();

    more->getItemButton = ButtonOn(sliderObject, "Get Item");
    more->getItemButtonBackground = more->getItemButton->gameObject().GetComponent<Sprite>();
    more->buttonGetLabel = Add<Label>(more->getItemButton->gameObject(), "Label");
    GameObject& bar = sliderObject.AddChild("Slider");
    // The same 400 is set again on the background sprite below; change both together, or the bar
    // and its drawn track differ in width.
    bar.AddComponent<Widget>()->SetWidth(400);
    bar.AddComponent<BoxCollider>();
    auto* slider = bar.AddComponent<Slider>();
    GameObject& background = bar.AddChild("Background");
    auto* backgroundSprite = background.AddComponent<Sprite>();
    backgroundSprite->SetWidth(400);
    background.AddComponent<BoxCollider>();
    GameObject& thumb = bar.AddChild("Thumb");
    auto* thumbSprite = thumb.AddComponent<Sprite>();
    thumb.AddComponent<BoxCollider>();
    slider->SetBackgroundWidget(backgroundSprite);
    slider->SetForegroundWidget(thumbSprite);
    more->slider = slider;
    more->minusButton = ButtonOn(sliderObject, "Minus");
    more->minusButton->gameObject().GetComponent<Sprite>()->SetSpriteName("slider_minus");
    more->plusButton = ButtonOn(sliderObject, "Plus");
    more->plusButton->gameObject().GetComponent<Sprite>()->SetSpriteName("slider_plus");
    GameObject& inputObject = sliderObject.AddChild("Value Input");
    inputObject.AddComponent<BoxCollider>();
    auto* input = inputObject.AddComponent<Input>();
    input->SetLabel(Add<Label>(inputObject, "Label"));
    more->valueInput = input;

    GameObject& unitCost = sliderObject.AddChild("Unit Cost");
    more->costItemParent = &unitCost;
    more->costIcon = Add<Sprite>(unitCost, "Icon");
    more->unitCostLabel = Add<Label>(unitCost, "Label");
    GameObject& totalCost = sliderObject.AddChild("Total Cost");
    more->totalCostParent = &totalCost;
    more->totalCostIcon = Add<Sprite>(totalCost, "Icon");
    more->totalCostLabel = Add<Label>(totalCost, "Label");
    more->extraDetailsLabel = Add<Label>(sliderObject, "Extra Details");
    return *more;
}

// For rows of one height: the grid steps by kRowHeight, so a taller row would overlap the next.
// The rows sit under the scroll object, which holds both the panel and the view.
std::pair<ScrollView*, Grid*> ItemsScene::BuildRowList(GameObject& parent) {
    GameObject& scroll = parent.AddChild("Scroll View");
    scroll.AddComponent<Panel>();
    auto* view = scroll.AddComponent<ScrollView>();
    view->SetMovement(Movement::Vertical);
    GameObject& rows = scroll.AddChild("Grid");
    auto* grid = rows.AddComponent<Grid>();
    grid->SetArrangement(Arrangement::Vertical);
    grid->SetCellHeight(static_cast<float>(ItemRowTemplates::kRowHeight));
    grid->SetHideInactive(true);
    return {view, grid};
}

// The counterpart of BuildRowList for rows whose heights differ: a single column and no fixed cell
// height.
std::pair<ScrollView*, Table*> ItemsScene::BuildTableList(GameObject& parent) {
    GameObject& scroll = parent.AddChild("Scroll View");
    scroll.AddComponent<Panel>();
    auto* view = scroll.AddComponent<ScrollView>();
    view->SetMovement(Movement::Vertical);
    GameObject& rows = scroll.AddChild("Table");
    auto* table = rows.AddComponent<Table>();
    table->SetColumns(1);
    table->SetHideInactive(true);
    return {view, table};
}

UISpeedUpItems& ItemsScene::BuildSpeedUpItems(GameObject& window) {
    GameObject& holder = window.AddChild("Timer Holder");
    auto* holderWidget = holder.AddComponent<Widget>();
    holderWidget->SetDimensions(1000, UISpeedUpItems::kTimerHolderHeight);
    GameObject* bar = sceneparts::MakeQueueBar(holder);
    // Both the bar and its timer may be missing; timerDisplay is then null and the list is still
    // built.
    UIQueueTimer* timer = bar ? bar->GetComponent<UIQueueTimer>() : nullptr;
    if (timer) timer->isDisplayOnly = true;

    const auto [view, grid] = BuildRowList(window);

    auto* list = window.AddComponent<UISpeedUpItems>();
    list->grid = grid;
    list->scrollView = view;
    // These four hand over the templates themselves; no row is created while the scene is built.
    list->myItemPrefab = &ItemRowTemplates::MyItemRow;
    list->storeItemPrefab = &ItemRowTemplates::BuyAndUseRow;
    list->freeSpeedUpitemPrefab = &ItemRowTemplates::FreeSpeedUpRow;
    list->videoItemPrefab = &ItemRowTemplates::VideoRow;
    list->timeDisplayHolder = holderWidget;
    list->timerDisplay = timer;
    list->anchorObject = &window;
    // Set after the fields are filled, so a refresh through the hook finds a wired list. A later
    // build replaces the earlier instance.
    UISpeedUpItems::instance = list;
    return *list;
}

// The lambdas capture nothing and look the window up when called, so they can be installed before
// it exists, and installing them again merely overwrites the slots.
void ItemsScene::InstallSlots() {
    QueueHooks::SetSpeedUpTimer = [](const std::shared_ptr<QueueTimer>& timer) {
        UISpeedUpItems::timerPressed = timer;
    };
    ItemsHooks::RefreshSpeedUpItems = [] {
        if (UISpeedUpItems* window = UISpeedUpItems::instance.get()) window->RefreshView();
    };
}

// A partly filled hub is accepted: without a speed-up window just that list is skipped. The
// overlay comes last because its missing root or scripts end the function early.
void ItemsScene::Build(GameManager& hub) {
    InstallSlots();
    ResourceItemsScene::Build(hub);
    if (hub.uiWindows && hub.uiWindows->speedUpItems)
        BuildSpeedUpItems(hub.uiWindows->speedUpItems->gameObject());
    ItemsWindowScene::Build(hub);
    GameObject* root = hub.uiComponents ? hub.uiComponents->uiRoot.get() : nullptr;
    if (!root || !hub.uiScripts) return;
    hub.uiScripts->uiBuyUserItemOverlay = &BuildOverlay(root);
}

}  // namespace zolt
