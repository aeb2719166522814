/*
 * Builds the widget trees of the hall of war and hands them to the hub: the tabbed rally window
 * inside the building details panel, and the overlay listing rally members. Small builders create
 * game objects, add widgets and store pointers to them in the fields of the script component on
 * the same tree. Rally rows, headers and member blocks are not created up front; their builder
 * functions are stored as prefabs that take the parent for the new object. Each finished tree is
 * registered in the hub's scripts, and that entry keeps a repeated build from duplicating it.
 */
#include "marches/HallOfWarScene.h"

#include "city/UIBuildingDetails.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "marches/UIHallOfWarWindow.h"
#include "marches/UIRallyListView.h"
#include "marches/UIRallyListing.h"
#include "marches/UIRallyMemberTroopDetails.h"
#include "marches/UIRallyMemberTroopListing.h"
#include "marches/UIRallyMembersInformationOverlay.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::RowListAt;
using sceneparts::SpriteOn;

// The layout's own texts (the headers and the empty views that no term names) are fixed English.
constexpr int kRowWidth = 900;
// The toggle group of the two tabs.
constexpr int kTabGroup = 17;

// The foreground is a Filled sprite, so progress shows as the drawn share of a fixed-size image;
// `width` is the length of a full bar.
w::ProgressBar& BarOn(GameObject& o, int width) {
    auto* bar = o.AddComponent<w::ProgressBar>();
    w::Sprite& fill = SpriteOn(Child("Fill", o), "progress_bar_green", width, 30, 5);
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    bar->SetForegroundWidget(&fill);
    return *bar;
}

// Prefab function for one rally in a tab's list: a call adds a new row under `grid`. Collider and
// button sit on the row object itself, so the row as a whole takes the tap.
GameObject* RallyRow(GameObject& grid) {
    GameObject& row = Child("Rally", grid);
    WidgetOn<w::Widget>(row, kRowWidth, 130, 3);
    row.AddComponent<w::BoxCollider>();
    row.AddComponent<w::Button>();
    SpriteOn(Child("Background", row), "row_bg", kRowWidth, 130, 3);
    auto* listing = row.AddComponent<UIRallyListing>();
    listing->rallyOwner = &LabelAt("Owner", row, -200, 40, 450);
    listing->rallyTarget = &LabelAt("Target", row, 230, 40, 400);
    listing->ralliedTroops = &LabelAt("Rallied Troops", row, -200, 5, 450);
    GameObject& bar = Child("Rally Bar", row, 0, -35);
    listing->rallyProgressBar = &BarOn(bar, kRowWidth - 60);
    // The bar is 900 - 60 = 840 wide and this label 820; depth 7 keeps the text above the fill,
    // which BarOn puts at 5.
    listing->rallyProgressBarLabel = &LabelAt("Label", bar, 0, 0, kRowWidth - 80, 7);
    return &row;
}

// Serves both rally views without needing a common base: `View` only has to be a component that
// has the fields assigned below.
template <typename View>
View& BuildTab(GameObject& parent, const char* name, const char* noRallyText) {
    GameObject& root = Child(name, parent, 0, -40);
    auto* view = root.AddComponent<View>();
    GameObject& holder = Child("Views", root);
    view->viewHolder = &holder;
    GameObject& active = Child("Active Rallies", holder);
    WidgetOn<w::Widget>(active, kRowWidth, 420, 2);
    view->activeRallyView = &active;
    const sceneparts::RowList rows = RowListAt("Rallies", active, 0, 150, 136);
    view->scrollView = rows.view;
    view->grid = rows.grid;
    view->rallyItemPrefab = &RallyRow;
    GameObject& none = Child("No Rally", holder);
    LabelAt("Label", none, 0, 0, 800).SetText(noRallyText);
    view->noRallyView = &none;
    GameObject& noAlliance = Child("No Alliance", holder);
    LabelAt("Label", noAlliance, 0, 0, 800).SetText("Join an alliance to see its rallies");
    view->noAllianceView = &noAlliance;
    // The three alternatives occupy the same holder, so they start hidden; until one is activated
    // the tab shows none of them.
    for (GameObject* v : {&active, &none, &noAlliance}) v->SetActive(false);
    // The parent is the root and not the holder, so switching or hiding the views leaves this
    // button in place.
    view->moreInformationButton = &ButtonAt("More Information", root, 400, 250, "btn_info", 56).gameObject();
    return *view;
}

// Returns the toggle and hands the badge's label back through `counter`. That label lies inside
// the hidden Notification object, so setting its text alone shows nothing; the parent must be
// activated too.
w::Toggle& TabAt(GameObject& parent, const char* name, float x, w::Label*& counter) {
    GameObject& o = Child(name, parent, x, 250);
    SpriteOn(o, "tab_bg", 300, 60, 4);
    o.AddComponent<w::BoxCollider>();
    auto* toggle = o.AddComponent<w::Toggle>();
    // Sharing one group makes the tabs exclusive: turning one on turns the other off.
    toggle->SetGroup(kTabGroup);
    toggle->SetActiveSprite(&SpriteOn(Child("Active", o), "tab_active", 300, 60, 5));
    LabelAt("Label", o, 0, 0, 280).SetText(name);
    GameObject& holder = Child("Notification", o, 130, 25);
    SpriteOn(holder, "notification_badge", 40, 40, 6);
    counter = &LabelAt("Count", holder, 0, 0, 40, 7);
    holder.SetActive(false);
    return *toggle;
}

// Without the building details' panel to attach to, nothing is built or registered, so a later
// call can still succeed.
void BuildHallOfWar(GameManager& hub) {
    UIBuildingDetails* details = hub.uiScripts->uiBuildingDetails.get();
    GameObject* panel = details ? details->contentType.hallOfWar.get() : nullptr;
    if (!panel || hub.uiScripts->uiHallOfWarWindow) return;
    GameObject& root = Child("Hall Of War Window", *panel);
    auto* window = root.AddComponent<UIHallOfWarWindow>();
    w::Label* warCounter = nullptr;
    w::Label* defenseCounter = nullptr;
    window->warRallyTab = &TabAt(root, "War", -160, warCounter);
    window->defenseRallyTab = &TabAt(root, "Defense", 160, defenseCounter);
    window->warRallyTabNotification = warCounter;
    window->defenseRallyTabNotification = defenseCounter;
    window->offensiveRallyView = &BuildTab<UIOffensiveRallyView>(
        root, "Offensive Rallies", "Your alliance has no rally under way");
    window->defensiveRallyView = &BuildTab<UIDefensiveRallyView>(
        root, "Defensive Rallies", "No rally is under way against you or your allies");
    // The handlers live in the window's own tabs, so they keep a reference they can test before
    // use, not the bare pointer.
    const engine::Ref<UIHallOfWarWindow> held(window);
    window->warRallyTab->onChange.Add([held] {
        // A switch changes both toggles, so the value test lets only the tab that is now on select
        // its view. Going from War to Defense, War's handler reads false and does nothing, while
        // Defense's calls SelectTab(false).
        if (held && held->warRallyTab && held->warRallyTab->value()) held->SelectTab(true);
    });
    window->defenseRallyTab->onChange.Add([held] {
        if (held && held->defenseRallyTab && held->defenseRallyTab->value()) held->SelectTab(false);
    });
    // Comes after views, tabs and counters are assigned, so the first selection finds them in
    // place; the window opens on War.
    window->SelectTab(true);
    hub.uiScripts->uiHallOfWarWindow = window;
}

GameObject* Header(GameObject& table, const char* name, const std::string& text) {
    GameObject& header = Child(name, table);
    WidgetOn<w::Widget>(header, kRowWidth, 60, 3);
    SpriteOn(Child("Background", header), "header_bg", kRowWidth, 60, 3);
    LabelAt("Label", header, 0, 0, kRowWidth - 40).SetText(text);
    return &header;
}

GameObject* TroopLine(GameObject& grid) {
    GameObject& line = Child("Troop", grid);
    WidgetOn<w::Widget>(line, kRowWidth - 40, 40, 4);
    auto* listing = line.AddComponent<UIRallyMemberTroopListing>();
    listing->troopName = &LabelAt("Name", line, -250, 0, 380);
    listing->troopsSurvived = &LabelAt("Survived", line, 120, 0, 200);
    listing->troopsKilled = &LabelAt("Killed", line, 330, 0, 200);
    return &line;
}

GameObject* TotalLine(GameObject& grid) {
    GameObject& line = Child("Total", grid);
    WidgetOn<w::Widget>(line, kRowWidth - 40, 40, 4);
    auto* totals = line.AddComponent<UIRallyMemberTroopTotals>();
    totals->backgroundColor = &SpriteOn(Child("Background", line), "white", kRowWidth - 40, 40, 4);
    totals->displayText = &LabelAt("Label", line, 0, 0, kRowWidth - 60);
    return &line;
}

// Prefab function for one member: the name on top and, below it, an empty grid for the troop and
// total lines, whose builders are passed along with it.
GameObject* MemberBlock(GameObject& table) {
    GameObject& block = Child("Member", table);
    auto* details = block.AddComponent<UIRallyMemberTroopDetails>();
    details->anchorGuide = &WidgetOn<w::Widget>(Child("Anchor Guide", block), kRowWidth, 60, 3);
    details->nameBackground = &SpriteOn(Child("Name Background", block), "white", kRowWidth, 50, 3);
    details->memberName = &LabelAt("Name", block, 0, 0, kRowWidth - 40);
    // Sits at -40 like the grid below, on the same spot, so showing it together with troop lines
    // would overlap them.
    details->noTroopsIndicator = &LabelAt("No Troops", block, 0, -40, kRowWidth - 40);
    details->noTroopsIndicator->SetText("No troops");
    details->noTroopsIndicator->gameObject().SetActive(false);
    auto* grid = Child("Lines", block, 0, -40).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(kRowWidth - 40);
    // Lines are 40 high, so a cell of 44 leaves a gap of 4 between them.
    grid->SetCellHeight(44);
    details->grid = grid;
    details->troopListingPrefab = &TroopLine;
    details->troopTotalsPrefab = &TotalLine;
    return &block;
}

void BuildOverlay(GameManager& hub) {
    if (hub.uiScripts->rallyMembersInformationOverlay) return;
    w::Panel* panel = MainScene::AddWindow(hub, "RallyMembersInformation");
    // Leaving before anything is registered keeps the overlay entry empty, so a later Build tries
    // again.
    if (!panel) {
        engine::Log::Warning("HallOfWarScene: no window holder; no rally members overlay");
        return;
    }
    GameObject& root = panel->gameObject();
    GameObject& scroll = Child("Scroll View", root, 0, -20);
    scroll.AddComponent<w::Panel>()->SetDepth(2);
    WidgetOn<w::Widget>(scroll, kRowWidth, 600, 2);
    auto* overlay = Child("Overlay", root).AddComponent<UIRallyMembersInformationOverlay>();
    overlay->scrollView = scroll.AddComponent<w::ScrollView>();
    overlay->scrollView->SetMovement(w::Movement::Vertical);
    overlay->table = Child("Table", scroll, 0, 280).AddComponent<w::Table>();
    overlay->table->SetColumns(1);
    overlay->attackerHeader = [](GameObject& table) {
        return Header(table, "Attackers", std::string("Attackers"));
    };
    overlay->defenderHeader = [](GameObject& table) {
        return Header(table, "Defenders", std::string("Defenders"));
    };
    overlay->rallyMemberDetails = &MemberBlock;
    overlay->panel = panel;
    // Panel and script are registered only once the overlay is fully wired, so neither entry leads
    // to a half-built one.
    hub.uiWindows->rallyMembersInformation = panel;
    hub.uiScripts->rallyMembersInformationOverlay = overlay;
}

}  // namespace

// The two builds are independent: a missing building panel skips the window but not the overlay.
// Both check their own entry, so calling this again adds only what is still absent.
void HallOfWarScene::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return;
    BuildHallOfWar(hub);
    BuildOverlay(hub);
}

}  // namespace zolt
