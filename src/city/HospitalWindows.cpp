/*
 * Assembles the hospital window, its heal menu and the troop stats modal from code, as trees of
 * game objects whose labels, sprites and buttons are stored in the fields of their scripts. Build
 * finds the parents through the hub and calls the two builders, which publish the finished scripts
 * back in the hub for other code to find. List rows are not made here: the scripts receive row
 * templates to call later. InstallSlots is separate from building and touches no scene object.
 */
#include "city/HospitalWindows.h"

#include "city/BuildingPanels.h"
#include "city/CityHooks.h"
#include "city/HealingPushes.h"
#include "city/TroopWindows.h"
#include "city/UIBuildingDetails.h"
#include "city/UIHealTroopsTypeMenu.h"
#include "city/UIHospital.h"
#include "city/UIInjuredTroopButton.h"
#include "city/UITroopStatsModal.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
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

// Connects a click to a member function of the owner. The click holds a Ref and not the bare
// pointer, so one that comes after the owner is destroyed does nothing.
template <typename Owner>
void Bind(w::Button& button, Owner* owner, void (Owner::*action)()) {
    engine::Ref<Owner> held(owner);
    button.onClick.Add([held, action] {
        if (held) ((*held).*action)();
    });
}

// Builds the menu on the shared amount-menu layout, which fills the common fields of troopsDisplay
// itself; the duration label and the action button come back in parts and are stored here.
UIHealTroopsTypeMenu& BuildHealMenu(GameObject& parent, GameObject& detailsPanel) {
    GameObject& root = TroopWindows::MenuRoot("Heal Troops Menu", parent);
    auto* menu = root.AddComponent<UIHealTroopsTypeMenu>();
    menu->detailsPanel = &detailsPanel;
    HealTroopsDisplay& d = menu->troopsDisplay;
    const TroopWindows::AmountMenuParts parts = TroopWindows::BuildAmountMenu(root, d, "Queue");
    d.healDuration = parts.duration;
    d.queueHealButton = parts.action;
    void (UIHealTroopsTypeMenu::*const shortcuts[5])() = {
        &UIHealTroopsTypeMenu::ShowResourcesWindowFood, &UIHealTroopsTypeMenu::ShowResourcesWindowWood,
        &UIHealTroopsTypeMenu::ShowResourcesWindowIron, &UIHealTroopsTypeMenu::ShowResourcesWindowStone,
        &UIHealTroopsTypeMenu::ShowResourcesWindowSilver};
    for (std::size_t i = 0; i < parts.lines.size(); ++i) {
        GameObject& line = *parts.lines[i];
        // The collider gives the whole line, 260 by 40, as the click area, not just its icon or
        // text.
        line.AddComponent<w::BoxCollider>()->SetSize({260, 40, 0});
        Bind(*line.AddComponent<w::Button>(), menu, shortcuts[i]);
    }
    Bind(*parts.less, menu, &UIHealTroopsTypeMenu::LessTroops);
    Bind(*parts.more, menu, &UIHealTroopsTypeMenu::MoreTroops);
    Bind(*parts.stats, menu, &UIHealTroopsTypeMenu::ShowTroopStats);
    Bind(*parts.action, menu, &UIHealTroopsTypeMenu::QueueHeal);
    return *menu;
}

// Makes one icon and amount pair and returns the amount label, the part that changes later.
// Positions are relative to the pair: at x = -300 the icon sits at -350 and the amount at -280
// within the costs row.
w::Label& CostAt(const char* name, const char* icon, GameObject& parent, float x) {
    GameObject& cost = Child(name, parent, x, 0);
    SpriteOn(Child("Icon", cost, -50, 0), icon, 32, 32, 4);
    return LabelAt("Amount", cost, 20, 0, 100, 4);
}

}  // namespace

// Serves as the window's rowTemplate, so it must keep this signature and return the row itself. It
// creates the parts and stores them in the row's UIInjuredTroopButton; the troop's data is not
// known here.
GameObject* HospitalWindows::MakeInjuredRow(GameObject& parent) {
    GameObject& row = Child("Injured Troop", parent);
    WidgetOn<w::Widget>(row, 900, 100, 3);
    auto* view = row.AddComponent<UIInjuredTroopButton>();
    view->troopIcon = &SpriteOn(Child("Icon", row, -380, 0), "", 90, 90, 4);
    view->tierIcon = &SpriteOn(Child("Tier", row, -330, 30), "", 32, 32, 5);
    view->troopName = &LabelAt("Name", row, -100, 15, 400, 4);
    view->troopSelectedAmount = &LabelAt("Selected", row, 200, 15, 150, 4);
    view->troopRemainingAmount = &LabelAt("Remaining", row, 200, -20, 150, 4);
    row.AddComponent<w::BoxCollider>()->SetSize({900, 100, 0});
    // No click action is bound here, unlike the window's own buttons, which are bound where they
    // are built.
    row.AddComponent<w::Button>();
    // Lets a drag that starts on a row scroll the list, since the row's collider covers its full
    // 900 by 100 area.
    row.AddComponent<w::DragScrollView>();
    return &row;
}

void HospitalWindows::Build(GameManager& hub) {
    // If either holder is absent nothing is built, the stats modal included. Past this point the
    // two windows are independent, and a missing parent skips just its own window.
    if (!hub.uiWindows || !hub.uiScripts) return;
    w::Panel* details = hub.uiWindows->buildingDetails.get();
    UIBuildingDetails* window = hub.uiScripts->uiBuildingDetails.get();
    // The panel is found through the details script, while detailsPanel below is the object of the
    // details widget panel; both must exist for the hospital window.
    GameObject* panel = window ? window->contentType.hospital.get() : nullptr;
    if (details && panel) BuildHospital(hub, *panel, details->gameObject());
    GameObject* modals = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (modals && hub.uiModals) BuildTroopStats(hub, *modals);
}

// Adds a new "Hospital Window" child on each call without looking for an earlier one, so it is
// meant to run once per panel.
void HospitalWindows::BuildHospital(GameManager& hub, GameObject& panel, GameObject& detailsPanel) {
    if (!hub.uiScripts) return;
    GameObject& root = Child("Hospital Window", panel);
    WidgetOn<w::Widget>(root, 1000, 620, 2);
    auto* window = root.AddComponent<UIHospital>();

    GameObject& header = Child("Header", root, 0, 250);
    window->selectedHealLabel = &LabelAt("Selected", header, -400, 0, 150, 4);
    GameObject& beds = Child("Beds", header, 200, 40);
    // The background sprite sits on the bar's own object, the fill on a child one depth higher and
    // the label one higher again, so the text stays readable over the fill.
    auto& bedsBackground = SpriteOn(beds, "bar_bg", 400, 24, 3);
    auto* bar = beds.AddComponent<w::ProgressBar>();
    bar->SetBackgroundWidget(&bedsBackground);
    bar->SetForegroundWidget(&SpriteOn(Child("Fill", beds), "bar_fill", 400, 24, 4));
    window->progressBarCapacity = bar;
    window->progressBarLabel = &LabelAt("Beds Label", beds, 0, 0, 300, 5);
    GameObject& costs = Child("Costs", header, -100, -20);
    window->foodCostLabel = &CostAt("Food", "food_icon", costs, -300);
    window->woodCostLabel = &CostAt("Wood", "wood_icon", costs, -150);
    window->ironCostLabel = &CostAt("Iron", "iron_icon", costs, 0);
    window->stoneCostLabel = &CostAt("Stone", "stone_icon", costs, 150);
    window->silverCostLabel = &CostAt("Silver", "silver_icon", costs, 300);

    const sceneparts::RowList list = sceneparts::RowListAt("Injured Scroll", root, -20, 160, 104);
    window->scrollView = list.view;
    window->grid = list.grid;
    // Stored as a function, so the window can make a row whenever its list needs one.
    window->rowTemplate = &HospitalWindows::MakeInjuredRow;

    GameObject& empty = Child("No Troops To Heal", root, 0, 0);
    // Translated once, while the scene is built.
    LabelAt("Label", empty, 0, 0, 600, 4)
        .SetText(ScriptLocalization::Translate("HospitalNoTroopsToHeal"));
    // Both this container and the healing notice start hidden; the window holds references to them
    // so that it can show them when they apply.
    empty.SetActive(false);
    window->noTroopsToHealContainer = &empty;
    GameObject& notice = Child("Healing Notice", root, 0, 200);
    LabelAt("Label", notice, 0, 0, 600, 4)
        .SetText(ScriptLocalization::Translate("HospitalHealingNotice"));
    notice.SetActive(false);
    window->healingNotice = &notice;
    w::Button& moreInformation = ButtonAt("More Information", root, 460, 250, "btn_info", 56);
    BuildingPanels::BindMoreInformation(moreInformation, BuildingsTypes::HOSPITAL);
    window->defaultMoreInformationButton = &moreInformation.gameObject();

    GameObject& bottom = Child("Bottom Buttons", root, 0, -270);
    window->queueAllButton = &ButtonAt("Queue All", bottom, -300, 0, "btn_blue", 200);
    LabelAt("Label", window->queueAllButton->gameObject(), 0, 0, 180, 6)
        .SetText(ScriptLocalization::Translate("HospitalQueueAll"));
    Bind(*window->queueAllButton, window, &UIHospital::QueueAll);
    window->healButton = &ButtonAt("Heal", bottom, 0, 0, "btn_green", 200);
    // The label belongs to the button's object, so it moves and hides with it. The window keeps a
    // reference because its text changes, whereas the Queue All label is set once and not kept.
    window->healButtonTimeLabel = &LabelAt("Time", window->healButton->gameObject(), 0, 0, 180, 6);
    Bind(*window->healButton, window, &UIHospital::Heal);
    window->instantHealButton = &ButtonAt("Instant Heal", bottom, 300, 0, "btn_gold", 200);
    window->instantHealButtonGoldCostLabel =
        &LabelAt("Gold", window->instantHealButton->gameObject(), 0, 0, 180, 6);
    Bind(*window->instantHealButton, window, &UIHospital::InstantHeal);

    // The menu is built under the window's root, so hiding the window hides the menu as well. The
    // two need each other, hence the links in both directions below.
    UIHealTroopsTypeMenu& menu = BuildHealMenu(root, detailsPanel);
    menu.hospital = window;
    window->healTroopsMenu = &menu;
    // Published last, so code that reaches the window or the menu through the hub finds every
    // field and click already set.
    hub.uiScripts->uiHospital = window;
    hub.uiScripts->uiHealTroopsTypeMenu = &menu;
}

// Builds the modal once and leaves it hidden. The labels and icons are created without troop data,
// and the modal's script gets references to fill them for the troop being shown.
void HospitalWindows::BuildTroopStats(GameManager& hub, GameObject& modals) {
    if (!hub.uiModals) return;
    GameObject& view = Child("TroopStatsModal", modals);
    view.AddComponent<w::Panel>()->SetDepth(12);
    SpriteOn(Child("Frame", view), "frame", 900, 640, 1);
    auto* modal = view.AddComponent<UITroopStatsModal>();
    modal->troopNameLabel = &LabelAt("Name", view, -150, 280, 500, 3);
    modal->troopIcon = &SpriteOn(Child("Icon", view, -350, 170), "", 140, 140, 3);
    modal->troopTypeLabel = &LabelAt("Type", view, -150, 240, 400, 3);
    modal->troopStrongAgainstLabel = &LabelAt("Strong", view, 150, 200, 500, 3);
    modal->troopWeakAgainstLabel = &LabelAt("Weak", view, 150, 160, 500, 3);
    modal->ownedTroopsLabel = &LabelAt("Owned", view, -250, 80, 250, 3);
    modal->upkeedTroopLabel = &LabelAt("Upkeep", view, -250, 40, 250, 3);
    modal->powerTroopLabel = &LabelAt("Power", view, -250, 0, 250, 3);
    modal->loadTroopLabel = &LabelAt("Load", view, -250, -40, 250, 3);
    // Makes a row of five stars 50 apart, from x = -100 for "Star 1" to 100 for "Star 5", centred
    // on the row. Each begins with the "star_not_present" sprite. The lambda captures view by
    // reference, which is sound because it is called just within this function.
    const auto stars = [&view](const char* name, float y) -> GameObject* {
        GameObject& row = Child(name, view, 150, y);
        for (int i = 0; i < 5; ++i)
            SpriteOn(Child("Star " + std::to_string(i + 1), row, -100.0f + 50 * i, 0),
                     "star_not_present", 40, 40, 3);
        return &row;
    };
    modal->attackStars = stars("Attack Stars", 80);
    modal->defenseStars = stars("Defense Stars", 40);
    modal->healthStars = stars("Health Stars", 0);
    modal->speedStars = stars("Speed Stars", -40);

    GameObject& scroll = Child("Bonuses Scroll", view, 0, -180);
    WidgetOn<w::Widget>(scroll, 800, 200, 2);
    scroll.AddComponent<w::Panel>();
    auto* list = scroll.AddComponent<w::ScrollView>();
    list->SetMovement(w::Movement::Vertical);
    modal->bonusesScroll = list;
    GameObject& gridObject = Child("Grid", scroll, 0, 80);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    // The cell size equals the size of a bonus row below, 770 by 40, so neighbouring rows touch
    // without overlapping; change the two together.
    grid->SetCellWidth(770);
    grid->SetCellHeight(40);
    modal->bonusesGrid = grid;
    // A bonus row carries no script with references to its labels, so whatever fills it has to
    // look among the children. That makes the names "Name" and "Value" and their order part of the
    // template.
    modal->bonusRowTemplate = [](GameObject& under) {
        GameObject& row = Child("Bonus", under);
        WidgetOn<w::Widget>(row, 770, 40, 3);
        LabelAt("Name", row, -150, 0, 450, 4);
        LabelAt("Value", row, 300, 0, 150, 4);
        return &row;
    };
    // Closes the most recently shown modal instead of naming this one, so it needs no reference to
    // it.
    ButtonAt("Close", view, 420, 290, "btn_close", 56).onClick.Add([] { UIModal::HideLast(); });
    // Hidden after all parts are in place, so the modal does not appear until it is asked for.
    view.SetActive(false);
    hub.uiModals->troopStats = modal;
}

// Needs no hub and no built window, as it assigns static functions alone.
void HospitalWindows::InstallSlots() {
    HealingPushes::InstallSlots();
    CityHooks::ShowTroopStats = &UITroopStatsModal::Show;
}

}  // namespace zolt
