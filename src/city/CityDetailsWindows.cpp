// The building details window and the research trees window, as the scene editor would have laid
// them out: the details header, the construction's display-only bar, the eleven content panels
// (the university's with its four tree entries, the default one with its figure grid), and the
// trees window's four category roots with the item and branch templates.
#include "city/CityWindows.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIOpenBuildingDetailsButton.h"
#include "city/UIResearchItem.h"
#include "city/UIResearchTreeBranch.h"
#include "city/UIResearchTrees.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/MainScene.h"
#include "ui/QueueBarParts.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/TreeTileParts.h"
#include "ui/UIHooks.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <algorithm>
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

// Looked up through the hub at each call and not cached, so a handler bound before the window is
// registered still finds it later. Null when any link of the chain is absent.
UIBuildingDetails* DetailsWindow() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->uiBuildingDetails.get() : nullptr;
}

UIResearchTrees* TreesWindow() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->uiResearchTrees.get() : nullptr;
}

// Click handler of the upgrade button. It reads the selected level at the moment of the click, so
// it follows whichever building the details window shows then.
void OpenUpgradeRequirements() {
    const UIHolders* hub = UIHooks::Hub();
    UIBuildingRequirements* requirements =
        hub && hub->uiScripts ? hub->uiScripts->uiBuildingRequirements.get() : nullptr;
    UIBuildingDetails* details = DetailsWindow();
    // `hub` needs no test of its own here: `requirements` can only be set when `hub` was.
    if (!requirements || !details || !hub->uiWindows) return;
    // The level passed on is at least 1: a selected level of 0 becomes 1, while 7 stays 7. The
    // requirements are filled in before the window is shown.
    requirements->ShowConstructionRequirements(std::max(details->selectedBuildingLevel, 1));
    UIWindow::Show(hub->uiWindows->buildingRequirements.get(), true);
}

// Builds the header's widgets under `root` and stores them in the window's header group. The
// speed-up button's target window is left to BuildDetails, which has the hub's windows at hand.
void BuildHeader(UIBuildingDetails& window, GameObject& root) {
    GameObject& head = Child("Header", root, 0, 200);
    auto& h = window.header;
    h.buildingIcon = &SpriteOn(Child("Icon", head, -420, 0), "", 180, 160, 3);
    h.buildingLevel = &LabelAt("Level", head, -420, -95, 200);
    h.upgradeButton = &ButtonAt("Upgrade", head, 380, 40, "btn_green");
    h.upgradeButtonLabel = &LabelAt("Label", h.upgradeButton->gameObject(), 0, 0, 150);
    h.upgradeButton->onClick.Add(&OpenUpgradeRequirements);
    h.demolishButton = &ButtonAt("Demolish", head, 380, -30, "btn_red");
    LabelAt("Label", h.demolishButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Demolish());
    // The click handlers live on the buttons and could outlast the window component, so they
    // capture this Ref and test it before each call.
    engine::Ref<UIBuildingDetails> held(&window);
    h.demolishButton->onClick.Add([held] {
        if (held) held->DemolishButton();
    });
    h.freeSpeedUpButton = &ButtonAt("Free Speed Up", head, 180, -30, "free_speedup_button");
    LabelAt("Label", h.freeSpeedUpButton->gameObject(), 0, 0, 150)
        .SetText(ScriptLocalization::Free());
    h.freeSpeedUpButton->onClick.Add([held] {
        if (held) held->UseFreeSpeedUp();
    });
    h.requestHelpButton = &ButtonAt("Help", head, 180, -30, "help_button");
    h.useSpeedUpButton = &ButtonAt("Speed Up", head, 180, -30, "speedup_button");
    auto* opener = h.useSpeedUpButton->gameObject().AddComponent<UIWindowButton>();
    opener->action = UIWindowButton::Action::Show;
    // These three buttons share one spot (180, -30) and would cover each other, so they all start
    // hidden; whoever shows one must keep the other two off.
    for (w::Button* button : {h.freeSpeedUpButton.get(), h.requestHelpButton.get(),
                              h.useSpeedUpButton.get()})
        button->gameObject().SetActive(false);

    GameObject& holder = Child("Timer", head, 0, -95);
    window.timeDisplayHolder = &holder;
    // When no bar or no timer view comes back, `timerDisplay` stays unset although
    // `timeDisplayHolder` is set, so users of the display must test it separately.
    if (GameObject* bar = sceneparts::MakeQueueBar(holder))
        if (auto* view = bar->GetComponent<UIQueueTimer>()) {
            view->isDisplayOnly = true;
            window.timerDisplay = view;
        }
    // Hidden only after the bar has been built inside it; the bar is then shown or hidden together
    // with its holder.
    holder.SetActive(false);
}

// The university's entries into the four research trees. Each entry is named by its category's
// word, which the research guides look for; the supply entry reads "Supplies".
void BuildUniversityPanel(GameObject& panel) {
    using Category = ResearchTypes::Category;
    struct Entry {
        const char* name;
        const char* term;
        Category category;
    };
    const Entry entries[] = {{"Economy", "Economy", Category::Economy},
                             {"Military", "Military", Category::Military},
                             {"Combat", "Combat", Category::Combat},
                             {"Supply", "Supplies", Category::Supply}};
    // The four buttons stand 240 apart and centred on the panel: x runs -360, -120, 120, 360. A
    // fifth entry would need a new start value to stay centred.
    float x = -360;
    for (const auto& [name, term, category] : entries) {
        w::Button& button = ButtonAt(name, panel, x, 0, "btn_blue");
        x += 240;
        button.gameObject().AddComponent<UIResearchCategory>()->category = category;
        LabelAt("Label", button.gameObject(), 0, 0, 150)
            .SetText(ScriptLocalization::Translate(term));
        // The category is copied into the handler because `entries` is gone by the time of a
        // click. The trees window is looked up on the click as well, so it may be built after this
        // panel.
        button.onClick.Add([category = category] {
            if (UIResearchTrees* trees = TreesWindow()) trees->SetResearchCategory(category);
        });
    }
}

// Builds the content panels under one holder, then fills in the university and default panels; the
// other panels stay empty here.
void BuildContent(UIBuildingDetails& window, GameObject& root) {
    GameObject& holder = Child("Details", root, 0, -120);
    window.detailsHolder = &holder;
    auto& c = window.contentType;
    // Each panel starts inactive, so nothing shows until one is switched on. Anything added to a
    // panel later is hidden along with it.
    const auto panel = [&holder](const char* name) -> GameObject& {
        GameObject& o = Child(name, holder);
        WidgetOn<w::Widget>(o, 1100, 400, 1);
        o.SetActive(false);
        return o;
    };
    GameObject& fallback = panel("Default");
    c._default = &fallback;
    c.barracks = &panel("Barracks");
    c.university = &panel("University");
    c.hospital = &panel("Hospital");
    c.vault = &panel("Vault");
    c.castle = &panel("Castle");
    c.watchtower = &panel("Watchtower");
    c.marketplace = &panel("Marketplace");
    c.goldMine = &panel("Gold Mine");
    c.embassy = &panel("Embassy");
    c.hallOfWar = &panel("Hall Of War");
    BuildUniversityPanel(*c.university);

    GameObject& anchor = Child("Anchor", fallback);
    WidgetOn<w::Widget>(anchor, 1000, 10, 0);
    window.anchorObject = &anchor;
    GameObject& grid = Child("Grid", fallback, 0, 150);
    // The cell size of 1000 by 50 matches the row widget made by MakeFigureRow; change both
    // together, or rows will overlap or leave gaps.
    auto* rows = grid.AddComponent<w::Grid>();
    rows->SetArrangement(w::Arrangement::Vertical);
    rows->SetCellWidth(1000);
    rows->SetCellHeight(50);
    window.entry.grid = rows;
    // The row template is a function, not a hidden object to clone: it is called with a parent and
    // makes a new row there.
    window.entry.row = &CityWindows::MakeFigureRow;
    // A child of the window root, not of the default panel, so switching panels off does not hide
    // it; it has to be switched separately.
    GameObject& more = Child("More Info", root, 480, -300);
    SpriteOn(more, "info_button", 60, 60, 5);
    more.AddComponent<w::BoxCollider>();
    more.AddComponent<w::Button>();
    more.SetActive(false);
    window.defaultMoreInfoButton = &more;
}

}  // namespace

// Makes one row of the default panel's grid. The two labels can be told apart by their object
// names, "Name" and "Value", so renaming them affects code that looks them up by name.
GameObject* CityWindows::MakeFigureRow(GameObject& parent) {
    GameObject& row = Child("Figure", parent);
    WidgetOn<w::Widget>(row, 1000, 50, 2);
    LabelAt("Name", row, -250, 0, 450);
    LabelAt("Value", row, 300, 0, 300);
    return &row;
}

GameObject* CityWindows::MakeResearchItem(GameObject& parent) {
    const sceneparts::TreeTileParts parts = sceneparts::TreeTile("Item", parent, 180, 110);
    auto* view = parts.tile->AddComponent<UIResearchItem>();
    view->icon = parts.icon;
    view->lockSprite = parts.lock;
    view->researchNameLabel = parts.name;
    view->levelProgressBar = parts.bar;
    view->levelLabel = parts.level;
    // Called once the tile's parts are assigned. The indicator is hidden after this call and not
    // before, so a new item starts without it whatever the call does.
    view->SetIndicator();
    if (view->availableIndicator) view->availableIndicator->SetActive(false);
    return parts.tile;
}

GameObject* CityWindows::MakeResearchBranch(GameObject& parent) {
    return sceneparts::TreeBranch<UIResearchTreeBranch>(parent);
}

// Builds the details window on its panel and registers it with the hub. An existing panel is
// reused but its content is added anew, so call this once for each hub.
void CityWindows::BuildDetails(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    if (!windows->buildingDetails)
        windows->buildingDetails = MainScene::AddWindow(hub, "BuildingDetails");
    w::Panel* panel = windows->buildingDetails.get();
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIBuildingDetails>();
    window->windowTitle = &LabelAt("Title", root, 0, 320, 700);
    GameObject& tip = Child("Tip Frame", root, 0, 60);
    tip.AddComponent<UIBuildingTipHolder>();
    window->windowTip = &LabelAt("Tip", tip, 0, 0, 900);
    BuildHeader(*window, root);
    // Finds the opener that BuildHeader put on the button. The speed-up window is read here once,
    // so it must already be in `windows` for the button to have a target.
    if (window->header.useSpeedUpButton)
        if (auto* opener = window->header.useSpeedUpButton->gameObject().GetComponent<UIWindowButton>())
            opener->window = windows->speedUpItems.get();
    BuildContent(*window, root);
    // Registered last, when the window is complete; until then DetailsWindow gives null and the
    // upgrade button does nothing.
    if (hub.uiScripts) hub.uiScripts->uiBuildingDetails = window;
}

// Follows the same steps as BuildDetails, with the same rule of one call for each hub. Only the
// empty category roots are made here; items and branches come later from the two templates.
void CityWindows::BuildResearchTrees(GameManager& hub) {
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    if (!windows->researchTrees)
        windows->researchTrees = MainScene::AddWindow(hub, "ResearchTrees");
    w::Panel* panel = windows->researchTrees.get();
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* window = root.AddComponent<UIResearchTrees>();
    window->windowTitleLabel = &LabelAt("Title", root, 0, 320, 700);
    GameObject& tip = Child("Tip Frame", root, 0, 285);
    window->windowTip = &LabelAt("Tip", tip, 0, 0, 900);
    window->windowTip->SetText(ScriptLocalization::Translate("ResearchTreesTip"));
    GameObject& content = Child("Content", root, 0, -40);
    window->content = &content;
    using Category = ResearchTypes::Category;
    // Makes a hidden root carrying its category as a component, the same marker the university's
    // buttons carry, so the two sides match by category value and not by name.
    const auto tree = [&content](const char* name, Category category) {
        GameObject& o = Child(name, content);
        o.AddComponent<UIResearchCategory>()->category = category;
        o.SetActive(false);
        return &o;
    };
    window->researchCategories.Economy = tree("Economy", Category::Economy);
    window->researchCategories.Military = tree("Military", Category::Military);
    window->researchCategories.Combat = tree("Combat", Category::Combat);
    // The names differ on purpose: the member is `Supplies`, while the object and the category are
    // "Supply".
    window->researchCategories.Supplies = tree("Supply", Category::Supply);
    window->itemTemplate = &CityWindows::MakeResearchItem;
    window->branchTemplate = &CityWindows::MakeResearchBranch;
    if (hub.uiScripts) hub.uiScripts->uiResearchTrees = window;
}

}  // namespace zolt
