/*
 * Builds the object trees of the item windows and the boosts button in code, and hands the
 * finished widgets to the script components that run them. Build installs the slots, finds or
 * creates each panel, fills it through the matching builder and records the script in the hub's
 * uiScripts when there is one. Row templates are passed as functions, so a list makes a row by
 * calling one. Tabs on both levels go through TabToggle, which ties a toggle to the object it
 * shows. Slots and tap handlers look their window up at each call and do nothing while it is
 * absent, so they may be installed before the windows exist.
 */
#include "items/ItemsWindowScene.h"

#include "city/CityHooks.h"
#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHooks.h"
#include "items/ItemsScene.h"
#include "items/UIBoostMenu.h"
#include "items/UIBoostsButton.h"
#include "items/UIBuffsWindow.h"
#include "items/UIItems.h"
#include "items/UIShowItems.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <array>
#include <string>

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

// Radio groups: the items window's sides, each side's tabs, the boosts window's two tabs.
constexpr int kItemsSidesGroup = 160;
// The two sides need different group numbers: with a shared one, choosing a tab in the store would
// switch off the chosen tab of My Items.
constexpr int kStoreTabsGroup = 161;
constexpr int kMyItemsTabsGroup = 162;
constexpr int kBoostsTabsGroup = 163;

constexpr int kBoostRowHeight = 140;
constexpr int kHeaderHeight = 60;
constexpr int kBuffRowHeight = 50;

// The order is fixed. BuildSide uses the same index for this table, for its arrays of tab and
// button fields, and for the SubTabButton value. Index 2, for example, is "3. Speed Ups",
// speedUpItems and speedUpItemsButton.
constexpr const char* kTabNames[] = {"1. Special", "2. Resources", "3. Speed Ups", "4. War",
                                     "5. Treasures"};

template <typename T>
T* Add(GameObject& parent, const char* name) {
    return ItemRowTemplates::Add<T>(parent, name);
}

GameObject& RowObject(GameObject& parent, const char* name, int height) {
    return ItemRowTemplates::RowObject(parent, name, height);
}

// A tab toggle of `group` that shows `shown` while on; starts as `on`.
Toggle* TabToggle(GameObject& parent, const std::string& name, int group, GameObject& shown,
                  bool on) {
    GameObject& tab = parent.AddChild(name);
    tab.AddComponent<Sprite>()->SetSpriteName("tab");
    tab.AddComponent<BoxCollider>();
    auto* toggle = tab.AddComponent<Toggle>();
    toggle->SetGroup(group);
    // The starting state is set before the handler below is attached, so the handler does not run
    // for it. That is why the shown object is switched by hand at the end.
    toggle->Set(on, false);
    // The handler outlives this call, so it holds references instead of the local pointers and
    // tests both before it touches the target.
    const engine::Ref<Toggle> held(toggle);
    const engine::Ref<GameObject> target(&shown);
    toggle->onChange.Add([held, target] {
        if (held && target) target->SetActive(held->value());
    });
    // Brings the object in line with the toggle's starting state; from here on the handler keeps
    // the two equal.
    shown.SetActive(on);
    return toggle;
}

// One side of the items window: the tab buttons and the five tab lists.
template <typename Side>
Side& BuildSide(GameObject& window, UIItems& items, const char* contentName, int group) {
    // Side has to be a component type with the ten fields listed below, five lists and five
    // buttons; StoreItems and MyItems are the two used.
    GameObject& content = window.AddChild(contentName);
    auto* side = content.AddComponent<Side>();
    GameObject& buttons = content.AddChild("Tab Buttons");
    // Addresses of the side's own fields, so the loop can fill them by index. The order must
    // follow kTabNames, or a button would open another category's list.
    std::array<engine::Ref<GameObject>*, 5> tabs{&side->specialItems, &side->resourceItems,
                                                 &side->speedUpItems, &side->warItems,
                                                 &side->treasureItems};
    std::array<engine::Ref<Toggle>*, 5> toggles{
        &side->specialItemsButton, &side->resourceItemsButton, &side->speedUpItemsButton,
        &side->warItemsButton, &side->treasureItemsButton};
    // The side is told from its content name. The string_view makes this a comparison of text, not
    // of pointers; a name other than kMyItemsParent counts as the store.
    const auto parentTab = std::string_view(contentName) == UIItemsTabContent::kMyItemsParent
                               ? UIItemsSubTabButton::ParentTab::MyItems
                               : UIItemsSubTabButton::ParentTab::Store;
    for (int i = 0; i < 5; ++i) {
        // The tab objects sit directly under the side's content: their parent names the side.
        GameObject& tab = content.AddChild(kTabNames[i]);
        // Hidden while its parts are added. TabToggle, later in this pass, sets the final state:
        // shown for index 0, hidden for the other four.
        tab.SetActive(false);
        const auto [view, grid] = ItemsScene::BuildRowList(tab);
        auto* centre = grid->gameObject().AddComponent<CenterOnChild>();
        // The centring component starts disabled; the list gets a pointer to it below and so can
        // reach it later.
        centre->SetEnabled(false);
        GameObject& notice = tab.AddChild("No Items");
        Add<Label>(notice, "Label");
        notice.SetActive(false);
        auto* list = tab.AddComponent<UIItemsTabContent>();
        list->grid = grid;
        list->scrollView = view;
        // Copied from the window script, so BuildItems must set its row templates before it builds
        // a side.
        list->myItemPrefab = items.itemPrefab;
        list->storeItemPrefab = items.itemStorePrefab;
        list->noItemsContainer = &notice;
        list->centerOnChild = centre;
        *tabs[static_cast<std::size_t>(i)] = &tab;
        // The toggle sits under "Tab Buttons" and not under the tab it controls, so it stays
        // visible while its list is hidden.
        Toggle* toggle = TabToggle(buttons, std::string("Tab ") + kTabNames[i], group, tab, i == 0);
        auto* mark = toggle->gameObject().AddComponent<UIItemsSubTabButton>();
        mark->parentTab = parentTab;
        // Relies on SubTabButton numbering its values in tab order from zero: the fourth pass, i
        // == 3, marks the "4. War" button.
        mark->subTabButton = static_cast<UIItemsSubTabButton::SubTabButton>(i);
        *toggles[static_cast<std::size_t>(i)] = toggle;
    }
    return *side;
}

// --- row templates of the boosts window

GameObject* BoostRow(GameObject& parent) {
    // Makes a fresh row at each call and returns it with its widgets already linked to the row
    // script; the boosts menu gets this function as its rowPrefab.
    GameObject& object = RowObject(parent, "Boost", kBoostRowHeight);
    auto* row = object.AddComponent<UIBoostMenuItem>();
    row->boostTitle = Add<Label>(object, "Title");
    row->boostInfo = Add<Label>(object, "Info");
    row->boostIcon = Add<Sprite>(object, "Icon");
    row->boostIconDisabled = Add<Sprite>(object, "Icon Disabled");
    row->boostTimeLeftLabel = Add<Label>(object, "Time Left");
    // The time-left background and the bonus hang under this object, so one switch on it hides
    // both. The time-left label is a child of the row itself and is not affected.
    GameObject& actives = object.AddChild("Actives");
    row->activesContainer = &actives;
    row->timeLeftBackgorund = Add<Sprite>(actives, "Time Left Background");
    GameObject& bonus = actives.AddChild("Bonus");
    row->boostBonusHolder = &bonus;
    row->boostBonus = Add<Label>(bonus, "Label");
    row->getItemsButton = ItemRowTemplates::ButtonOn(object, "Get Items");
    // The same object as the button itself, so switching these graphics off also takes the button
    // away.
    row->useButtonGraphics = &row->getItemsButton->gameObject();
    Add<Label>(row->getItemsButton->gameObject(), "Label")->SetText(ScriptLocalization::GetItem());
    return &object;
}

// Has the same name and height as BuffHeader but carries UIBoostCategory, so the two header
// templates cannot stand in for each other.
GameObject* BoostHeader(GameObject& parent) {
    GameObject& object = RowObject(parent, "Category", kHeaderHeight);
    object.AddComponent<UIBoostCategory>()->categoryLabel = Add<Label>(object, "Label");
    return &object;
}

GameObject* BuffHeader(GameObject& parent) {
    GameObject& object = RowObject(parent, "Category", kHeaderHeight);
    object.AddComponent<UIBuffCategory>()->categoryLabel = Add<Label>(object, "Label");
    return &object;
}

// The plainest row: a name and a value, with no button or icon.
GameObject* BuffRow(GameObject& parent) {
    GameObject& object = RowObject(parent, "Bonus", kBuffRowHeight);
    auto* row = object.AddComponent<UIBuffBonus>();
    row->bonusNameLabel = Add<Label>(object, "Name");
    row->bonusValueLabel = Add<Label>(object, "Value");
    return &object;
}

// Shows one of the scene's window panels; nothing while the scene has none.
void ShowWindow(engine::Ref<Panel> UIWindows::*window) {
    // The member pointer names a field of UIWindows, and the panel is read from it only now. A
    // handler wired during the build therefore also reaches a panel that is registered afterwards.
    const UIHolders* hub = UIHooks::Hub();
    if (Panel* panel = hub && hub->uiWindows ? (hub->uiWindows->*window).get() : nullptr)
        UIWindow::Show(panel, true);
}

// Gives null while the hub, its uiScripts or the registered window is missing; callers test the
// result.
UIShowItems* ShowItemsWindow() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->uiShowItems.get() : nullptr;
}

}  // namespace

UIItems& ItemsWindowScene::BuildItems(GameObject& window) {
    auto* items = window.AddComponent<UIItems>();
    UIItems::instance = items;
    // The templates come before the sides, because BuildSide copies two of them into every tab
    // list.
    items->itemPrefab = &ItemRowTemplates::MyItemRow;
    items->itemStorePrefab = &ItemRowTemplates::StoreItemRow;
    items->resourcePackRowPrefab = &ItemRowTemplates::ResourcePackRow;
    items->anchorObject = &window;
    items->goldButton =
        ItemRowTemplates::CaptionedButton(window, "Gold Button", ScriptLocalization::Gold());
    // The gold button leads to the gold store.
    items->goldButton->onClick.Add([] { ShowWindow(&UIWindows::store); });
    GameObject& sides = window.AddChild("Sides");
    auto& store = BuildSide<StoreItems>(window, *items, "Store - Tab Content", kStoreTabsGroup);
    // BuildSide compares against this same constant, so this side is marked MyItems. It travels as
    // a plain C string, so the constant must view a null-terminated literal as a whole.
    auto& mine = BuildSide<MyItems>(window, *items, UIItemsTabContent::kMyItemsParent.data(),
                                    kMyItemsTabsGroup);
    items->GiveTemplates();
    items->storeItems = &store;
    items->myItems = &mine;
    items->storeToggle =
        TabToggle(sides, "Store Toggle", kItemsSidesGroup, store.gameObject(), true);
    // Starting off hides the whole My Items content, yet its first tab stays switched on inside
    // it. The first list is thus there as soon as the side is shown.
    items->myItemsToggle =
        TabToggle(sides, "My Items Toggle", kItemsSidesGroup, mine.gameObject(), false);
    return *items;
}

UIShowItems& ItemsWindowScene::BuildShowItems(GameObject& window) {
    const auto [view, grid] = ItemsScene::BuildRowList(window);
    auto* show = window.AddComponent<UIShowItems>();
    show->grid = grid;
    show->scrollView = view;
    // MyItemRow serves items that are used, BuyAndUseRow those that are bought and used; the large
    // variant shares the latter function.
    show->itemPrefabUse = &ItemRowTemplates::MyItemRow;
    show->itemPrefabGetAndUse = &ItemRowTemplates::BuyAndUseRow;
    show->itemPrefabGetLarge = &ItemRowTemplates::BuyAndUseRow;
    // Copies of the fields just set, so these two lines must stay below them.
    show->myItemPrefab = show->itemPrefabUse;
    show->storeItemPrefab = show->itemPrefabGetAndUse;
    show->windowTitle = Add<Label>(window, "Title");
    show->totalItems = Add<Label>(window, "Total Items");
    GameObject& large = window.AddChild("Large Description");
    show->largeDescriptionParent = &large;
    Add<Label>(large, "Label")->SetText(ScriptLocalization::Translate("ShowItemsDescription"));
    show->smallDescriptionLabel = Add<Label>(window, "Small Description");
    GameObject& bar = window.AddChild("Progress Bar");
    show->progressBarParent = &bar;
    show->leftLabel = Add<Label>(bar, "Left");
    show->rightLabel = Add<Label>(bar, "Right");
    show->progressBar = bar.AddComponent<ProgressBar>();
    // The bar starts hidden together with its two side labels, which are its children.
    bar.SetActive(false);
    return *show;
}

UIBoostMenu& ItemsWindowScene::BuildBoostMenu(GameObject& tab) {
    const auto [view, table] = ItemsScene::BuildTableList(tab);
    auto* menu = tab.AddComponent<UIBoostMenu>();
    // Boost rows 140 high and category headers 60 high are mixed in the one table.
    menu->rowPrefab = &BoostRow;
    menu->categoryPrefab = &BoostHeader;
    menu->table = table;
    menu->scrollView = view;
    return *menu;
}

UIBuffsWindow& ItemsWindowScene::BuildBuffsWindow(GameObject& tab) {
    const auto [view, table] = ItemsScene::BuildTableList(tab);
    auto* buffs = tab.AddComponent<UIBuffsWindow>();
    // The same arrangement as the boosts menu, with headers 60 high and bonus rows 50 high.
    buffs->categoryPrefab = &BuffHeader;
    buffs->bonusPrefab = &BuffRow;
    buffs->table = table;
    buffs->scrollView = view;
    return *buffs;
}

std::shared_ptr<const engine::AnimatorController> ItemsWindowScene::SwitchController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "BoostsButton";
    // States refer to each other by name: this default, the transition's target and the next field
    // must match the state names exactly, so a rename has to change them all.
    controller->defaultState = "Idle";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.transitions.push_back({std::string(UIBoostsButton::kShowNextTrigger), "Switch"});
    engine::AnimatorState swap;
    swap.name = "Switch";
    // The length and the event time below belong together. With 0.5 and 0.25 the icons swap
    // halfway through; a new length needs a new event time to keep that.
    swap.length = 0.5f;
    // Without looping the state comes to an end, and next then leads back to "Idle", where the
    // trigger can start another switch.
    swap.loop = false;
    swap.next = "Idle";
    swap.events.push_back({std::string(UIBoostsButton::kSwitchEvent), 0.25f});
    controller->states = {std::move(idle), std::move(swap)};
    return controller;
}

UIBoostsButton& ItemsWindowScene::BuildBoostsButton(GameObject& parent) {
    Button* tap = ItemRowTemplates::ButtonOn(parent, "Boosts Button");
    // The animator and the button script go on the tappable object itself, with the two containers
    // as its children.
    GameObject& object = tap->gameObject();
    object.transform().SetLocalPosition({-580, -110, 0});  // at the edge, off the map's middle
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(SwitchController());
    GameObject& active = object.AddChild("Active Boosts");
    GameObject& none = object.AddChild("No Boosts");
    auto* button = object.AddComponent<UIBoostsButton>();
    button->thisAnimator = animator;
    button->activeBoostsContainer = &active;
    button->noBoostsContainer = &none;
    button->currentSprite = Add<Sprite>(active, "Current");
    button->nextSprite = Add<Sprite>(active, "Next");
    button->timerLabel = Add<Label>(active, "Timer");
    // Hides both sprites and the timer at once, so the button starts out in its no-boosts look.
    active.SetActive(false);
    tap->onClick.Add([] { ShowWindow(&UIWindows::boostsWindow); });
    return *button;
}

void ItemsWindowScene::InstallSlots() {
    ItemsHooks::ReloadItemsTab = [] {
        if (UIItems* window = UIItems::instance.get()) window->ReloadCurrentTab();
    };
    // Answers false while there is no items window.
    ItemsHooks::IsItemsStoreSideShown = [] {
        const UIItems* window = UIItems::instance.get();
        return window && window->StoreSideShown();
    };
    ItemsHooks::RefreshShowItems = [] {
        if (UIShowItems* window = ShowItemsWindow()) window->RefreshView();
    };
    // Only raises a flag on the window; unlike RefreshShowItems it redraws nothing by itself.
    ItemsHooks::UpdateShowItemsBoostersLists = [] {
        if (UIShowItems* window = ShowItemsWindow()) window->shouldUpdateBoostersLists = true;
    };
    // The count is raised to at least zero before it becomes unsigned: -1 turns into 0, where a
    // bare cast would give 4294967295.
    CityHooks::ShowSpecialItems = [](std::int32_t itemsNeeded, const std::shared_ptr<Item>& item) {
        if (UIShowItems* window = ShowItemsWindow())
            window->ShowSpecialItems(static_cast<std::uint32_t>(std::max(itemsNeeded, 0)), item);
    };
}

void ItemsWindowScene::Build(GameManager& hub) {
    // Comes before the early return, so the slots are set even when the hub has no window holder.
    InstallSlots();
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    // A panel that is already registered is kept and filled. The contents are added without
    // looking for earlier ones, so run this once per scene.
    if (!windows->items) windows->items = MainScene::AddWindow(hub, "Items");
    if (!windows->showItems) windows->showItems = MainScene::AddWindow(hub, "ShowItems");
    if (!windows->boostsWindow) windows->boostsWindow = MainScene::AddWindow(hub, "BoostsWindow");
    // Tested again because the panel may still be absent after the attempt to add it.
    if (windows->items) {
        UIItems& items = BuildItems(windows->items->gameObject());
        if (hub.uiScripts) hub.uiScripts->uiItems = &items;
    }
    if (windows->showItems) {
        UIShowItems& show = BuildShowItems(windows->showItems->gameObject());
        // ShowItemsWindow finds the window through uiScripts, so without this entry the slots that
        // use it do nothing. The items window's slots go through UIItems::instance instead.
        if (hub.uiScripts) hub.uiScripts->uiShowItems = &show;
    }
    if (Panel* boosts = windows->boostsWindow.get()) {
        GameObject& window = boosts->gameObject();
        GameObject& tabs = window.AddChild("Tabs");
        GameObject& menu = window.AddChild("Boosts");
        GameObject& buffs = window.AddChild("Buffs");
        BuildBoostMenu(menu);
        BuildBuffsWindow(buffs);
        // Both tabs share a group, and the window opens on the boosts, with the buffs hidden.
        TabToggle(tabs, "Boosts Tab", kBoostsTabsGroup, menu, true);
        TabToggle(tabs, "Buffs Tab", kBoostsTabsGroup, buffs, false);
    }
    GameObject* mainUi = hub.uiComponents ? hub.uiComponents->mainUi.get() : nullptr;
    // Without uiScripts the button is not built at all, whereas the windows above are built and
    // merely left unregistered.
    if (mainUi && hub.uiScripts) hub.uiScripts->boostsButton = &BuildBoostsButton(*mainUi);
}

}  // namespace zolt
