/*
 * Builds the rally window and the rally time picker out of game objects and hooks the window up to
 * the rest of the game. Small helpers place labels, buttons and bars; the row builders combine
 * them and are handed over as functions that make a row under a given parent. Building does
 * nothing for a piece that already exists or whose parent is absent. The window's fields are
 * filled here with references to the widgets, so its code need not search for them.
 */
#include "marches/RallyScene.h"

#include "city/UITroopDetailContainer.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/Rally.h"
#include "marches/UIRally.h"
#include "marches/UIRallySlot.h"
#include "marches/UIRallyTimeSelector.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/QueueHooks.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;

namespace {

constexpr int kRowWidth = 900;

// Returns the same object so that placing it can be nested inside the call that adds a widget.
GameObject& At(GameObject& object, float x, float y) {
    object.transform().SetLocalPosition({x, y, 0});
    return object;
}

w::Label& LabelAt(GameObject& parent, std::string name, float x, float y, int width = 400) {
    return WidgetOn<w::Label>(At(parent.AddChild(std::move(name)), x, y), width, 40, 5);
}

// Sprite, collider and button share one object, so a caller can reach the sprite through the
// button's own object and change the picture.
w::Button& ButtonAt(GameObject& parent, std::string name, float x, float y, int width,
                    int height) {
    GameObject& o = At(parent.AddChild(std::move(name)), x, y);
    WidgetOn<w::Sprite>(o, width, height, 4).SetSpriteName("btn_blue");
    o.AddComponent<w::BoxCollider>();
    return *o.AddComponent<w::Button>();
}

w::ProgressBar& BarAt(GameObject& parent, std::string name, float x, float y, int width) {
    GameObject& o = At(parent.AddChild(std::move(name)), x, y);
    auto* bar = o.AddComponent<w::ProgressBar>();
    auto& fill = WidgetOn<w::Sprite>(o.AddChild("Fill"), width, 30, 4);
    fill.SetSpriteName("progress_bar_green");
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    // The foreground has to be a sprite for `RallyProgress::Show` to recolour it, since that casts
    // the bar's foreground widget to one.
    bar->SetForegroundWidget(&fill);
    return *bar;
}

// The signature, parent in and new row out, is what lets this function stand as a slot's
// `troopDetailPrefab`.
GameObject* TroopRow(GameObject& grid) {
    GameObject& row = grid.AddChild("Troop");
    WidgetOn<w::Widget>(row, kRowWidth - 60, UIRallySlot::kTroopRowHeight, 6);
    auto* detail = row.AddComponent<UITroopDetailContainer>();
    detail->troopName = &LabelAt(row, "Name", -200, 0);
    detail->troopAmount = &LabelAt(row, "Amount", 250, 0, 200);
    return &row;
}

GameObject* SlotRow(GameObject& table) {
    GameObject& row = table.AddChild("Slot");
    auto* slot = row.AddComponent<UIRallySlot>();
    slot->widgetComponent = &WidgetOn<w::Widget>(row, kRowWidth, UIRallySlot::kCollapsedHeight, 3);
    row.AddComponent<w::BoxCollider>();
    slot->rowButton = row.AddComponent<w::Button>();
    // The click handlers hold this reference instead of the raw pointer and test it at each click
    // before calling the slot.
    const Ref<UIRallySlot> self(slot);
    slot->rowButton->onClick.Add([self] {
        if (self) self->OnClick();
    });
    slot->arrow = &WidgetOn<w::Sprite>(At(row.AddChild("Arrow"), 420, 0), 30, 30, 5);
    slot->arrow->SetSpriteName("small_arrow");
    slot->slotNumber = &LabelAt(row, "Slot Number", -420, 0, 60);

    // All three states are built up front as siblings under one holder, and the slot receives a
    // reference to each so that it can switch between them without building anything.
    GameObject& states = row.AddChild("States");
    slot->stateHolder = &states;
    GameObject& joined = states.AddChild("Joined");
    slot->joined = &joined;
    slot->playerName = &LabelAt(joined, "Player Name", -200, 15);
    slot->playerTroops = &LabelAt(joined, "Player Troops", -200, -15);
    GameObject& rallied = At(joined.AddChild("Rallied"), 250, 0);
    slot->ralliedStatus = &rallied;
    LabelAt(rallied, "Label", 0, 0, 200).SetText("Rallied");
    // Marching sits at the same place as Rallied, so the two would overlap if both were shown.
    GameObject& marching = At(joined.AddChild("Marching"), 250, 0);
    slot->marchingStatus = &marching;
    slot->marchingProgressBar = &BarAt(marching, "March Bar", 0, 0, 200);
    slot->marchingProgressBarLabel = &LabelAt(marching, "March Bar Label", 0, 0, 200);
    slot->speedUpMarchButton = &ButtonAt(marching, "Speed Up", 150, 0, 60, 40);
    // `ButtonAt` has already set the common button picture; this replaces it on the same sprite.
    slot->speedUpMarchButton->gameObject().GetComponent<w::Sprite>()->SetSpriteName(
        "speedup_button");
    GameObject& free = states.AddChild("Free");
    slot->free = &free;
    slot->joinSlotButton = &ButtonAt(free, "Join Button", 0, 0, 200, 50);
    slot->joinSlotButton->onClick.Add([self] {
        if (self) self->ShowSendRallyTroops();
    });
    // The label hangs under the button's object, so it moves and hides together with it.
    slot->joinSlotButtonLabel = &LabelAt(slot->joinSlotButton->gameObject(), "Label", 0, 0, 180);
    GameObject& empty = states.AddChild("Empty");
    slot->empty = &empty;
    LabelAt(empty, "Label", 0, 0, 200).SetText("-");

    GameObject& container = At(row.AddChild("Troops"), 0, -100);
    slot->troopContainer = &WidgetOn<w::Widget>(container, kRowWidth, 100, 4);
    slot->troopContainerGrid = container.AddComponent<w::Grid>();
    GameObject& grid = container.AddChild("Troop Grid");
    slot->gridHeight = grid.AddComponent<w::Grid>();
    // The cell height equals the height `TroopRow` gives its rows, so they stack without gap or
    // overlap. Change both through the one constant.
    slot->gridHeight->SetCellHeight(UIRallySlot::kTroopRowHeight);
    // Only the function is stored; no troop row is made until it is called with a grid.
    slot->troopDetailPrefab = &TroopRow;
    // The row is created at its collapsed height, so its troop list starts out hidden.
    container.SetActive(false);
    return &row;
}

// The time picker on the troop selection's rally-time bar.
void AddTimeSelector(UISelectMarchTroops& troopSelection) {
    GameObject* bar = troopSelection.display.rallyTimeHolder.get();
    // The search includes inactive objects; a hidden picker would otherwise be missed and a second
    // one added on another build.
    if (!bar || bar->GetComponentInChildren<UIRallyTimeSelector>(engine::Inactive::Include)) return;
    GameObject& o = At(bar->AddChild("Rally Time Selector"), 150, -25);
    auto* selector = o.AddComponent<UIRallyTimeSelector>();
    selector->troopSelection = &troopSelection;
    GameObject& options = o.AddChild("Options");
    selector->options = &options;
    const char* names[] = {"5 Minutes", "15 Minutes", "30 Minutes", "1 Hour", "8 Hours"};
    // Names, labels and buttons are matched by index, so their order must agree. These are
    // pointers to the selector's fields, which lets the loop fill the fields themselves.
    engine::Ref<w::Label>* labels[] = {&selector->minutes5Button, &selector->minutes15Button,
                                       &selector->minutes30Button, &selector->hour1Button,
                                       &selector->hours8Button};
    // The bound comes from the button array, so both lists above need at least that many entries;
    // a new time needs an entry in each.
    for (std::size_t i = 0; i < selector->timeSelectButtons.size(); ++i) {
        // A step of 130 for buttons 120 wide leaves a gap of 10: the first stands at 0, the third
        // at 260.
        w::Button& button = ButtonAt(options, names[i], static_cast<float>(i) * 130, 0, 120, 40);
        selector->timeSelectButtons[i] = &button;
        *labels[i] = &LabelAt(button.gameObject(), "Label", 0, 0, 110);
    }
}

}  // namespace

void RallyScene::Build(GameManager& hub) {
    // The picker comes before the window's checks, so it is added even when the rally window
    // already exists or cannot be built.
    if (UISelectMarchTroops* troopSelection =
            hub.uiScripts ? hub.uiScripts->uiSelectMarchTroops.get() : nullptr)
        AddTimeSelector(*troopSelection);
    UIWindows* windows = hub.uiWindows;
    UIScripts* scripts = hub.uiScripts;
    // `windows->rally` is set further down, which makes a repeated build stop here.
    if (!windows || !scripts || windows->rally || !windows->windowHolder) return;
    GameObject& o = windows->windowHolder->gameObject().AddChild("Rally Window");
    // The window object is switched off before its components are added, so it is not on screen
    // while it is put together.
    o.SetActive(false);
    auto* panel = o.AddComponent<w::Panel>();
    windows->rally = panel;
    WidgetOn<w::Sprite>(o.AddChild("Background"), 1280, 720, 0).SetSpriteName("window_bg");
    auto* window = o.AddComponent<UIRally>();
    window->panel = panel;
    scripts->uiRally = window;
    // As with the slot rows, the button's handler tests this reference before it uses the window.
    const Ref<UIRally> self(window);
    window->target = &LabelAt(o, "Target", -300, 300, 600);
    window->troops = &LabelAt(o, "Troops", -300, 260, 600);
    window->rallyOwner = &LabelAt(o, "Rally Owner", -300, 220, 600);
    window->rallyProgressBar = &BarAt(o, "Rally Bar", 0, 170, 900);
    window->rallyProgressBarLabel = &LabelAt(o, "Rally Bar Label", 0, 170, 900);
    window->seeOnMapButton = &ButtonAt(o, "See On Map", 450, 280, 200, 60);
    window->seeOnMapButton->onClick.Add([self] {
        if (self) self->GoToUser();
    });
    LabelAt(window->seeOnMapButton->gameObject(), "Label", 0, 0, 180).SetText("See On Map");
    auto& back = ButtonAt(o, "Back", 560, 330, 100, 50);
    // Going back is a static call on the window system, so this handler needs no reference to the
    // rally window.
    back.onClick.Add([] { UIWindow::GoBack(); });
    LabelAt(back.gameObject(), "Label", 0, 0, 90).SetText(ScriptLocalization::Translate("Back"));
    GameObject& scroll = At(o.AddChild("Scroll View"), 0, -150);
    auto* scrollPanel = scroll.AddComponent<w::Panel>();
    scrollPanel->SetDepth(2);
    WidgetOn<w::Widget>(scroll, kRowWidth, 560, 2);
    window->scrollView = scroll.AddComponent<w::ScrollView>();
    window->table = scroll.AddChild("Table").AddComponent<w::Table>();
    // One column puts the slot rows below each other.
    window->table->SetColumns(1);
    // The rows are not made here: the window gets the function that makes one under a given
    // parent.
    window->rallySlotPrefab = &SlotRow;
}

// The slots may be filled before the window is built, because the details handler asks for the
// current window on each call and does nothing when there is none.
void RallyScene::InstallSlots() {
    QueueHooks::OpenRallyDetailsByID = [](std::uint32_t rallyID,
                                          const std::shared_ptr<Rally>& rally) {
        if (UIRally* window = UIRally::Current()) window->OpenRallyDetailsByID(rallyID, rally);
    };
    PushHooks::IsRallyWindowCurrent = &UIRally::IsWindowCurrent;
}

}  // namespace zolt
