/*
 * Builds the contents of the building windows and of the information overlay in code. Build makes
 * the overlay first, then fills each content panel that exists: a helper attaches the window's
 * component, creates its labels, grids and buttons, and stores references to them in the
 * component's fields. Lists receive a function that makes a row, not a finished row object. The
 * info buttons hold no pointer to the overlay; they find it through the hub when clicked. Build
 * adds objects and click handlers without looking for earlier ones, so it is to be called once per
 * hub.
 */
#include "city/BuildingPanels.h"

#include "city/InformationView.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingInformationOverlay.h"
#include "city/UICastle.h"
#include "city/UIEmbassyWindow.h"
#include "city/UIMarketplaceWindow.h"
#include "city/UITroopReinforcementListing.h"
#include "city/UIVault.h"
#include "city/UIWatchtower.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIDetailRow.h"
#include "ui/UIHooks.h"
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
using sceneparts::SpriteOn;

using B = BuildingsTypes;

// Lists of marches and reinforcements use the whole width for a row; the overlay's detail rows use
// half of it, 450.
constexpr int kRowWidth = 900;

// Looked up afresh at each click. It gives null while the hub, its scripts or the overlay is
// absent, and the click handlers then do nothing.
UIBuildingInformationOverlay* Overlay() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->buildingInformationOverlay.get() : nullptr;
}

// A vertical list under `parent`: a clipped scroll view and its grid of `cellHeight` rows.
w::Grid& List(GameObject& parent, float y, int height, int cellHeight,
              engine::Ref<w::ScrollView>* view = nullptr) {
    GameObject& scroll = Child("Scroll", parent, 0, y);
    scroll.AddComponent<w::Panel>();
    auto* scrolling = scroll.AddComponent<w::ScrollView>();
    scrolling->SetMovement(w::Movement::Vertical);
    // Filled in only for a caller that needs to keep the scroll view, as the embassy does; the
    // others work with the grid alone.
    if (view) *view = scrolling;
    // Half the height above the scroll object's centre is the list's upper edge: a height of 480
    // puts the grid at y 240.
    GameObject& gridObject = Child("Grid", scroll, 0, static_cast<float>(height) / 2);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(kRowWidth);
    grid->SetCellHeight(static_cast<float>(cellHeight));
    return *grid;
}

// The type is fixed when the button is built, which suits a panel that serves a single kind; the
// default button at the end of Build reads the current selection instead.
void MoreInfoButton(GameObject& panel, int buildingType) {
    w::Button& button = ButtonAt("More Info", panel, 480, 260, "info_button", 60);
    BuildingPanels::BindMoreInformation(button, buildingType);
}

void BuildCastle(GameObject& panel) {
    GameObject& root = Child("Castle Window", panel);
    auto* window = root.AddComponent<UICastle>();
    // The window is handed each block but not the labels inside it, so the child names are what
    // tells those labels apart. Keep them exactly as spelled, "Overal Income" included.
    const auto block = [&root](const char* name, float x, float y, bool upkeep) -> GameObject& {
        GameObject& o = Child(name, root, x, y);
        WidgetOn<w::Widget>(o, 340, 150, 2);
        LabelAt("Overal Income", o, 0, 45, 320);
        // Food alone has an upkeep line. The other blocks leave the place at y 15 empty, so the
        // remaining lines stay level from block to block.
        if (upkeep) LabelAt("Upkeep", o, 0, 15, 320);
        LabelAt("You Own", o, 0, -15, 320);
        LabelAt("City Capacity", o, 0, -45, 320);
        return o;
    };
    window->foodGridItem = &block("Food", -360, 150, true);
    window->silverGridItem = &block("Silver", 0, 150, false);
    window->woodGridItem = &block("Wood", 360, 150, false);
    window->ironGridItem = &block("Iron", -360, -40, false);
    window->stoneGridItem = &block("Stone", 0, -40, false);
    GameObject& combat = Child("Combat", root, 360, -40);
    WidgetOn<w::Widget>(combat, 340, 150, 2);
    window->combatGridItem = &combat;
    MoreInfoButton(panel, B::CASTLE);
}

void BuildVault(GameObject& panel) {
    GameObject& root = Child("Vault Window", panel);
    auto* window = root.AddComponent<UIVault>();
    float y = 150;
    // Captures y by reference and moves it down 60 at each call, so the order of the calls below
    // is the order on screen: food at 150, wood at 90, down to silver at -90.
    const auto row = [&root, &y](const char* name, const char* icon) {
        GameObject& o = Child(name, root, 0, y);
        y -= 60;
        SpriteOn(Child("Icon", o, -200, 0), icon, 48, 48, 3);
        return &LabelAt("Amount", o, 40, 0, 300);
    };
    window->foodLabel = row("Food", "food_icon");
    window->woodLabel = row("Wood", "wood_icon");
    window->stoneLabel = row("Stone", "stone_icon");
    window->ironLabel = row("Iron", "iron_icon");
    window->silverLabel = row("Silver", "silver_icon");
    MoreInfoButton(panel, B::STOREHOUSE);
}

void BuildWatchtower(GameObject& panel) {
    GameObject& root = Child("Watchtower Window", panel);
    WidgetOn<w::Widget>(root, 1000, 560, 2);
    auto* window = root.AddComponent<UIWatchtower>();
    window->grid = &List(root, -20, 480, 110);
    // The window gets the function itself and can make as many rows as it needs; no sample row has
    // to be kept hidden in the scene.
    window->rowTemplate = &BuildingPanels::MakeIncomingMarchRow;
    GameObject& none = Child("No Marches", root);
    LabelAt("Label", none, 0, 0, 800).SetText(ScriptLocalization::Translate("WatchtowerNoMarches"));
    // Hidden from the start, so the message does not show before the window has something to say
    // about marches.
    none.SetActive(false);
    window->noMarches = &none;
    MoreInfoButton(panel, B::WATCHTOWER);
}

void BuildMarketplace(GameObject& panel) {
    GameObject& root = Child("Marketplace Window", panel);
    auto* window = root.AddComponent<UIMarketplaceWindow>();
    GameObject& members = Child("Member List", root);
    WidgetOn<w::Widget>(members, 1000, 500, 2);
    // The member list and the invitation below take up the same area and both start hidden, so
    // neither shows until it is activated.
    members.SetActive(false);
    window->memberList = &members;
    // Outside an alliance: the invitation and the way to the alliance window.
    GameObject& join = Child("Join Alliance", root);
    WidgetOn<w::Widget>(join, 1000, 500, 2);
    LabelAt("Label", join, 0, 60, 800)
        .SetText(ScriptLocalization::Translate("MarketplaceJoinAllianceInvitation"));
    w::Button& toAlliance = ButtonAt("Join", join, 0, -40, "btn_green", 240);
    LabelAt("Label", toAlliance.gameObject(), 0, 0, 220).SetText(ScriptLocalization::JoinAlliance());
    toAlliance.onClick.Add([] {
        // The hub is fetched at the click instead of being captured, so a hub that has gone by
        // then makes the click do nothing.
        if (GameManager* hub = GameManager::Instance()) hub->LaunchJoinAllianceOrAllianceWindow();
    });
    join.SetActive(false);
    window->joinAlliance = &join;
    MoreInfoButton(panel, B::MARKETPLACE);
}

void BuildEmbassy(GameObject& panel) {
    GameObject& root = Child("Embassy Window", panel);
    WidgetOn<w::Widget>(root, 1000, 620, 2);
    auto* window = root.AddComponent<UIEmbassyWindow>();
    window->troopCapacity = &LabelAt("Capacity", root, -200, 260, 560);
    w::Button& home = ButtonAt("Send Home", root, 300, 260, "btn_red", 240);
    LabelAt("Label", home.gameObject(), 0, 0, 220)
        .SetText(ScriptLocalization::Translate("EmbassySendHome"));
    window->sendReinforcementsHome = &home;
    // Made here and not through MoreInfoButton, because the window keeps a reference to this
    // button and it sits under the window's root instead of the panel.
    w::Button& more = ButtonAt("More Info", root, 480, 260, "info_button", 60);
    BuildingPanels::BindMoreInformation(more, B::EMBASSY);
    window->moreInformation = &more;

    GameObject& views = Child("Views", root, 0, -30);
    window->viewHolder = &views;
    GameObject& list = Child("Reinforcements", views);
    window->activeReinforcementsView = &list;
    window->grid = &List(list, 0, 500, 90, &window->scrollView);
    window->rowTemplate = &BuildingPanels::MakeReinforcementRow;
    GameObject& empty = Child("No Reinforcements", views);
    LabelAt("Label", empty, 0, 0, 800)
        .SetText(ScriptLocalization::Translate("EmbassyNoReinforcements"));
    window->noReinforecementsView = &empty;
    GameObject& alone = Child("No Alliance", views);
    LabelAt("Label", alone, 0, 0, 800).SetText(ScriptLocalization::JoinAlliance());
    window->noAllianceView = &alone;
    // The three views lie on the same spot under the holder, so they start hidden and are meant to
    // be shown one at a time.
    for (GameObject* view : {&list, &empty, &alone}) view->SetActive(false);
}

// One table of the overlay: its headings, its scrolled grid and its row templates.
void BuildView(InformationView& view, GameObject& parent, const char* name, float x) {
    GameObject& root = Child(name, parent, x, -40);
    // 900 / 2 + 100 makes a table 550 wide. Centred on x -280 and 280, the two tables leave a gap
    // of 10 between them; widening one means moving both.
    WidgetOn<w::Widget>(root, kRowWidth / 2 + 100, 520, 2);
    root.SetActive(false);
    view.parent = &root;
    // The group of four headings and the single heading below share the same position, y 240, as
    // alternatives for one table.
    GameObject& several = Child("Headings", root, 0, 240);
    WidgetOn<w::Widget>(several, kRowWidth / 2, 40, 3);
    view.multipleHeadingsParent = &several;
    for (int i = 0; i < 4; ++i)
        view.columnHeadings.emplace_back(
            &LabelAt("Heading " + std::to_string(i + 1), several, 0, 0, 120));
    GameObject& single = Child("Heading", root, 0, 240);
    view.singleHeadingsParent = &single;
    view.singleColumnHeading = &LabelAt("Label", single, 0, 0, 400);
    view.grid = &List(root, -20, 460, 44);
    // Here `values` counts the right-hand columns only. The left label is the extra one, so a
    // two-value row asks for 1 and a five-value row for 4. Both arguments are captured by value
    // because the returned function is used after this call has ended.
    const auto row = [](int values, bool named) {
        return [values, named](GameObject& p) { return BuildingPanels::MakeDetailRow(p, values, named); };
    };
    view.twoValuesRowPrefab = row(1, false);
    view.threeValuesRowPrefab = row(2, false);
    view.fourValuesRowPrefab = row(3, false);
    view.fiveValuesRowPrefab = row(4, false);
    // Has two values like the first, but its left label is a name 250 wide instead of a level 80
    // wide.
    view.largeTwoValuesRowPrefab = row(1, true);
}

void BuildOverlay(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "BuildingInformationOverlay");
    if (!panel || !hub.uiScripts) return;
    GameObject& root = panel->gameObject();
    auto* overlay = root.AddComponent<UIBuildingInformationOverlay>();
    overlay->windowTitle = &LabelAt("Title", root, 0, 320, 700);
    overlay->windowDescription = &LabelAt("Description", root, 0, 260, 1000);
    BuildView(overlay->detailsView, root, "Details", -280);
    BuildView(overlay->bonusesView, root, "Bonuses", 280);
    // This assignment is what Overlay() finds. If the function returned early above, nothing is
    // registered here and the info buttons have no overlay to open.
    hub.uiScripts->buildingInformationOverlay = overlay;
}

}  // namespace

void BuildingPanels::BindMoreInformation(w::Button& button, int buildingType) {
    // Only the type number is captured, so a button can be bound before the overlay exists.
    button.onClick.Add([buildingType] {
        if (UIBuildingInformationOverlay* overlay = Overlay()) overlay->ShowInformation(buildingType);
    });
}

// `values` must be at least 1, since the column width is divided by it.
GameObject* BuildingPanels::MakeDetailRow(GameObject& parent, int values, bool named) {
    GameObject& row = Child(named ? "Named Row" : "Row", parent);
    WidgetOn<w::Widget>(row, kRowWidth / 2, 44, 3);
    auto* detail = row.AddComponent<UIDetailRow>();
    detail->background = &SpriteOn(Child("Background", row), "row_bg", kRowWidth / 2, 44, 3);
    detail->leftValue = &LabelAt(named ? "Name" : "Level", row, -150, 0, named ? 250 : 80, 5);
    // The 350 left after the left label's share is split by integer division: one value gets 350,
    // two get 175 each, four get 87 each. With four, the labels stand at x -60, 27, 114 and 201.
    const int column = (kRowWidth / 2 - 100) / values;
    for (int i = 0; i < values; ++i)
        detail->rightValues.emplace_back(&LabelAt("Value " + std::to_string(i + 1), row,
                                                  -60 + static_cast<float>(column * i), 0,
                                                  column, 5));
    // Half the row's height of 44 below the centre, which is the row's lower edge.
    detail->separator = &SpriteOn(Child("Separator", row, 0, -22), "row_separator",
                                  kRowWidth / 2, 2, 4);
    return &row;
}

GameObject* BuildingPanels::MakeReinforcementRow(GameObject& parent) {
    GameObject& row = Child("Reinforcement", parent);
    // A height of 86 in the embassy grid's cells of 90 leaves 4 between neighbouring rows.
    WidgetOn<w::Widget>(row, kRowWidth, 86, 3);
    auto* view = row.AddComponent<UITroopReinforcementListing>();
    view->background = &SpriteOn(Child("Background", row), "row_bg", kRowWidth, 86, 3);
    view->troopIcon = &SpriteOn(Child("Icon", row, -380, 0), "", 76, 76, 4);
    view->troopName = &LabelAt("Name", row, -100, 0, 400);
    view->troopAmount = &LabelAt("Amount", row, 300, 0, 200);
    return &row;
}

GameObject* BuildingPanels::MakeIncomingMarchRow(GameObject& parent) {
    GameObject& row = Child("Incoming March", parent);
    // The same gap of 4 as in the embassy list: 106 high in the watchtower grid's cells of 110.
    WidgetOn<w::Widget>(row, kRowWidth, 106, 3);
    SpriteOn(Child("Background", row), "row_bg", kRowWidth, 106, 3);
    return &row;
}

void BuildingPanels::Build(GameManager& hub) {
    if (!hub.uiScripts) return;
    // Comes before the test for the details window, so the overlay is built even when that window
    // is absent.
    BuildOverlay(hub);
    UIBuildingDetails* details = hub.uiScripts->uiBuildingDetails.get();
    if (!details) return;
    auto& c = details->contentType;
    // Each panel is optional, and an absent one is skipped without affecting the rest.
    if (c.castle) BuildCastle(*c.castle);
    if (c.vault) BuildVault(*c.vault);
    if (c.watchtower) BuildWatchtower(*c.watchtower);
    if (c.marketplace) BuildMarketplace(*c.marketplace);
    if (c.embassy) BuildEmbassy(*c.embassy);
    // The panels of the kinds whose windows are built elsewhere still lead to their tables.
    if (c.barracks) MoreInfoButton(*c.barracks, B::BARRACKS);
    if (c.university) MoreInfoButton(*c.university, B::UNIVERSITY);
    if (c.hallOfWar) MoreInfoButton(*c.hallOfWar, B::HALL_OF_WAR);
    if (GameObject* more = details->defaultMoreInfoButton.get())
        if (auto* button = more->GetComponent<w::Button>()) {
            // The handler holds the window by Ref and reads selectedBuildingType at the click, so
            // this one button follows whichever building is selected then. If the window or the
            // overlay is gone, the click does nothing.
            engine::Ref<UIBuildingDetails> window(details);
            button->onClick.Add([window] {
                UIBuildingInformationOverlay* overlay = Overlay();
                if (window && overlay) overlay->ShowInformation(window->selectedBuildingType);
            });
        }
}

}  // namespace zolt
