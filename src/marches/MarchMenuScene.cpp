/*
 * Builds the march windows in code: the menu with its row template, the button that opens it, the
 * march details and the scout modal. Build runs these four steps in order, and the menu comes
 * before its button because the button takes the window the first step stored. Each step returns
 * early if its parent objects are missing or its parts are already there, so a second Build adds
 * nothing twice. The buttons reach their windows through weak references that are checked at the
 * time of the tap.
 */
#include "marches/MarchMenuScene.h"

#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/MarchDetailsWindow.h"
#include "marches/UIMarchMenu.h"
#include "marches/UIMarchMenuItem.h"
#include "marches/UIScoutModal.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;
using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;

namespace {

constexpr int kRowWidth = 900;
// The list is given the full 150, while each row's widget and background are 10 less, 140 high.
constexpr int kRowHeight = 150;

// A button of a row with its label.
void RowButton(UIMarchMenuItem& item, std::size_t index, GameObject& row) {
    // Names count from 1 and heights step down by 30: index 0 is "Button 1" at 45, index 1 lies at
    // 15, index 2 at -15. The cast matters, because in unsigned arithmetic 45 - 60 would wrap
    // round to a huge number instead of going below zero.
    w::Button& button = ButtonAt("Button " + std::to_string(index + 1), row, 360,
                                 45 - 30 * static_cast<float>(index), "btn_blue", 150, 7);
    item.buttons[index] = &button;
    item.buttonLabels[index] = &LabelAt("Label", button.gameObject(), 0, 0, 140, 8);
    // Each button starts hidden, so a fresh row offers no action until one is switched on.
    button.gameObject().SetActive(false);
}

// Makes one row under the given parent and returns it inactive, with its texts still to be filled
// in. BuildMenu hands this function to the menu as its row template, so it must not rely on
// anything but the parent.
GameObject* MarchRow(GameObject& parent) {
    GameObject& row = Child("Row", parent);
    // Switched off before its parts are added, so a half-built row is not shown.
    row.SetActive(false);
    WidgetOn<w::Widget>(row, kRowWidth, kRowHeight - 10, 3);
    SpriteOn(Child("Background", row), "row_bg", kRowWidth, kRowHeight - 10, 3);
    auto* item = row.AddComponent<UIMarchMenuItem>();
    item->icon = &SpriteOn(Child("Icon", row, -400, 0), "", 70, 70, 5);
    GameObject& hero = Child("Hero Portrait", row, -320, 0);
    item->heroPortrait = &SpriteOn(hero, "", 70, 70, 5);
    // The portrait is hidden through its holder object, which the item keeps beside the sprite so
    // that both can be reached.
    hero.SetActive(false);
    item->heroPortraitHolder = &hero;
    GameObject& details = Child("Details", row, 100, 0);
    item->details = &details;
    item->typeText = &LabelAt("Type", details, -250, 50, 400);
    item->coordinatesText = &LabelAt("Coordinates", details, -250, 20, 400);
    item->troopsText = &LabelAt("Troops", details, -250, -10, 400);
    item->cityText = &LabelAt("City", details, -250, -40, 400);
    // The bar hangs under the details object, so hiding the details hides the bar and its labels
    // with them.
    GameObject& bar = Child("Progress Bar", details, -100, -60);
    SpriteOn(bar, "progress_bar_bg", 500, 26, 4);
    auto& fill = SpriteOn(Child("Fill", bar), "progress_bar_green", 500, 26, 5);
    // The fill is a filled sprite that grows horizontally, so progress shows as the part of its
    // 500 units that is drawn.
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    item->progressBar = bar.AddComponent<w::ProgressBar>();
    // The bar gets its foreground first, so that the starting value of 0 applies to the fill.
    item->progressBar->SetForegroundWidget(&fill);
    item->progressBar->SetValue(0);
    item->progressBarForeground = &fill;
    item->progressBarTypeLabel = &LabelAt("Bar Type", bar, -150, 0, 220, 6);
    item->timeLabel = &LabelAt("Time", bar, 60, 0, 60, 6);
    item->timeLabel->SetText(ScriptLocalization::TimeLeft());
    item->timeLeftLabel = &LabelAt("Time Left", bar, 160, 0, 160, 6);
    // Makes exactly kButtons buttons, the number of places the item has for them and their labels.
    for (std::size_t i = 0; i < UIMarchMenuItem::kButtons; ++i) RowButton(*item, i, row);
    return &row;
}

void BuildMenu(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    // A menu window that is already stored marks this step as done.
    if (!windows || windows->marchMenu) return;
    w::Panel* panel = MainScene::AddWindow(hub, "MarchMenu");
    if (!panel) return;
    // Stored at once, since BuildMenuButton reads it from here to know which window to open.
    windows->marchMenu = panel;
    GameObject& o = panel->gameObject();
    SpriteOn(Child("Background", o), "window_bg", 1000, 700, 0);
    const sceneparts::RowList list = sceneparts::RowListAt("Scroll View", o, -20, 230, kRowHeight);
    WidgetOn<w::Widget>(list.view->gameObject(), kRowWidth, 560, 1);
    list.grid->SetHideInactive(true);
    auto* menu = o.AddComponent<UIMarchMenu>();
    menu->grid = list.grid;
    menu->scrollView = list.view;
    // The menu gets the function, not a finished row, so no row exists until the template is
    // called.
    menu->rowTemplate = &MarchRow;
}

// The main screen's marches button: a tap opens the menu over the city.
void BuildMenuButton(GameManager& hub) {
    GameObject* o = hub.uiComponents ? hub.uiComponents->marchMenuButton.get() : nullptr;
    // The UIWindowButton doubles as the mark that the button has been wired; without this test a
    // second Build would add another collider and another handler.
    if (!o || o->GetComponent<UIWindowButton>() || !hub.uiWindows) return;
    o->AddComponent<w::BoxCollider>();
    auto* button = o->AddComponent<UIWindowButton>();
    button->window = hub.uiWindows->marchMenu;
    button->action = UIWindowButton::Action::Show;
    button->hideLauncher = false;
}

void BuildDetails(GameManager& hub) {
    const w::Panel* panel = hub.uiModals ? hub.uiModals->marchDetails.get() : nullptr;
    // The modal's panel exists beforehand, so the mark of a finished build is the
    // MarchDetailsWindow component added below.
    if (!panel || panel->gameObject().GetComponent<MarchDetailsWindow>()) return;
    GameObject& o = panel->gameObject();
    SpriteOn(Child("Background", o), "modal_bg", 700, 360, 0);
    auto* window = o.AddComponent<MarchDetailsWindow>();
    window->userNameLabel = &LabelAt("User Name", o, 0, 110, 600);
    window->destinationCoordinatesLabel = &LabelAt("Destination", o, 0, 60, 600);
    window->timeLeftLabel = &LabelAt("Time Left", o, 0, 10, 600);
    // Both action buttons sit in one container, which the window keeps so that it can show or hide
    // them together.
    GameObject& container = Child("My User Buttons", o, 0, -100);
    window->myUserButtonsContainer = &container;
    // The handlers hold a weak reference and test it, so a tap that comes after the window is
    // destroyed does nothing.
    const Ref<MarchDetailsWindow> self(window);
    w::Button& recall = ButtonAt("March Recall", container, -130, 0, "btn_red", 220);
    LabelAt("Label", recall.gameObject(), 0, 0, 200, 6).SetText(ScriptLocalization::MarchRecall());
    recall.onClick.Add([self] {
        if (self) self->StartMarchRecall();
    });
    window->marchRecallButton = &recall.gameObject();
    w::Button& speedUp = ButtonAt("Speed Up", container, 130, 0, "btn_green", 220);
    LabelAt("Label", speedUp.gameObject(), 0, 0, 200, 6).SetText(ScriptLocalization::SpeedUp());
    speedUp.onClick.Add([self] {
        if (self) self->ShowMarchSpeedUps();
    });
    window->speedUpButton = &speedUp.gameObject();
    // Closing needs only the modal's object, so this handler holds a reference to that and not to
    // the window component.
    ButtonAt("Close", o, 320, 150, "btn_close", 60).onClick.Add([object = Ref<GameObject>(&o)] {
        if (object) UIModal::Hide(object.get(), 0);
    });
}

void BuildScoutModal(GameManager& hub) {
    UIScoutModal* modal = hub.uiModals ? hub.uiModals->scoutModal.get() : nullptr;
    // Here the UIScoutModal component is there from the start, so its presence proves nothing; the
    // scoutButton field, set near the end, tells whether the parts were built.
    if (!modal || modal->scoutButton) return;
    GameObject& o = modal->gameObject();
    SpriteOn(Child("Background", o), "modal_bg", 700, 400, 0);
    LabelAt("Title", o, 0, 160, 600).SetText(ScriptLocalization::Scout());
    modal->coordinatesLabel = &LabelAt("Coordinates", o, 0, 100, 600);
    modal->scoutCostValueLabel = &LabelAt("Scout Cost", o, 0, 50, 600);
    modal->scoutDurationValueLabel = &LabelAt("Scout Duration", o, 0, 0, 600);
    GameObject& slow = Child("March Slow Warning", o, 0, -50);
    LabelAt("Label", slow, 0, 0, 600)
        .SetText("The march crosses a forest war zone: it moves slower there");
    // The warning starts hidden; the modal keeps its holder so that label and object are switched
    // as one.
    slow.SetActive(false);
    modal->marchSlowWorningHolder = &slow;
    w::Button& scout = ButtonAt("Scout", o, 0, -130, "btn_green", 220);
    LabelAt("Label", scout.gameObject(), 0, 0, 200, 6).SetText(ScriptLocalization::Scout());
    const Ref<UIScoutModal> self(modal);
    scout.onClick.Add([self] {
        if (self) self->StartScout();
    });
    // Setting this field is what makes the test at the top stop a second build.
    modal->scoutButton = &scout;
    ButtonAt("Close", o, 320, 170, "btn_close", 60).onClick.Add([object = Ref<GameObject>(&o)] {
        if (object) UIModal::Hide(object.get(), 0);
    });
}

}  // namespace

void MarchMenuScene::Build(GameManager& hub) {
    BuildMenu(hub);
    BuildMenuButton(hub);
    BuildDetails(hub);
    BuildScoutModal(hub);
}

// Needs no hub and no built window, as the slot takes the address of a static function.
void MarchMenuScene::InstallSlots() {
    PushHooks::UpdateMarchMenuView = &UIMarchMenu::UpdateViewWhenShown;
}

}  // namespace zolt
