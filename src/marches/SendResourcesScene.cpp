/*
 * Assembles three pieces of UI in code, each in its own builder that first checks that its holder
 * exists and that the piece is not there yet, so a second `Build` on the same hub adds nothing
 * twice. A builder creates the objects and hands their labels, buttons and sliders to the fields
 * of the component that uses them. The modal and the window are entered in the hub last, when they
 * are complete. The hooks for the map are set apart from this, by `InstallSlots`.
 */
#include "marches/SendResourcesScene.h"

#include "city/UIBuildingDetails.h"
#include "city/UIMarketplaceWindow.h"
#include "core/GameManager.h"
#include "data/ResourcesTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "map/MapHooks.h"
#include "marches/MilitaryManager.h"
#include "marches/UIMembersViewMarketplace.h"
#include "marches/UIModalOutOfTeleports.h"
#include "marches/UIResourceSelector.h"
#include "marches/UISendResources.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <array>
#include <string>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using Type = UIResourceSelector::ResourceTypes;

// The recipe of one selector row. `name` only goes into the object's name ("Stone Selector"); the
// text the player reads is looked up from `type`.
struct SelectorKind {
    Type type;
    const char* name;
    const char* icon;
};
// The window's order: the later ones give way last in an overflow.
constexpr std::array<SelectorKind, 5> kSelectors{{{Type::Stone, "Stone", "stone_icon"},
                                                  {Type::Wood, "Wood", "wood_icon"},
                                                  {Type::Iron, "Iron", "iron_icon"},
                                                  {Type::Food, "Food", "food_icon"},
                                                  {Type::Silver, "Silver", "silver_icon"}}};

// Leaves the modal hidden but registered. Does nothing when there is no holder to build on, no
// `uiModals` to register it in, or one registered already.
void BuildOutOfTeleports(GameManager& hub) {
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder || !hub.uiModals || hub.uiModals->outOfTeleports) return;
    GameObject& object = holder->AddChild("Out Of Teleports Modal");
    object.AddComponent<w::Panel>()->SetDepth(12);
    WidgetOn<w::Widget>(object, 700, 420, 1);
    auto* modal = object.AddComponent<UIModalOutOfTeleports>();
    modal->headerLabel = &LabelAt("Header", object, 0, 160, 600);
    modal->statementLabel = &LabelAt("Statement", object, 0, 40, 600);
    w::Button& ok = ButtonAt("Ok Button", object, 0, -140, "btn_green", 260);
    modal->okButton = &ok;
    // Icon and cost are children of the button, so their offsets count from the button and move
    // with it: -80 puts the icon to the left of the cost at 30.
    modal->okButtonIcon = &SpriteOn(Child("Icon", ok.gameObject(), -80, 0), "", 40, 40, 6);
    modal->okCostLabel = &LabelAt("Cost", ok.gameObject(), 30, 0, 150);
    object.SetActive(false);
    hub.uiModals->outOfTeleports = modal;
}

// Builds one resource row at height `y` of `parent` and returns its selector with the icon, name,
// slider and input wired. The link back to the window is not set here: the caller has to fill
// `sendResources`.
UIResourceSelector& BuildSelector(GameObject& parent, const SelectorKind& kind, float y) {
    GameObject& row = Child(std::string(kind.name) + " Selector", parent, 0, y);
    WidgetOn<w::Widget>(row, 900, 80, 3);
    // Inactive until the window is: the selector's handling is attached before its first show.
    auto* selector = row.AddComponent<UIResourceSelector>();
    selector->resourceType = kind.type;
    selector->resourceIcon = &SpriteOn(Child("Icon", row, -400, 0), kind.icon, 60, 60, 4);
    selector->resourceName = &LabelAt("Name", row, -280, 0, 160, 4);
    // The enum's number is passed on as the resource number, so the values of `ResourceTypes` must
    // agree with the numbering that `GetLocalizedResourceName` uses.
    selector->resourceName->SetText(ResourcesTypes::GetLocalizedResourceName(static_cast<int>(kind.type)));

    GameObject& bar = Child("Slider", row, 40, 0);
    WidgetOn<w::Widget>(bar, 400, 30, 4);
    bar.AddComponent<w::BoxCollider>();
    auto* slider = bar.AddComponent<w::Slider>();
    GameObject& background = Child("Background", bar);
    w::Sprite& backgroundSprite = SpriteOn(background, "slider_bg", 400, 30, 4);
    // The bar, its background and its thumb each carry a collider of their own; the foreground,
    // drawn above the background at depth 5, has none.
    background.AddComponent<w::BoxCollider>();
    w::Sprite& foreground = SpriteOn(Child("Foreground", bar), "slider_fg", 400, 30, 5);
    foreground.SetType(w::SpriteType::Filled);
    GameObject& thumb = Child("Thumb", bar);
    w::Sprite& thumbSprite = SpriteOn(thumb, "slider_thumb", 40, 40, 6);
    thumb.AddComponent<w::BoxCollider>();
    // The widgets are attached before `Set`, so the starting value of 0 reaches a slider that
    // already has its background and foreground.
    slider->SetBackgroundWidget(&backgroundSprite);
    slider->SetForegroundWidget(&foreground);
    slider->Set(0, false);
    selector->slider = slider;
    selector->sliderBackground = &backgroundSprite;
    selector->sliderThumb = &thumbSprite;

    GameObject& field = Child("Amount", row, 350, 0);
    WidgetOn<w::Widget>(field, 160, 40, 4);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Label", field, 0, 0, 150, 5));
    input->SetValidation(w::Validation::Digits);
    selector->input = input;
    return *selector;
}

// Checks for a registered window before it asks for a panel, so no spare panel is added to the
// scene. Each early return leaves both hub slots as they were.
void BuildSendResources(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts || hub.uiScripts->uiSendResources) return;
    w::Panel* panel = MainScene::AddWindow(hub, "SendResources");
    if (!panel) {
        engine::Log::Warning("SendResourcesScene: no window holder; no resource sending");
        return;
    }
    GameObject& root = panel->gameObject();
    GameObject& holder = Child("Window Holder", root);
    WidgetOn<w::Widget>(holder, 1000, 700, 1);
    GameObject& resources = Child("Resources", holder, 0, 300);
    // The component sits on the panel's own object, while the visible parts hang under "Window
    // Holder" below it.
    auto* window = root.AddComponent<UISendResources>();
    window->panel = panel;
    ResourcesDisplay& header = window->header;
    header.stone = &LabelAt("Stone", resources, -400, 0, 160);
    header.wood = &LabelAt("Wood", resources, -200, 0, 160);
    header.iron = &LabelAt("Iron", resources, 0, 0, 160);
    header.food = &LabelAt("Food", resources, 200, 0, 160);
    header.silver = &LabelAt("Silver", resources, 400, 0, 160);

    GameObject& selectors = Child("Selectors", holder, 0, 150);
    float y = 0;
    // Rows are 80 high and 90 apart, which leaves a gap of 10. They land at 0, -90, -180, -270 and
    // -360, so the last is at -210 in the holder, clear of the labels at -280. A sixth would be at
    // -300, on top of them.
    for (const SelectorKind& kind : kSelectors) {
        UIResourceSelector& selector = BuildSelector(selectors, kind, y);
        selector.sendResources = window;
        // Appending keeps `selectors` in the order of the table, on which the handling of an
        // overflow depends.
        window->selectors.emplace_back(&selector);
        y -= 90;
    }
    window->destinationLabel = &LabelAt("Destination", holder, 0, 240, 900);
    window->taxRateLabel = &LabelAt("Tax Rate", holder, -300, -320, 300);
    window->taxValueLabel = &LabelAt("Tax Value", holder, -40, -320, 200);
    window->loadLabel = &LabelAt("Load", holder, 200, -320, 300);
    window->durationLabel = &LabelAt("Duration", holder, -300, -280, 400);
    w::Button& start = ButtonAt("Start Button", holder, 380, -280, "btn_green", 200);
    LabelAt("Label", start.gameObject(), 0, 0, 180).SetText(ScriptLocalization::March());
    window->startButton = &start;

    // Registered last, so whoever finds the window in the hub finds its labels, selectors and
    // button in place.
    hub.uiWindows->sendResources = panel;
    hub.uiScripts->uiSendResources = window;
}

// The marketplace's member list in the building details window.
void BuildMarketplaceMembers(GameManager& hub) {
    // Each step gives null when the one before it did, so a hub without the building window, its
    // marketplace content or the member list ends at the single check below.
    UIBuildingDetails* details = hub.uiScripts ? hub.uiScripts->uiBuildingDetails.get() : nullptr;
    GameObject* content = details ? details->contentType.marketplace.get() : nullptr;
    // Inactive objects are searched too: the content may be hidden while the scene is built, and
    // the window in it would be missed otherwise.
    auto* marketplace =
        content ? content->GetComponentInChildren<UIMarketplaceWindow>(engine::Inactive::Include)
                : nullptr;
    GameObject* members = marketplace ? marketplace->memberList.get() : nullptr;
    // No hub slot records this list. The view component on the list object itself is the sign that
    // it was built before.
    if (!members || members->GetComponent<UIMembersViewMarketplace>()) return;
    const sceneparts::RowList list = sceneparts::RowListAt("Members", *members, 0, 200, 100);
    auto* view = members->AddComponent<UIMembersViewMarketplace>();
    view->grid = list.grid;
    view->scrollView = list.view;
}

}  // namespace

// The three calls can stand in any order, as none reads what another one builds.
void SendResourcesScene::Build(GameManager& hub) {
    BuildOutOfTeleports(hub);
    BuildSendResources(hub);
    BuildMarketplaceMembers(hub);
}

// Touches no scene object, only stores two function addresses, so it may run before or after
// `Build`, and running it again changes nothing.
void SendResourcesScene::InstallSlots() {
    MapHooks::SendResourcesSetMarch = &UIMembersViewMarketplace::ShowSendResourcesWindow;
    MapHooks::StartTeleport = &MilitaryManager::StartTeleport;
}

}  // namespace zolt
