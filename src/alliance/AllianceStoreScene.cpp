/*
 * Builds the alliance store's object tree and wires its widgets into the components that drive
 * them. Build finds or adds the window's panel, puts the store component on it, and fills in the
 * points label, the scroll list and the row factory. It then passes the same root to
 * BuildBuyOverlay, which adds a hidden overlay that points back at the store. StoreRow is only
 * registered there as the item template, so building the window creates no rows. The store
 * component on the panel also marks the window as built, which makes a second Build do nothing.
 */
#include "alliance/AllianceStoreScene.h"

#include "alliance/UIAllianceStore.h"
#include "alliance/UIAllianceStoreBuyOverlay.h"
#include "alliance/UIAllianceStoreItem.h"
#include "core/GameManager.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Slider.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Used both for the list and for the row widget, which is 150 - 10 = 140 high. The first
// background repeats that 140 as a literal, so change the two together.
constexpr int kRowHeight = 150;

GameObject* StoreRow(GameObject& parent) {
    GameObject& row = Child("Alliance Store Item", parent);
    WidgetOn<w::Widget>(row, 880, kRowHeight - 10, 2);
    auto* item = row.AddComponent<UIAllianceStoreItem>();
    item->itemStyle.firstBackground = &SpriteOn(Child("First Background", row), "store_row_bg", 880, 140, 2);
    item->itemStyle.secondBackground =
        &SpriteOn(Child("Second Background", row, -330, 0), "store_icon_bg", 140, 140, 3);
    item->itemStyle.firstLight = &SpriteOn(Child("First Light", row, -380, 50), "store_light", 60, 30, 4);
    item->itemStyle.secondLight = &SpriteOn(Child("Second Light", row, 380, 50), "store_light", 60, 30, 4);
    item->icon = &SpriteOn(Child("Icon", row, -330, 0), "", 100, 100, 5);
    item->nameLabel = &LabelAt("Name", row, 0, 30, 420);
    GameObject& time = Child("Time Holder", row, -280, -45);
    SpriteOn(time, "time_badge", 60, 36, 6);
    item->timeHolder = &time;
    item->timeLabel = &LabelAt("Time", time, 0, 0, 56, 7);
    // Only a speed-up or a boost with a bonus shows its badge; a row left unchanged shows none.
    time.SetActive(false);
    item->button = &ButtonAt("Buy", row, 300, -20, "btn_green", 200);
    // The points icon and the price are children of the button's object, so their offsets count
    // from the button and they move and hide with it.
    SpriteOn(Child("Points Icon", item->button->gameObject(), -70, 0), "alliance_points", 36, 36, 6);
    item->priceLabel = &LabelAt("Price", item->button->gameObject(), 20, 0, 140, 7);
    return &row;
}

// The store's own buy overlay, hidden.
void BuildBuyOverlay(GameObject& window, UIAllianceStore& store) {
    GameObject& root = Child("Alliance Store Buy Overlay", window);
    WidgetOn<w::Widget>(root, 800, 600, 20);
    auto* overlay = root.AddComponent<UIAllianceStoreBuyOverlay>();
    SpriteOn(Child("Background", root), "modal_bg", 800, 600, 20);
    overlay->icon = &SpriteOn(Child("Icon", root, -280, 180), "", 120, 120, 21);
    overlay->nameLabel = &LabelAt("Name", root, 60, 220, 500, 21);
    overlay->descriptionLabel = &LabelAt("Description", root, 60, 150, 500, 21);
    overlay->unitPriceLabel = &LabelAt("Unit Price", root, 60, 90, 300, 21);
    overlay->totalPriceLabel = &LabelAt("Total Price", root, 200, -160, 300, 21);
    GameObject& bar = Child("Slider", root, 0, 0);
    WidgetOn<w::Widget>(bar, 500, 30, 21);
    bar.AddComponent<w::BoxCollider>();
    overlay->slider = bar.AddComponent<w::Slider>();
    auto& thumb = SpriteOn(Child("Thumb", bar), "slider_thumb", 500, 30, 22);
    thumb.gameObject().AddComponent<w::BoxCollider>();
    overlay->slider->SetForegroundWidget(&thumb);
    overlay->lessButton = &ButtonAt("Less", root, -320, 0, "btn_minus", 60, 21);
    overlay->moreButton = &ButtonAt("More", root, 320, 0, "btn_plus", 60, 21);
    GameObject& input = Child("Amount", root, 0, -80);
    WidgetOn<w::Widget>(input, 200, 50, 21);
    input.AddComponent<w::BoxCollider>();
    overlay->amountInput = input.AddComponent<w::Input>();
    overlay->amountInput->SetLabel(&LabelAt("Label", input, 0, 0, 190, 22));
    overlay->getButton = &ButtonAt("Get", root, -100, -220, "btn_green", 240, 21);
    LabelAt("Label", overlay->getButton->gameObject(), 0, 0, 200, 22);
    // The overlay keeps a plain address. The store component sits on the window object that is
    // also the overlay's parent, so both belong to one object tree.
    overlay->store = &store;
    // Hidden last, once every child and reference is in place.
    root.SetActive(false);
}

}  // namespace

void AllianceStoreScene::Build(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    // A panel already in the slot is reused; one is added only when the slot is empty.
    if (!windows->allianceStore) windows->allianceStore = MainScene::AddWindow(hub, "AllianceStore");
    w::Panel* panel = windows->allianceStore.get();
    if (!panel || panel->gameObject().GetComponent<UIAllianceStore>()) return;
    GameObject& root = panel->gameObject();
    auto* store = root.AddComponent<UIAllianceStore>();
    store->alliancePointsLabel = &LabelAt("Alliance Points", root, 0, 300, 600);
    const auto list = sceneparts::RowListAt("Scroll View", root, 200, 0, kRowHeight);
    store->scrollView = list.view;
    store->grid = list.grid;
    // Alphabetical order follows object names, and StoreRow gives every row the same one, so a
    // particular order needs distinct names set after a row is made.
    store->grid->SetSorting(w::Sorting::Alphabetic);
    // The lambda captures nothing, so it stays valid after Build returns.
    store->itemTemplate = [](GameObject& parent) { return StoreRow(parent); };
    // Read once, here: `uiScripts` must be filled before Build for the store to receive the shared
    // overlay.
    if (hub.uiScripts) store->buyOverlay = hub.uiScripts->uiBuyUserItemOverlay;
    BuildBuyOverlay(root, *store);
}

}  // namespace zolt
