/*
 * Builds the contents of the construct-building list and the building requirements window, makes
 * the requirement and reward rows, and fills the slot that shows the list's entries. Build adds
 * the requirements and resource-items panels when they are missing, then fills the windows and
 * stores their components in the hub's scripts. From there RequirementsWindow finds the
 * requirements window and the ShowMenuEntries slot finds the list, so both come up empty until
 * then. Tapping an entry leads from the list to the requirements window, whose row fields point at
 * the Make functions.
 */
#include "city/CityWindows.h"

#include "city/CityHooks.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIConstructBuilding.h"
#include "city/UIRequirementItem.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIModalButton.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;

w::Grid& VerticalGrid(GameObject& o, float cellWidth, float cellHeight) {
    auto* grid = o.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(cellWidth);
    grid->SetCellHeight(cellHeight);
    grid->SetHideInactive(true);
    return *grid;
}

UIBuildingRequirements* RequirementsWindow() {
    // Null while there is no hub or scripts, or until BuildRequirementsWindow has stored its
    // window there; callers have to check.
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->uiBuildingRequirements.get() : nullptr;
}

// A row's shared parts: the widget, the icon, the mark and the label.
UIRequirementItem& RowBase(GameObject& row) {
    // The action button is left unset, since the kinds of row differ in its picture, caption and
    // behaviour; each caller has to add its own.
    WidgetOn<w::Widget>(row, 600, 60, 2);
    auto* parts = row.AddComponent<UIRequirementItem>();
    parts->icon = &SpriteOn(Child("Icon", row, -260, 0), "", 50, 50, 3);
    parts->icon->SetType(w::SpriteType::Sliced);
    parts->statusIcon = &SpriteOn(Child("Status", row, 260, 0), "", 32, 32, 3);
    parts->label = &LabelAt("Label", row, 0, 0, 420);
    return *parts;
}

// A row whose action button stays hidden until a fix shows it.
GameObject& PlainRow(std::string name, GameObject& parent) {
    GameObject& row = Child(std::move(name), parent);
    UIRequirementItem& parts = RowBase(row);
    parts.actionButton = &ButtonAt("Action", row, 200, 0, "btn_green");
    // Shown on a missing item's row only: it offers the item.
    LabelAt("Label", parts.actionButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::GetItem());
    // Hides the whole button, caption included, as the label is its child.
    parts.actionButton->gameObject().SetActive(false);
    return row;
}

// The construct-building list: one entry per kind, its warning label under it.
void BuildConstructList(GameManager& hub, w::Panel& panel) {
    GameObject& root = panel.gameObject();
    auto& tip = LabelAt("Tip", root, 0, 290, 900);
    GameObject& scroll = Child("Scroll View", root, 0, -20);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    // Named by area, as the tutorials' list pointer finds them.
    GameObject& urban = Child("Urban", scroll);
    GameObject& rural = Child("Rural", scroll);
    // Both areas get the same layout, five entries to a line: with all shown, the nine urban
    // entries take two lines and the five rural ones take one.
    for (GameObject* holder : {&urban, &rural}) {
        auto* grid = holder->AddComponent<w::Grid>();
        grid->SetArrangement(w::Arrangement::Horizontal);
        grid->SetMaxPerLine(5);
        grid->SetCellWidth(210);
        grid->SetCellHeight(240);
        grid->SetHideInactive(true);
    }
    // The two areas hang at the same place, so only one should be active at a time; urban is the
    // first.
    rural.SetActive(false);

    // Makes one entry and returns its warning label, which the list keeps in the field for that
    // building. The type is used as an index into the string ids and the names, so it has to be
    // valid for both. The hub is captured by reference, which holds because entry itself runs only
    // during this call.
    const auto entry = [&hub](GameObject& grid, int type) -> engine::Ref<w::Label> {
        const bool isUrban = BuildingsTypes::IsUrban(type);
        GameObject& o = Child(std::string(BuildingsTypes::stringId[static_cast<std::size_t>(type)]),
                              grid);
        if (isUrban) o.SetTag("Urban");
        // The picture's name is the string id with "_1" added, so an id "abc" would show "abc_1".
        SpriteOn(o, "", 180, 180, 3)
            .SetSpriteName(std::string(BuildingsTypes::stringId[static_cast<std::size_t>(type)]) +
                           "_1");
        o.AddComponent<w::BoxCollider>();
        LabelAt("Name", o, 0, -100, 200)
            .SetText(BuildingsTypes::names()[static_cast<std::size_t>(type)]);
        auto& warning = LabelAt("Warning", o, 0, -125, 200);
        // The tap handler outlives this function, so it takes the windows pointer by value rather
        // than the reference to the hub.
        UIWindows* windows = hub.uiWindows;
        o.AddComponent<w::Button>()->onClick.Add([windows] {
            // Looked up at the tap, because the requirements window is built after this list.
            UIBuildingRequirements* requirements = RequirementsWindow();
            if (!requirements || !windows) return;
            // The window is filled before it is shown, so it does not appear with its earlier
            // contents.
            requirements->ShowConstructionRequirements(0);
            UIWindow::Show(windows->buildingRequirements.get(), true);
        });
        return &warning;
    };
    auto* list = root.AddComponent<UIConstructBuilding>();
    list->windowTip = &tip;
    list->scrollView = view;
    UrbanBuildings& u = list->urbanBuildings;
    u.gridHolder = &urban;
    // Each call creates the entry and records its label in one step, so a new kind of building
    // needs both a field and a call here.
    u.houseWarningLabel = entry(urban, BuildingsTypes::HOUSE);
    u.barracksWarningLabel = entry(urban, BuildingsTypes::BARRACKS);
    u.hospitalWarningLabel = entry(urban, BuildingsTypes::HOSPITAL);
    u.universityWarningLabel = entry(urban, BuildingsTypes::UNIVERSITY);
    u.storehouseWarningLabel = entry(urban, BuildingsTypes::STOREHOUSE);
    u.watchtowerWarningLabel = entry(urban, BuildingsTypes::WATCHTOWER);
    u.marketplaceWarningLabel = entry(urban, BuildingsTypes::MARKETPLACE);
    u.embassyWarningLabel = entry(urban, BuildingsTypes::EMBASSY);
    u.hallOfWarWarningLabel = entry(urban, BuildingsTypes::HALL_OF_WAR);
    RuralBuildings& r = list->ruralBuildings;
    r.gridHolder = &rural;
    r.farmWarningLabel = entry(rural, BuildingsTypes::FARM);
    r.lumberCampWarningLabel = entry(rural, BuildingsTypes::LUMBER_CAMP);
    r.ironMineWarningLabel = entry(rural, BuildingsTypes::IRON_MINE);
    r.quarryWarningLabel = entry(rural, BuildingsTypes::QUARRY);
    r.goldMineWarningLabel = entry(rural, BuildingsTypes::GOLD_MINE);
    // This is what the ShowMenuEntries slot reads; without it a tap on an empty tile reaches no
    // list.
    if (hub.uiScripts) hub.uiScripts->uiConstructBuilding = list;
}

void BuildRequirementsWindow(GameManager& hub, w::Panel& panel) {
    GameObject& root = panel.gameObject();
    auto* window = root.AddComponent<UIBuildingRequirements>();
    window->windowTitle = &LabelAt("Title", root, 0, 320, 700);
    window->windowTip = &LabelAt("Tip", root, 0, 285, 900);

    GameObject& head = Child("Header", root, 0, 180);
    auto& h = window->header;
    h.buildingIcon = &SpriteOn(Child("Icon", head, -420, 0), "", 180, 160, 3);
    h.originalTime = &LabelAt("Original Time", head, -150, 30, 260);
    h.realTime = &LabelAt("Real Time", head, -150, -30, 260);
    h.buildButton = &ButtonAt("Build", head, 150, 0, "btn_green");
    h.buildButtonLabel = &LabelAt("Label", h.buildButton->gameObject(), 0, 0, 150);
    h.instantBuildButton = &ButtonAt("Instant", head, 380, 0, "btn_gold");
    h.instantBuildButtonLabel = &LabelAt("Label", h.instantBuildButton->gameObject(), 0, 10, 150);
    h.instantBuildCostButtonLabel =
        &LabelAt("Cost", h.instantBuildButton->gameObject(), 0, -14, 150);

    GameObject& scroll = Child("Scroll View", root, 0, -120);
    scroll.AddComponent<w::Panel>();
    auto* view = scroll.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    window->scrollView = view;
    GameObject& anchor = Child("Anchor", scroll);
    WidgetOn<w::Widget>(anchor, 1100, 10, 0);
    window->anchorObject = &anchor;

    GameObject& requirementsList = Child("Requirements", scroll, 0, 200);
    auto& container = WidgetOn<w::Widget>(requirementsList, 1100, 100, 1);
    container.SetPivot(w::Pivot::Top);
    // The container ties its left side to the anchor's left edge (0) and its right side to the
    // right edge (1), so its width follows the anchor's 1100.
    container.leftAnchor.Set(&anchor, 0, 0);
    container.rightAnchor.Set(&anchor, 1, 0);
    GameObject& requirementsGrid = Child("Grid", requirementsList, 0, -50);
    window->requirements.grid = &VerticalGrid(requirementsGrid, 1000, UIBuildingRequirements::kRowHeight);
    // These are functions that make a row under a given parent, so no row exists yet when the
    // window is built.
    window->requirements.row = &CityWindows::MakeRequirementRow;
    window->requirements.fbRow = &CityWindows::MakeSocialLinkRow;

    GameObject& rewardsList = Child("Rewards", scroll, 0, -100);
    GameObject& rewardsGrid = Child("Grid", rewardsList);
    window->rewards.grid = &VerticalGrid(rewardsGrid, 1000, UIBuildingRequirements::kRowHeight);
    window->rewards.row = &CityWindows::MakeRewardRow;

    if (hub.uiScripts) hub.uiScripts->uiBuildingRequirements = window;
}

}  // namespace

GameObject* CityWindows::MakeRequirementRow(GameObject& parent) {
    return &PlainRow("Row", parent);
}

GameObject* CityWindows::MakeSocialLinkRow(GameObject& parent) {
    GameObject& row = Child("Social Link", parent);
    UIRequirementItem& parts = RowBase(row);
    parts.icon->SetSpriteName("facebook_icon");
    parts.actionButton = &ButtonAt("Connect", row, 200, 0, "btn_blue");
    LabelAt("Label", parts.actionButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Translate("ConnectivityConnect"));
    auto* modal = parts.actionButton->gameObject().AddComponent<UIModalButton>();
    modal->darkOverlay = true;
    modal->delayModal = 0;
    parts.actionButton->gameObject().SetActive(false);
    return &row;
}

GameObject* CityWindows::MakeRewardRow(GameObject& parent) {
    return &PlainRow("Reward", parent);
}

void CityWindows::Build(GameManager& hub) {
    // Done before the check, so the slot is filled even for a hub without windows.
    InstallSlots();
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    if (!windows->buildingRequirements)
        windows->buildingRequirements = MainScene::AddWindow(hub, "BuildingRequirements");
    if (!windows->resourcesItemsQuantity)
        windows->resourcesItemsQuantity = MainScene::AddWindow(hub, "ResourcesItemsQuantity");
    // This list's panel is not made here: when the scene has not added it beforehand, the list is
    // skipped.
    if (w::Panel* list = windows->constructBuildingList.get()) BuildConstructList(hub, *list);
    if (w::Panel* requirements = windows->buildingRequirements.get())
        BuildRequirementsWindow(hub, *requirements);
    BuildDetails(hub);
    BuildResearchTrees(hub);
}

void CityWindows::InstallSlots() {
    // Nothing is captured; the list is searched for at each call, so the slot can be filled before
    // the list is built and does nothing until then.
    CityHooks::ShowMenuEntries = [] {
        const UIHolders* hub = UIHooks::Hub();
        if (UIConstructBuilding* list =
                hub && hub->uiScripts ? hub->uiScripts->uiConstructBuilding.get() : nullptr)
            list->ShowMenuEntries();
    };
}

std::string CityWindows::RequirementsText() {
    UIBuildingRequirements* window = RequirementsWindow();
    if (!window) return {};
    std::string text;
    const auto line = [&text](const w::Label* label) {
        // A missing label adds nothing, while an empty one still adds an empty line.
        if (label) text += label->text() + "\n";
    };
    line(window->windowTitle.get());
    line(window->windowTip.get());
    line(window->header.originalTime.get());
    line(window->header.realTime.get());
    // Requirement rows come first, then rewards. A missing grid, or a row without its parts or
    // label, is skipped.
    for (const w::Grid* grid : {window->requirements.grid.get(), window->rewards.grid.get()})
        if (grid)
            for (GameObject* row : grid->GetChildList())
                if (auto* parts = row->GetComponent<UIRequirementItem>(); parts && parts->label)
                    text += parts->label->text() + "\n";
    return text;
}

}  // namespace zolt
