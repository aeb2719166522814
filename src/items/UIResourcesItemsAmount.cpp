/*
 * Keeps the chooser's slider and item lists matched to one resource id. `OnEnable` and a tab press
 * both lead to `UpdateCurrentTab`, which takes the title and icon from `kResources` and hands over
 * to `ShowResourcesAmount`, where the owned and store lists, the gold limit and the slider are
 * prepared before a search is queued. `selectedResource` and `selectedQuantity` are the inputs and
 * must be set before the panel is enabled. Resource ids, tab indices and the button enum number
 * the same five resources differently, so `kResources` and `kIds` translate between them.
 */
#include "items/UIResourcesItemsAmount.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "items/ItemResource.h"
#include "items/ItemTexts.h"
#include "items/ItemsHandler.h"
#include "items/UIMoreItemsSlider.h"
#include "items/UIResourcesItems.h"
#include "ui/ScriptTerms.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zolt {

namespace {

constexpr std::int32_t kFood = 4;
constexpr float kFoodMarginDivisor = 1200.0f;

// One resource in its numberings: `id` is compared with `ItemResource::Type`, and `tab` is both
// the index into `tabItems` and a tab toggle's `ResourceType`.
struct ResourceRow {
    std::int32_t id;
    int tab;
    const char* term;
    const char* icon;
};

// By resource id - 1.
constexpr ResourceRow kResources[] = {
    {1, 3, "StoneResource", "stone_l"}, {2, 4, "WoodResource", "wood_l"},
    {3, 1, "IronResource", "iron_l"},   {4, 0, "FoodResource", "food_l"},
    {5, 2, "SilverResource", "silver_l"},
};

// Relies on the rows standing in id order without gaps: id 4 reads index 3, the Food row. Ids
// outside 1 to 5, such as the initial -1, give null.
const ResourceRow* RowOf(std::int32_t resource) {
    return resource >= 1 && resource <= 5 ? &kResources[resource - 1] : nullptr;
}

ItemsHandler::ItemList OfType(ItemsHandler::ItemList items, std::int32_t resource) {
    std::erase_if(items, [resource](const auto& item) {
        const auto* typed = dynamic_cast<const ItemResource*>(item.get());
        return !typed || typed->Type != resource;
    });
    return items;
}

}  // namespace

int UIResourcesItemsAmount::TabOf(std::int32_t resource) {
    const ResourceRow* row = RowOf(resource);
    return row ? row->tab : -1;
}

// Searches by tab, since the table is ordered by id: tab 0 gives 4 (Food), tab 3 gives 1 (Stone).
std::int32_t UIResourcesItemsAmount::ResourceOfTab(std::int32_t resourceType) {
    for (const ResourceRow& row : kResources)
        if (row.tab == resourceType) return row.id;
    return -1;
}

void UIResourcesItemsAmount::Awake() {
    instance = this;
}

void UIResourcesItemsAmount::OnDestroy() {
    UIItemsAmountChooser::OnDestroy();
    // Another chooser may have taken `instance` since, so only the current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

void UIResourcesItemsAmount::WireTabs() {
    // `OnEnable` runs at each showing, but the handlers are set once; a toggle put into `tabItems`
    // after that gets none.
    if (tabsWired_) return;
    tabsWired_ = true;
    const engine::Ref<UIResourcesItemsAmount> self(this);
    for (const auto& tab : tabItems) {
        engine::widgets::Toggle* toggle = tab.get();
        if (!toggle) continue;
        const engine::Ref<engine::widgets::Toggle> held(toggle);
        toggle->onChange.Set([self, held] {
            if (self && held) self->CheckPressedTab(*held);
        });
    }
}

void UIResourcesItemsAmount::OnEnable() {
    ListenToSlider();
    WireTabs();
    // The set-up runs before the tab press, which waits for the end of the frame. By then the
    // tab's resource equals `selectedResource`, so `CheckPressedTab` returns and the set-up does
    // not run twice.
    UpdateCurrentTab();
    if (const int tab = TabOf(selectedResource); tab >= 0) StartRoutine(ISetTab(tab));
    UIResourcesItems::RepeatResourceLabels(*this, displayResources);
}

void UIResourcesItemsAmount::OnDisable() {
    selectedQuantity = 0;
    UIResourcesItems::StopResourceLabels(*this);
}

void UIResourcesItemsAmount::UpdateCurrentTab() {
    const ResourceRow* row = RowOf(selectedResource);
    if (!row) return;
    localizedResourceTitle =
        engine::LocalizationManager::Instance().GetTranslation(row->term, /*fixForRTL=*/false);
    resourceIconSprite = row->icon;
    ShowResourcesAmount();
}

void UIResourcesItemsAmount::ShowResourcesAmount() {
    presetQuantity = selectedQuantity;
    const ItemsHandler& handler = *Game::Instance().Items;
    myResourceItems = OfType(handler.GetMyItems(ItemsHandler::ItemCategory::Resource),
                             selectedResource);
    storeResourceItems = OfType(handler.GetStoreItems(ItemsHandler::ItemCategory::Resource),
                                selectedResource);
    const std::uint32_t owned = SetUpSearches();
    const std::int64_t buyable =
        handler.GetResourceItemsForGold(selectedResource, Game::Instance().GoldAmount);
    // Added in 64 bits and then capped, so a large sum cannot wrap: 4,000,000,000 owned plus
    // 1,000,000,000 buyable gives 4,294,967,295. A negative `buyable` counts as 0.
    const auto goldMax = static_cast<std::uint32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(owned) + std::max<std::int64_t>(buyable, 0), 0,
        std::numeric_limits<std::uint32_t>::max()));
    const std::string icon = myResourceItems.empty() ? std::string()
                                                     : myResourceItems.front()->GetIconSpriteName();
    const std::string description = ItemTexts::Format(
        ScriptTerms::ItemsResourcesHowManyItems, {{"{RESOURCE_NAME}", localizedResourceTitle}});
    const engine::Ref<UIResourcesItemsAmount> self(this);
    // The slider returns its starting amount, and the first search uses that instead of the
    // requested one.
    if (moreItemsSlider)
        presetQuantity = moreItemsSlider->SetAsQuantity(
            [self](std::uint32_t amount) {
                if (self) self->OnUseBuyClick(amount);
            },
            icon, localizedResourceTitle, description, presetQuantity, owned, goldMax, 0,
            /*dontUseBigUnits=*/false);
    // The quotient is cut to whole units: an upkeep of 6000 adds 5, one below 1200 adds nothing.
    std::uint32_t margin = 0;
    if (selectedResource == kFood)
        if (const auto food = Game::Instance().getResource(kFood))
            margin = static_cast<std::uint32_t>(static_cast<float>(food->Upkeep()) /
                                                kFoodMarginDivisor);
    if (!started) QueueSearch(presetQuantity + margin);
    if (moreItemsSlider)
        moreItemsSlider->onMinusAction = [self](std::uint32_t step) {
            if (self) self->OnMinusSliderPressed(step);
        };
}

void UIResourcesItemsAmount::OnSliderChangedValue(std::uint32_t value) {
    if (started) return;
    QueueSearch(value);
}

void UIResourcesItemsAmount::OnMinusSliderPressed(std::uint32_t incrementValue) {
    const auto target = MinusTarget(incrementValue);
    if (!target || started) return;
    QueueSearch(*target);
}

void UIResourcesItemsAmount::UpdateResourcesDisplay() {
    UIResourcesItems::ShowResourceLabels(displayResources);
}

void UIResourcesItemsAmount::SetTab(int enabledTab) {
    StartRoutine(ISetTab(enabledTab));
}

engine::Routine UIResourcesItemsAmount::ISetTab(int index) {
    co_await engine::EndOfFrame();
    UIResourcesItems::PressTab(tabItems, index);
}

void UIResourcesItemsAmount::CheckPressedTab(engine::widgets::Toggle& toggle) {
    if (!toggle.value()) return;
    const auto* named = toggle.gameObject().GetComponent<ResourceTypeObject>();
    if (!named) return;
    const std::int32_t resource = ResourceOfTab(named->ResourceType);
    if (resource < 0 || resource == selectedResource) return;
    // Set before `UpdateCurrentTab`, which reads it for the title, the icon and the item filters.
    selectedResource = resource;
    UpdateCurrentTab();
}

void SetResourcesItemsResourceType::OnClick() {
    // Indexed by the enum, giving resource ids: Food is 1 and maps to 4, Wood is 5 and maps to 2.
    // Slot 0 stands for `None`, which the range check turns away.
    static constexpr std::int32_t kIds[] = {0, 4, 3, 5, 1, 2};
    const auto index = static_cast<std::int32_t>(resourceType);
    if (index < 1 || index > 5) return;
    if (UIResourcesItemsAmount* chooser = UIResourcesItemsAmount::instance.get())
        chooser->selectedResource = kIds[index];
}

}  // namespace zolt
