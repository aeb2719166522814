/*
 * Builds the resource items window and two amount choosers, and sets the slots through which the
 * city, the map and the item code reach them. Both choosers share BuildChooser for slider and row
 * list; the tabs and resource labels come from helpers shared by the window and the first chooser.
 * One index from 0 to 4 stands for the resource in the tabs, labels and lists alike. Build sets
 * the slots first, then makes missing panels, fills them and registers the choosers in uiScripts;
 * the slots look their target up at each call.
 */
#include "items/ResourceItemsScene.h"

#include "city/CityHooks.h"
#include "core/CityViewHooks.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHooks.h"
#include "items/ItemsScene.h"
#include "items/UIMoreItemsSlider.h"
#include "items/UIResourcesItems.h"
#include "items/UIResourcesItemsAmount.h"
#include "items/UIResourcesItemsAmountSpecific.h"
#include "map/MapHooks.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <array>
#include <string>

namespace zolt {

namespace {

using engine::GameObject;
using namespace engine::widgets;

// Radio groups of the two windows' tabs.
constexpr int kResourceItemsTabsGroup = 117;
// Kept apart from the other window's number, so that choosing a tab in one window leaves the
// other's choice alone.
constexpr int kResourceAmountTabsGroup = 118;

// The position is the resource number stored on each tab, and kListNames further down must keep
// the same order: index 2 is "Silver" here and "3. Silver" there.
constexpr const char* kTabNames[] = {"Food", "Iron", "Silver", "Stone", "Wood"};

template <typename T>
T* Add(GameObject& parent, const char* name) {
    return ItemRowTemplates::Add<T>(parent, name);
}

// Five tabs (by tab index, Food first), each a toggle of `group` naming its resource; the first
// starts on.
std::array<engine::Ref<Toggle>, 5> BuildTabs(GameObject& window, int group) {
    std::array<engine::Ref<Toggle>, 5> tabs;
    GameObject& holder = window.AddChild("Tabs");
    for (int i = 0; i < 5; ++i) {
        GameObject& tab = holder.AddChild(std::string("Tab ") + kTabNames[i]);
        tab.AddComponent<Sprite>()->SetSpriteName("tab");
        tab.AddComponent<BoxCollider>();
        auto* toggle = tab.AddComponent<Toggle>();
        toggle->SetGroup(group);
        // Only the toggle's state is set here. No handler is attached, so the caller has to
        // connect the tabs to whatever they show.
        toggle->Set(i == 0, false);
        // Lets code that holds only the tab object read which resource it stands for; "Stone", for
        // example, carries 3.
        tab.AddComponent<ResourceTypeObject>()->ResourceType = i;
        tabs[static_cast<std::size_t>(i)] = toggle;
    }
    return tabs;
}

// Returns the labels in tab order, so one index serves for a tab and its label.
std::array<engine::Ref<Label>, 5> BuildResourceLabels(GameObject& window) {
    std::array<engine::Ref<Label>, 5> labels;
    GameObject& holder = window.AddChild("Resources");
    for (int i = 0; i < 5; ++i) labels[static_cast<std::size_t>(i)] = Add<Label>(holder, kTabNames[i]);
    return labels;
}

// The amount layout of a chooser's slider: its icon, title, description and the opener's amount.
UIMoreItemsSlider& BuildAmountSlider(GameObject& window) {
    UIMoreItemsSlider& more = ItemsScene::BuildSlider(window);
    // The amount widgets go on the slider's own object, so they move and hide with it.
    GameObject& slider = more.gameObject();
    more.iconQ = Add<Sprite>(slider, "Amount Icon");
    more.itemNameQ = Add<Label>(slider, "Amount Title");
    more.descriptionLabelQ = Add<Label>(slider, "Amount Description");
    // Title and value share this parent, so the preset can be shown or hidden as one.
    GameObject& preset = slider.AddChild("Preset");
    more.previewPresetParent = &preset;
    more.presetLabelTitle = Add<Label>(preset, "Title");
    more.presetLabelTitle->SetText(ScriptLocalization::Translate("ItemsResourcesPresetTitle"));
    more.presetLabelValue = Add<Label>(preset, "Value");
    return more;
}

// Works for a Chooser type that has the four fields set below. Tabs and labels are left to the
// caller, since only one of the two choosers has them.
template <typename Chooser>
Chooser& BuildChooser(GameObject& window) {
    UIMoreItemsSlider& slider = BuildAmountSlider(window);
    const auto [view, grid] = ItemsScene::BuildRowList(window);
    auto* chooser = window.AddComponent<Chooser>();
    chooser->moreItemsSlider = &slider;
    chooser->scrollView = view;
    chooser->grid = grid;
    chooser->myItemPrefab = &ItemRowTemplates::MyItemRow;
    return *chooser;
}

}  // namespace

UIResourcesItems& ResourceItemsScene::BuildResourcesItems(GameObject& window) {
    auto* items = window.AddComponent<UIResourcesItems>();
    UIResourcesItems::instance = items;
    items->myItemPrefab = &ItemRowTemplates::MyItemRow;
    items->storeItemPrefab = &ItemRowTemplates::BuyAndUseRow;
    // Must precede the loop below, which takes each tab's toggle from this array.
    items->tabItems = BuildTabs(window, kResourceItemsTabsGroup);
    items->displayResources = BuildResourceLabels(window);
    GameObject& lists = window.AddChild("Lists");
    static constexpr const char* kListNames[] = {"1. Food", "2. Iron", "3. Silver", "4. Stone",
                                                 "5. Wood"};
    for (int i = 0; i < 5; ++i) {
        GameObject& tab = lists.AddChild(kListNames[i]);
        const auto [view, grid] = ItemsScene::BuildRowList(tab);
        auto* list = tab.AddComponent<UIResourceItemsTabContent>();
        list->grid = grid;
        list->scrollView = view;
        // Taken from the window script, so its two templates have to be set before this loop.
        list->myItemPrefab = items->myItemPrefab;
        list->storeItemPrefab = items->storeItemPrefab;
        items->items[static_cast<std::size_t>(i)] = list;
        // Matches the state BuildTabs gave the toggle. The handler acts only on a change, so a
        // mismatch here would last until the player switched tabs.
        tab.SetActive(i == 0);
        // A tab shows its own list only.
        Toggle* toggle = items->tabItems[static_cast<std::size_t>(i)].get();
        const engine::Ref<Toggle> held(toggle);
        const engine::Ref<GameObject> shown(&tab);
        toggle->onChange.Set([held, shown] {
            if (held && shown) shown->SetActive(held->value());
        });
    }
    return *items;
}

UIResourcesItemsAmount& ResourceItemsScene::BuildAmount(GameObject& window) {
    auto& chooser = BuildChooser<UIResourcesItemsAmount>(window);
    // SetResourcesItemsAmount finds the chooser through this instance and drops the values while
    // it is empty.
    UIResourcesItemsAmount::instance = &chooser;
    chooser.tabItems = BuildTabs(window, kResourceAmountTabsGroup);
    chooser.displayResources = BuildResourceLabels(window);
    return chooser;
}

UIResourcesItemsAmountSpecific& ResourceItemsScene::BuildAmountSpecific(GameObject& window) {
    // This chooser has no tabs or resource labels. Its slot reaches it through uiScripts, which
    // Build fills in, so calling this builder alone does not connect it.
    auto& chooser = BuildChooser<UIResourcesItemsAmountSpecific>(window);
    GameObject& notice = window.AddChild("No Items");
    chooser.noItems = &notice;
    chooser.noItemsLabel = Add<Label>(notice, "Label");
    notice.SetActive(false);
    return chooser;
}

void ResourceItemsScene::InstallSlots() {
    // Stores the choice without opening the window. A negative quantity becomes 0 before the
    // unsigned cast: -5 is stored as 0, not as 4294967291.
    CityHooks::SetResourcesItemsAmount = [](std::int32_t resource, std::int32_t quantity) {
        if (UIResourcesItemsAmount* chooser = UIResourcesItemsAmount::instance.get()) {
            chooser->selectedResource = resource;
            chooser->selectedQuantity = static_cast<std::uint32_t>(std::max(quantity, 0));
        }
    };
    ItemsHooks::UpdateResourcesItemsTab = [] {
        if (UIResourcesItems* window = UIResourcesItems::instance.get()) window->UpdateCurrentTab();
    };
    CityViewHooks::ShowResourcesItems = [](std::int32_t resourceType) {
        UIResourcesItems* window = UIResourcesItems::instance.get();
        // The script was added to the panel's own object, so the panel is found beside it.
        auto* panel = window ? window->gameObject().GetComponent<Panel>() : nullptr;
        if (!panel) return;
        // Set before the window is shown, so whatever runs on opening already sees the requested
        // resource.
        window->selectedResource = resourceType;
        UIWindow::Show(panel, true);
    };
    MapHooks::ShowItemsAmountBookmarks = [] {
        const UIHolders* hub = UIHooks::Hub();
        if (UIResourcesItemsAmountSpecific* chooser =
                hub && hub->uiScripts ? hub->uiScripts->uiResourcesItemsAmountSpecific.get() : nullptr)
            chooser->ShowItemsAmountBookmarks();
    };
}

void ResourceItemsScene::Build(GameManager& hub) {
    // Set even when the hub has no window holder and the build stops below.
    InstallSlots();
    UIWindows* windows = hub.uiWindows;
    if (!windows) return;
    if (!windows->resourcesItems) windows->resourcesItems = MainScene::AddWindow(hub, "ResourcesItems");
    if (!windows->resourcesItemsQuantity)
        windows->resourcesItemsQuantity = MainScene::AddWindow(hub, "ResourcesItemsQuantity");
    // No field of UIWindows is consulted for this panel, so each run adds a new one; the other two
    // are reused when present.
    Panel* specific = MainScene::AddWindow(hub, "ResourcesItemsAmountSpecific");
    if (windows->resourcesItems) BuildResourcesItems(windows->resourcesItems->gameObject());
    if (windows->resourcesItemsQuantity) {
        auto& amount = BuildAmount(windows->resourcesItemsQuantity->gameObject());
        if (hub.uiScripts) hub.uiScripts->uiResourcesAmount = &amount;
    }
    if (specific) {
        auto& one = BuildAmountSpecific(specific->gameObject());
        // The only link between the bookmarks slot and this chooser; without uiScripts the slot
        // does nothing.
        if (hub.uiScripts) hub.uiScripts->uiResourcesItemsAmountSpecific = &one;
    }
}

}  // namespace zolt
