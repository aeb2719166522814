/*
 * Assembles the barracks window and its train menu as game objects and wires their widget
 * references. Build finds the barracks panel through the hub and hands it to BuildBarracks, which
 * makes the timer area, the row list and the hidden menu, then publishes the window in uiScripts.
 * BuildTrainMenu joins MenuRoot and BuildAmountMenu and binds the returned buttons to
 * UITrainTroopsMenu. MakeTroopRow does not run during the build; the window keeps it as its row
 * template and calls it while listing troops.
 */
#include "city/TroopWindows.h"

#include "city/TrainingPushes.h"
#include "city/UIBarracksWindow.h"
#include "city/UIBuildingDetails.h"
#include "city/UITrainTroopsMenu.h"
#include "city/UITroopButton.h"
#include "city/UITroopsTabContent.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/QueueBarParts.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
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

// The menu lies over the barracks list.
constexpr int kMenuDepth = 8;

// Labels of both the menu and the troop rows come through here, so a row's text has depth 8 too,
// above the 6 and 7 of its lock sprites.
w::Label& TextAt(std::string name, GameObject& parent, float x, float y, int width) {
    return LabelAt(std::move(name), parent, x, y, width, kMenuDepth);
}

w::Button& TapAt(std::string name, GameObject& parent, float x, float y, const char* sprite,
                 int width = 120) {
    return ButtonAt(std::move(name), parent, x, y, sprite, width, kMenuDepth - 1);
}

// parts.lines follows the order of kLines in BuildAmountMenu, so index 0 is food and 4 is silver;
// reordering that table would hand the wrong line to the fields set here.
UITrainTroopsMenu& BuildTrainMenu(GameObject& parent, GameObject& detailsPanel) {
    GameObject& root = TroopWindows::MenuRoot("Train Troops Menu", parent);
    auto* menu = root.AddComponent<UITrainTroopsMenu>();
    menu->detailsPanel = &detailsPanel;
    TrainTroopsDisplay& d = menu->troops;
    const TroopWindows::AmountMenuParts parts = TroopWindows::BuildAmountMenu(root, d, "Train");
    menu->foodButton = parts.lines[0];
    menu->woodButton = parts.lines[1];
    menu->ironButton = parts.lines[2];
    menu->stoneButton = parts.lines[3];
    menu->silverButton = parts.lines[4];
    d.trainDuration = parts.duration;

    // The handlers hold an engine reference instead of the raw pointer and test it before the
    // call, so a click that finds the menu gone does nothing.
    engine::Ref<UITrainTroopsMenu> held(menu);
    const auto bind = [held](w::Button& button, void (UITrainTroopsMenu::*action)()) {
        button.onClick.Add([held, action] {
            if (held) ((*held).*action)();
        });
    };
    bind(*parts.less, &UITrainTroopsMenu::LessTroops);
    bind(*parts.more, &UITrainTroopsMenu::MoreTroops);
    bind(*parts.stats, &UITrainTroopsMenu::ShowTroopStats);
    w::Button& train = *parts.action;
    TextAt("Label", train.gameObject(), 0, 0, 180).SetText(ScriptLocalization::Train());
    bind(train, &UITrainTroopsMenu::StartTrain);
    d.trainButton = &train;
    return *menu;
}

}  // namespace

// The root goes inactive before anything is put on it, so a menu component added by the caller
// sits on a hidden object while its widget references are still being filled.
GameObject& TroopWindows::MenuRoot(std::string name, GameObject& parent) {
    GameObject& root = Child(std::move(name), parent);
    root.SetActive(false);
    WidgetOn<w::Widget>(root, 1000, 600, 6);
    SpriteOn(Child("Background", root), "panel_bg", 1000, 600, 6);
    return root;
}

// Splits its results in two: widgets the menu keeps updating go straight into the display, while
// parts the caller must bind or assign come back as plain pointers to objects made under the root.
TroopWindows::AmountMenuParts TroopWindows::BuildAmountMenu(GameObject& root,
                                                            TroopAmountDisplay& d,
                                                            std::string action) {
    AmountMenuParts parts;
    d.name = &TextAt("Name", root, -200, 250, 400);
    d.type = &TextAt("Type", root, -200, 210, 400);
    d.troopIcon = &SpriteOn(Child("Icon", root, -400, 170), "", 140, 140, kMenuDepth);
    d.troopStrong = &TextAt("Strong", root, 150, 250, 500);
    d.troopWeak = &TextAt("Weak", root, 150, 210, 500);
    d.upkeep = &TextAt("Upkeep", root, 150, 170, 500);

    GameObject& grid = Child("Resources", root, -200, 80);
    auto* resources = grid.AddComponent<w::Grid>();
    resources->SetArrangement(w::Arrangement::Vertical);
    resources->SetCellWidth(260);
    resources->SetCellHeight(44);
    resources->SetHideInactive(true);
    d.resourceGrid = resources;
    struct Line {
        const char* name;
        const char* icon;
        engine::Ref<w::Label> TroopAmountDisplay::*amount;
    };
    static constexpr Line kLines[5] = {
        {"Food", "food_icon", &TroopAmountDisplay::foodResourceAmount},
        {"Wood", "wood_icon", &TroopAmountDisplay::woodResourceAmount},
        {"Iron", "iron_icon", &TroopAmountDisplay::ironResourceAmount},
        {"Stone", "stone_icon", &TroopAmountDisplay::stoneResourceAmount},
        {"Silver", "silver_icon", &TroopAmountDisplay::silverResourceAmount},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject& line = Child(kLines[i].name, grid);
        WidgetOn<w::Widget>(line, 260, 40, 7);
        SpriteOn(Child("Icon", line, -110, 0), kLines[i].icon, 36, 36, kMenuDepth);
        // The dot binds tighter than .*, so this reads as d.*(kLines[i].amount): for i = 1 the
        // label goes to d.woodResourceAmount.
        d.*kLines[i].amount = &TextAt("Amount", line, 20, 0, 200);
        parts.lines[i] = &line;
    }

    parts.duration = &TextAt("Duration", root, 250, 60, 300);
    GameObject& slider = Child("Slider", root, 0, -140);
    WidgetOn<w::Widget>(slider, 600, 30, kMenuDepth);
    slider.AddComponent<w::BoxCollider>();
    d.amountSlider = slider.AddComponent<w::Slider>();
    GameObject& field = Child("Amount", root, 400, -140);
    WidgetOn<w::Widget>(field, 140, 40, kMenuDepth);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetValidation(w::Validation::Integer);
    input->SetLabel(&TextAt("Label", field, 0, 0, 130));
    d.amount = input;

    parts.less = &TapAt("Less", root, -360, -140, "btn_minus", 56);
    parts.more = &TapAt("More", root, 360, -140, "btn_plus", 56);
    parts.stats = &TapAt("Stats", root, -400, 60, "btn_info", 56);
    parts.action = &TapAt(std::move(action), root, 300, -240, "btn_green", 200);
    engine::Ref<GameObject> shown(&root);
    TapAt("Close", root, 470, 270, "btn_close", 56).onClick.Add([shown] {
        if (shown) shown->SetActive(false);
    });
    return parts;
}

// Makes a bare row whose icon, tier sprite and texts AddTroopListings fills in. UITroopButton,
// Button and DragScrollView must sit on the row object itself, because that method asks the row
// for them with GetComponent.
GameObject* TroopWindows::MakeTroopRow(GameObject& parent) {
    GameObject& row = Child("Troop", parent);
    WidgetOn<w::Widget>(row, 900, 100, 3);
    auto* view = row.AddComponent<UITroopButton>();
    view->troopIcon = &SpriteOn(Child("Icon", row, -380, 0), "", 90, 90, 4);
    view->tierSprite = &SpriteOn(Child("Tier", row, -330, 30), "", 32, 32, 5);
    view->troopName = &TextAt("Name", row, -100, 15, 400);
    view->troopAmount = &TextAt("Amount", row, -100, -20, 400);
    GameObject& lockedBackground = Child("Locked Background", row);
    view->lockedBackgroundSprite = &SpriteOn(lockedBackground, "locked_bg", 900, 100, 6);
    // Both lock sprites start hidden. This matters for tier 1: AddTroopListings calls
    // SetTroopState for tiers 2 to 5 alone, so a tier 1 row keeps the state it gets here.
    lockedBackground.SetActive(false);
    GameObject& locked = Child("Locked", row, 380, 0);
    view->lockedSprite = &SpriteOn(locked, "lock_icon", 48, 48, 7);
    locked.SetActive(false);
    row.AddComponent<w::BoxCollider>()->SetSize({900, 100, 0});
    row.AddComponent<w::Button>();
    row.AddComponent<w::DragScrollView>();
    return &row;
}

void TroopWindows::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return;
    w::Panel* details = hub.uiWindows->buildingDetails.get();
    UIBuildingDetails* window = hub.uiScripts->uiBuildingDetails.get();
    GameObject* panel = window ? window->contentType.barracks.get() : nullptr;
    if (!details || !panel) return;
    BuildBarracks(hub, *panel, details->gameObject());
}

void TroopWindows::BuildBarracks(GameManager& hub, GameObject& panel, GameObject& detailsPanel) {
    if (!hub.uiScripts) return;
    GameObject& root = Child("Barracks Window", panel);
    WidgetOn<w::Widget>(root, 1000, 620, 2);
    auto* window = root.AddComponent<UIBarracksWindow>();
    GameObject& area = Child("Timer Area", root, 0, 260);
    window->timeDisplayHolder = &WidgetOn<w::Widget>(area, 900, 2, 3);
    if (GameObject* bar = sceneparts::MakeQueueBar(area)) window->timerDisplay = bar->GetComponent<UIQueueTimer>();

    const sceneparts::RowList list = sceneparts::RowListAt("Troops Scroll", root, -20, 180, 104);
    window->troopScrollView = list.view;
    window->grid = list.grid;
    list.grid->gameObject().SetName("Troop Listing");  // the tutorials find the rows under it
    // Stores the function, not a row: a call makes a fresh row as the grid's last child, so the
    // listing keeps the order of the calls.
    window->troopButtonGo = &TroopWindows::MakeTroopRow;
    window->totalTroopsLabel = &TextAt("Total", root, 0, -290, 600);
    window->trainTroopsMenu = &BuildTrainMenu(root, detailsPanel);
    Child("Troops Tab", root).AddComponent<UITroopsTabContent>();

    // Published last, once the references above are set, so code that reaches the window through
    // uiScripts finds it wired.
    hub.uiScripts->uiBarracks = window;
}

void TroopWindows::InstallSlots() {
    TrainingPushes::InstallSlots();
    // Stores the address of SetTroopsStats without calling it. The terms are translated when the
    // slot is called, so this line does not need the localization to be ready.
    HubHooks::FillTroopTables = &UIBarracksWindow::SetTroopsStats;
}

}  // namespace zolt
