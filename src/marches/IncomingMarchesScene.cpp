/*
 * Builds the widgets for incoming marches and reinforcements in code and connects them to the
 * components that drive them. `Build` runs one helper for each part; a helper makes its objects,
 * stores pointers to them in the component's fields and registers the result with the hub's
 * windows, modals or components. `InstallSlots` fills hooks through which the city, map and rally
 * code reach these parts. Most helpers first check whether their part is already registered, so a
 * repeated build adds no second copy.
 */
#include "marches/IncomingMarchesScene.h"

#include "city/CityHooks.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "map/MapHooks.h"
#include "marches/RallyHooks.h"
#include "marches/UIIncomingMarchDetails.h"
#include "marches/UIIncomingMarchFrameHandler.h"
#include "marches/UIIncomingMarchMenuItem.h"
#include "marches/UIIncomingMarchesButton.h"
#include "marches/UIMemberReinforceView.h"
#include "marches/UIReinforceStatusModal.h"
#include "ui/SceneParts.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIRowListing.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Ref;
namespace w = engine::widgets;
using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;

namespace {

// Shared by the details window and the reinforce view; the detail rows derive their width from it,
// 1000 - 105 = 895.
constexpr int kWidth = 1000;

// Makes background and fill at depths 4 and 5 and returns the bar at value 0. It adds no text:
// callers lay a label over it at the same position with depth 7, above both sprites.
w::ProgressBar& Bar(std::string name, GameObject& parent, float x, float y, int width) {
    GameObject& o = Child(std::move(name), parent, x, y);
    SpriteOn(o, "progress_bar_bg", width, 30, 4);
    auto& fill = SpriteOn(Child("Fill", o), "progress_bar_green", width, 30, 5);
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    auto* bar = o.AddComponent<w::ProgressBar>();
    bar->SetForegroundWidget(&fill);
    bar->SetValue(0);
    return *bar;
}

// The details window's row template. Each row comes out named "Row", and the grid sorts by name,
// so the row's place depends on the name it is given afterwards.
GameObject* DetailRow(GameObject& grid) {
    GameObject& row = Child("Row", grid);
    WidgetOn<w::Widget>(row, kWidth - 105, 50, 6);
    auto* listing = row.AddComponent<UIRowListing>();
    listing->icon = &SpriteOn(Child("Icon", row, -400, 0), "", 40, 40, 7);
    listing->leftLabel = &LabelAt("Left", row, -150, 0, 400, 7);
    listing->rightLabel = &LabelAt("Right", row, 300, 0, 250, 7);
    return &row;
}

// Does nothing when the window is already registered or there is no holder to put it under.
void BuildDetailsWindow(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || windows->incomingMarchDetails || !windows->windowHolder) return;
    GameObject& o = windows->windowHolder->gameObject().AddChild("Incoming March Details");
    // Switched off before the components go on, so the window is not shown while its fields are
    // still being filled.
    o.SetActive(false);
    windows->incomingMarchDetails = o.AddComponent<w::Panel>();
    WidgetOn<w::Widget>(o, kWidth, 700, 1);
    SpriteOn(Child("Background", o), "window_bg", kWidth, 700, 0);
    auto* window = o.AddComponent<UIIncomingMarchDetails>();
    window->banner = &LabelAt("Banner", o, 0, 320, 900);
    window->typeIcon = &SpriteOn(Child("Type Icon", o, -420, 250), "", 80, 80, 6);
    window->typeText = &LabelAt("Type Text", o, -420, 190, 200);
    window->progressBar = &Bar("Arrival Bar", o, 0, 140, 800);
    window->progressBarLabel = &LabelAt("Arrival Bar Label", o, 0, 140, 800, 7);
    // The handler keeps a `Ref` and tests it on each tap instead of holding a bare pointer, so a
    // tap after the component is gone does nothing.
    const Ref<UIIncomingMarchDetails> self(window);
    window->seeEnemyButton = &ButtonAt("See Enemy", o, 400, 250, "btn_red");
    window->seeEnemyButton->onClick.Add([self] {
        if (self) self->ShowEnemyOnMap();
    });
    ButtonAt("Back", o, 460, 320, "btn_close", 60).onClick.Add([] { UIWindow::GoBack(); });

    // The details, sorted by name: lines, headers, hero, troop rows ("8."), research rows ("99.").
    GameObject& scroll = Child("Details", o, 0, 60);
    scroll.AddComponent<w::Panel>()->SetDepth(2);
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    GameObject& gridObject = Child("Grid", scroll);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(50);
    // The order is that of text, not of numbers, so the numeric prefixes are part of the layout.
    // "8." rows fall between "7. Troops Header" and "98. Research Header" because the first
    // character decides, and "99." rows follow the research header. Renaming an object moves its
    // line.
    grid->SetSorting(w::Sorting::Alphabetic);
    // Inactive lines take up no cell, so a block that is switched off leaves no gap in the list.
    grid->SetHideInactive(true);
    window->grid = grid;
    window->typeLabel = &LabelAt("1. Type", gridObject, 0, 0, 800);
    window->nameLabel = &LabelAt("2. Name", gridObject, 0, 0, 800);
    window->coordinatesLabel = &LabelAt("3. Coordinates", gridObject, 0, 0, 800);
    window->allianceLabel = &LabelAt("4. Alliance", gridObject, 0, 0, 800);
    // The hero block and the "5. No Hero" line share the prefix 5 and so the same place in the
    // list; they are alternatives for a march with and without a hero.
    GameObject& hero = Child("5. Hero", gridObject);
    window->heroBlock = &hero;
    window->heroName = &LabelAt("Hero Name", hero, -200, 0, 400);
    window->heroLevel = &LabelAt("Hero Level", hero, 200, 0, 300);
    GameObject& noHero = Child("5. No Hero", gridObject);
    LabelAt("Label", noHero, 0, 0, 400).SetText("-");
    window->noHero = &noHero;
    GameObject& troops = Child("7. Troops Header", gridObject);
    window->troopsHeader = &troops;
    window->troopsNumber = &LabelAt("Troops Number", troops, 200, 0, 300);
    GameObject& research = Child("98. Research Header", gridObject);
    window->researchHeader = &research;
    window->rowTemplate = &DetailRow;
}

// Unlike the windows, the button's object exists beforehand and only gets its parts here. The
// `UIIncomingMarchesButton` component is the sign that this has been done.
void BuildButton(GameManager& hub) {
    GameObject* o = hub.uiComponents ? hub.uiComponents->incomingMarchButton.get() : nullptr;
    if (!o || o->GetComponent<UIIncomingMarchesButton>()) return;
    // The object is off while its parts are added and then gets its earlier state back, so
    // building neither shows a hidden button nor hides a visible one.
    const bool shown = o->activeSelf();
    o->SetActive(false);
    WidgetOn<w::Widget>(*o, 110, 110, 8);
    o->AddComponent<w::BoxCollider>();
    auto* tap = o->AddComponent<w::Button>();
    auto* button = o->AddComponent<UIIncomingMarchesButton>();
    button->glow = &SpriteOn(Child("Glow", *o), "", 130, 130, 8);
    button->icon = &SpriteOn(Child("Icon", *o), "watchtower_attack_icon", 90, 90, 9);
    button->sideIndicator = &SpriteOn(Child("Side Indicator", *o, 40, -40), "", 36, 36, 10);
    GameObject& danger = Child("Danger Indicator", *o, 40, 40);
    SpriteOn(danger, "watchtower_danger_indicator", 36, 36, 10);
    button->dangerIndicator = &danger;
    const Ref<UIIncomingMarchesButton> self(button);
    tap->onClick.Add([self] {
        if (self) self->OnClick();
    });
    o->SetActive(shown);
}

// Four thin strips along the edges of a 1280 by 720 area centred on the parent. The top one, 10
// high at y 355, covers 350 to 360; the left one, 10 wide at x -635, covers -640 to -630.
void BuildFrame(GameManager& hub) {
    UIComponents* c = hub.uiComponents;
    if (!c || c->incomingMarchesFrame || !c->mainUi) return;
    GameObject& frame = Child("Incoming Marches Frame", *c->mainUi);
    const struct {
        const char* name;
        float x, y;
        int width, height;
    } sides[] = {{"Top", 0, 355, 1280, 10}, {"Bottom", 0, -355, 1280, 10},
                 {"Left", -635, 0, 10, 720}, {"Right", 635, 0, 10, 720}};
    for (const auto& side : sides)
        SpriteOn(Child(side.name, frame, side.x, side.y), "frame_glow", side.width, side.height, 1);
    frame.SetActive(false);
    c->incomingMarchesFrame = &frame;
    // The handler sits on an object of its own beside the frame, so switching the frame off does
    // not switch the handler off with it.
    Child("Incoming Marches Frame Handler", *c->mainUi).AddComponent<UIIncomingMarchFrameHandler>();
}

// Builds one modal with two alternative bodies, with and without an embassy, which share the send
// and close buttons. The body without an embassy starts switched off.
void BuildReinforceStatusModal(GameManager& hub) {
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder || !hub.uiModals || hub.uiModals->reinforceStatusModal) return;
    GameObject& o = holder->AddChild("Reinforce Status Modal");
    o.SetActive(false);
    o.AddComponent<w::Panel>()->SetDepth(12);
    SpriteOn(Child("Background", o), "modal_bg", 700, 400, 0);
    auto* modal = o.AddComponent<UIReinforceStatusModal>();
    GameObject& embassy = Child("Embassy State", o);
    modal->embassyState = &embassy;
    modal->progressBar = &Bar("Embassy Bar", embassy, 0, 40, 500);
    modal->progressBarLabel = &LabelAt("Embassy Bar Label", embassy, 0, 40, 500, 7);
    GameObject& none = Child("No Embassy State", o);
    LabelAt("Label", none, 0, 40, 600);
    none.SetActive(false);
    modal->noEmbassyState = &none;
    modal->sendReinforcementsButton = &ButtonAt("Send Reinforcements", o, 0, -120, "btn_green", 240);
    // Holds the modal's object by `Ref`, since the handler outlives this function and the object
    // may be gone by the time of the tap.
    ButtonAt("Close", o, 320, 170, "btn_close", 60).onClick.Add([self = Ref<GameObject>(&o)] {
        if (self) UIModal::Hide(self.get(), 0);
    });
    hub.uiModals->reinforceStatusModal = modal;
}

// Makes only the window, its list and the row makers; the rows themselves come from the marches
// hook.
void BuildReinforceView(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows || windows->memberReinforceView || !windows->windowHolder) return;
    GameObject& o = windows->windowHolder->gameObject().AddChild("Member Reinforce View");
    o.SetActive(false);
    windows->memberReinforceView = o.AddComponent<w::Panel>();
    SpriteOn(Child("Background", o), "window_bg", kWidth, 700, 0);
    auto* view = o.AddComponent<UIMemberReinforceView>();
    view->viewTitle = &LabelAt("Title", o, 0, 320, 600);
    ButtonAt("Back", o, 460, 320, "btn_close", 60).onClick.Add([] { UIWindow::GoBack(); });
    const sceneparts::RowList list = sceneparts::RowListAt("Scroll View", o, -20, 260, 90);
    view->scrollView = list.view;
    view->grid = list.grid;
    // The hook is looked up when a row is made, not here, so it may be filled after this window is
    // built. While it is empty the result is null. The flag passed on is false for a member row
    // and true for the header.
    view->rowPrefab = [](GameObject& parent) {
        return MarchHooks::MakeMemberStatsRow ? MarchHooks::MakeMemberStatsRow(parent, false)
                                              : nullptr;
    };
    view->headerPrefab = [](GameObject& parent) {
        return MarchHooks::MakeMemberStatsRow ? MarchHooks::MakeMemberStatsRow(parent, true)
                                              : nullptr;
    };
}

// The watchtower's row made an incoming-march row on its first filling.
UIIncomingMarchMenuItem& MenuItemOn(GameObject& row) {
    // A row that already carries the component is returned as it is, so filling it again adds no
    // second set of labels and buttons.
    if (auto* item = row.GetComponent<UIIncomingMarchMenuItem>()) return *item;
    auto* item = row.AddComponent<UIIncomingMarchMenuItem>();
    item->icon = &SpriteOn(Child("Icon", row, -400, 0), "", 76, 76, 5);
    item->description = &LabelAt("Description", row, -50, 18, 600);
    item->time = &LabelAt("Time", row, -50, -22, 600);
    // The row may bring its own collider; one is added only when it has none, so that taps have an
    // area to hit.
    if (!row.GetComponent<w::BoxCollider>()) row.AddComponent<w::BoxCollider>();
    item->button = row.AddComponent<w::Button>();
    item->windowButton = row.AddComponent<UIWindowButton>();
    item->windowButton->action = UIWindowButton::Action::Show;
    return *item;
}

}  // namespace

// No helper reads what another has made. Each returns by itself when its parent is missing or its
// part exists, so one part that cannot be built does not hold up the rest.
void IncomingMarchesScene::Build(GameManager& hub) {
    BuildDetailsWindow(hub);
    BuildButton(hub);
    BuildFrame(hub);
    BuildReinforceStatusModal(hub);
    BuildReinforceView(hub);
}

// Neither slot captures the hub or a widget. The modal is looked up on each call, so the slots can
// be filled before the scene is built, and a call made while there is no modal does nothing.
void IncomingMarchesScene::InstallSlots() {
    CityHooks::SetIncomingMarch = [](GameObject& row, const std::shared_ptr<IncomingMarch>& march) {
        MenuItemOn(row).Set(march);
    };
    // One function serves both the map's and the rally's slot, so the modal opens the same way
    // from either.
    const auto showReinforceModal = [](engine::Vector2 target) {
        const GameManager* hub = GameManager::Instance();
        if (UIReinforceStatusModal* modal =
                hub && hub->uiModals ? hub->uiModals->reinforceStatusModal.get() : nullptr)
            modal->ShowReinforceModal(target);
    };
    MapHooks::ShowReinforceModal = showReinforceModal;
    RallyHooks::ShowReinforceModal = showReinforceModal;
}

}  // namespace zolt
