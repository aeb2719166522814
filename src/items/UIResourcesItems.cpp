/*
 * Fills the resource tabs with owned and store items and shows the player's resource totals above
 * them. A tab finds its resource by the name of its game object, then filters and sorts the
 * handler's items at the end of the frame. The window publishes itself in `instance`, from which
 * tabs take the prefabs they lack. While enabled it rewrites the totals every second, and on
 * enabling it presses the tab of `selectedResource`. The label and tab helpers take their targets
 * as arguments and use no window state.
 */
#include "items/UIResourcesItems.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "engine/GameObject.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "items/Item.h"
#include "items/ItemResource.h"
#include "items/ItemsHandler.h"

#include <algorithm>
#include <string_view>

namespace zolt {

namespace {

// Starting and cancelling the repeated call have to use this same name.
constexpr const char* kResourcesDisplay = "UpdateResourcesDisplay";

struct TabName {
    std::string_view name;
    std::int32_t resource;
};

// The names must match the tabs' game objects exactly, and the order is the tab order, since
// `TabOfResource` returns the position as an index into `tabItems`.
constexpr TabName kTabNames[] = {
    {"1. Food", 4}, {"2. Iron", 3}, {"3. Silver", 5}, {"4. Stone", 1}, {"5. Wood", 2},
};

// The labels' resources in their order: Food, Iron, Silver, Stone, Wood.
constexpr std::int32_t kDisplayOrder[] = {4, 3, 5, 1, 2};

// Tab index of a resource id: Stone 3, Wood 4, Iron 1, Food 0, Silver 2.
int TabOfResource(std::int32_t resource) {
    for (int i = 0; i < 5; ++i)
        if (kTabNames[i].resource == resource) return i;
    // `OnEnable` takes -1 as no tab to press and leaves the current one.
    return -1;
}

}  // namespace

// --- a tab

std::vector<std::shared_ptr<Item>> UIResourceItemsTabContent::EntriesFor(const std::string& name) {
    const auto tab = std::find_if(std::begin(kTabNames), std::end(kTabNames),
                                  [&](const TabName& t) { return t.name == name; });
    // A game object with another name gets an empty tab.
    if (tab == std::end(kTabNames)) return {};
    auto list = Game::Instance().Items->GetMyAndStoreItems(ItemsHandler::ItemCategory::Resource);
    // Works on a local list. A null entry fails the cast as well and is dropped with the items
    // that are not resources.
    std::erase_if(list, [&](const auto& item) {
        const auto* typed = dynamic_cast<const ItemResource*>(item.get());
        return !typed || typed->Type != tab->resource;
    });
    // Sorts by kind, then by smaller quantity first; equal entries keep the order the handler gave
    // them.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->ItemKind != b->ItemKind) return a->ItemKind < b->ItemKind;
        return a->Quantity < b->Quantity;
    });
    return list;
}

void UIResourceItemsTabContent::Awake() {
    if (!grid) grid = gameObject().GetComponentInChildren<engine::widgets::Grid>(engine::Inactive::Include);
    if (!scrollView) scrollView = gameObject().GetComponent<engine::widgets::ScrollView>();
    // Fills only what is not set yet. The prefabs can be borrowed once the window's own `Awake`
    // has set `instance`; without it they stay as they are.
    if (UIResourcesItems* window = UIResourcesItems::instance.get()) {
        if (!myItemPrefab) myItemPrefab = window->myItemPrefab;
        if (!storeItemPrefab) storeItemPrefab = window->storeItemPrefab;
    }
}

void UIResourceItemsTabContent::OnEnable() {
    RefreshView();
}

engine::Routine UIResourceItemsTabContent::IRefreshView() {
    co_await engine::EndOfFrame();
    // Read after the wait, so a name given to the tab earlier in the same frame counts.
    windowName = gameObject().name();
    DisplayContent(EntriesFor(windowName), /*foundNewItemKind=*/false);
}

// --- the window

void UIResourcesItems::Awake() {
    instance = this;
}

void UIResourcesItems::OnDestroy() {
    // Another window may have taken over `instance` in its `Awake`; that one must not be cleared.
    if (instance.get() == this) instance = nullptr;
}

void UIResourcesItems::OnEnable() {
    if (const int tab = TabOfResource(selectedResource); tab >= 0) StartRoutine(ISetTab(tab));
    RepeatResourceLabels(*this, displayResources);
}

void UIResourcesItems::OnDisable() {
    StopResourceLabels(*this);
}

void UIResourcesItems::RepeatResourceLabels(
    engine::Component& owner, const std::array<engine::Ref<engine::widgets::Label>, 5>& labels) {
    // The labels are captured by value, so the repeated call does not depend on the caller's
    // array. First run after 0.001 s, then every second until `StopResourceLabels` is called with
    // the same owner.
    owner.InvokeRepeating(
        kResourcesDisplay, [labels] { ShowResourceLabels(labels); }, 0.001, 1.0);
}

void UIResourcesItems::StopResourceLabels(engine::Component& owner) {
    owner.CancelInvoke(kResourcesDisplay);
}

void UIResourcesItems::UpdateResourcesDisplay() {
    ShowResourceLabels(displayResources);
}

void UIResourcesItems::ShowResourceLabels(
    const std::array<engine::Ref<engine::widgets::Label>, 5>& labels) {
    // Position i of the labels belongs to position i of `kDisplayOrder`, so the two orders have to
    // change together.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::widgets::Label* label = labels[i].get();
        if (!label) continue;
        const auto resource = Game::Instance().getResource(kDisplayOrder[i]);
        // A resource the game does not have shows the text of a default `Resource`, so no old
        // number is left standing.
        label->SetText(resource ? resource->LabelText() : Resource().LabelText());
    }
}

void UIResourcesItems::UpdateCurrentTab() {
    // Tabs that are not active are skipped; they refresh in their own `OnEnable` when shown.
    for (const auto& tab : items)
        if (UIResourceItemsTabContent* list = tab.get();
            list && list->gameObject().activeInHierarchy())
            list->RefreshView();
}

void UIResourcesItems::SetTab(int enabledTab) {
    StartRoutine(ISetTab(enabledTab));
}

engine::Routine UIResourcesItems::ISetTab(int index) {
    co_await engine::EndOfFrame();
    PressTab(tabItems, index);
}

void UIResourcesItems::PressTab(const std::array<engine::Ref<engine::widgets::Toggle>, 5>& tabs,
                                int index) {
    // The index arrives unchecked from `SetTab`, so one outside the five tabs is ignored here, as
    // is an empty slot below.
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    if (engine::widgets::Toggle* toggle = tabs[static_cast<std::size_t>(index)].get())
        toggle->OnClick(engine::widgets::PointerEvent{});
}

}  // namespace zolt
