/*
 * Opens the amount chooser for a single item kind and sets its limits. An entry point works out
 * the amount, `Open` stores kind, unit format and amount and shows the panel, and `OnEnable` then
 * leads to `ShowResourcesAmount`, which reads those fields, loads the owned and store items and
 * sets up the slider. A change of the slider queues a search, while a minus press computes the
 * list directly. `ToAmount` brings signed 64-bit results into the unsigned 32-bit range, so a
 * negative one becomes 0 instead of a huge number.
 */
#include "items/UIResourcesItemsAmountSpecific.h"

#include "core/Game.h"
#include "engine/widgets/Panel.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "items/Item.h"
#include "items/UIMoreItemsSlider.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zolt {

namespace {

using Kind = UIResourcesItemsAmountSpecific::Kind;

// Each owned bookmark-slot item counts for this many slots of room.
constexpr std::int64_t kSlotsPerBookmarkItem = 5;

std::uint32_t ToAmount(std::int64_t value) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

// The kinds with an entry point: title, notice and icon.
struct KindRow {
    Kind kind;
    // Functions, not strings, so the text is fetched when the panel is set up and not when the
    // table is built.
    std::string (*title)();
    std::string (*notice)();
    const char* icon;
};

constexpr KindRow kKinds[] = {
    {Kind::lordXp, &ScriptLocalization::LordXP, &ScriptLocalization::LordXpItemMissing,
     "lordXpItem"},
    {Kind::bookmarkSlots, &ScriptLocalization::BookmarkSlots,
     &ScriptLocalization::NoBookmarksNotice, "bookmarkItem"},
    {Kind::heroStamina, &ScriptLocalization::Stamina, &ScriptLocalization::NotEnoughGold,
     "stamina"},
    {Kind::changeSide, &ScriptLocalization::ChangePlayerSideItemName,
     &ScriptLocalization::ChangePlayerSideItemMissing, "change_player_side"},
};

// Null for a kind without a row, such as the default `vipPoints`; callers then use an empty icon
// and notice and leave the title as it was.
const KindRow* RowOf(Kind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

std::int64_t FirstOwnedCount(const ItemsHandler::ItemList& items) {
    return items.empty() || !items.front() ? 0 : std::max(items.front()->Amount, 0);
}

// Negative when `BookmarksCapacity` exceeds the maximum; the callers clamp their results.
std::int64_t CapacityLeft() {
    const Game& game = Game::Instance();
    return static_cast<std::int64_t>(game.MaxBookmarksCapacity) - game.BookmarksCapacity;
}

}  // namespace

// With a maximum of 100, a capacity of 80 and a first item count of 3, the room is 100 - 80 - 15 =
// 5; a count of 5 would give -5, so 0.
std::uint32_t UIResourcesItemsAmountSpecific::BookmarkRoom(std::int64_t firstOwnedCount) {
    return ToAmount(CapacityLeft() - kSlotsPerBookmarkItem * firstOwnedCount);
}

void UIResourcesItemsAmountSpecific::Open(Kind kind, bool singleUnits, std::uint32_t amount) {
    selectedItemCategory = kind;
    dontUseBigUnitFormat = singleUnits;
    selectedQuantity = amount;
    // The fields above must be set first, since `OnEnable` reads them when the panel appears.
    if (auto* panel = gameObject().GetComponent<engine::widgets::Panel>())
        UIWindow::Show(panel, true);
}

void UIResourcesItemsAmountSpecific::ShowItemsAmountLordXp() {
    const HeroHandler* heroes = Game::Instance().HeroHandler.get();
    std::int64_t amount = 0;
    if (heroes && heroes->Hero) {
        const std::uint64_t cap = heroes->GetLevelExperienceCap(heroes->Hero->Level + 1);
        const std::uint64_t xp = heroes->Hero->CurrentLevelXP;
        // The comparison comes first because both values are unsigned and a plain subtraction
        // could wrap. A cap of 1000 with 400 experience gives 601; experience past the cap gives
        // 0.
        amount = cap >= xp ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                 cap - xp + 1, std::numeric_limits<std::uint32_t>::max()))
                           : 0;
    }
    Open(Kind::lordXp, false, ToAmount(amount));
}

void UIResourcesItemsAmountSpecific::ShowItemsAmountBookmarks() {
    const auto owned = Game::Instance().Items->GetMyItems(
        ItemsHandler::ItemCategoryTypeName(Kind::bookmarkSlots));
    const std::int64_t fromItems = kSlotsPerBookmarkItem * FirstOwnedCount(owned);
    // Three owned give 15 slots: with 20 left the preset is 15, with 10 left it is 10.
    Open(Kind::bookmarkSlots, true, ToAmount(std::min(fromItems, CapacityLeft())));
}

void UIResourcesItemsAmountSpecific::ShowItemsAmountStamina() {
    const HeroHandler* heroes = Game::Instance().HeroHandler.get();
    std::int64_t amount = 0;
    if (heroes && heroes->Stamina)
        amount = static_cast<std::int64_t>(heroes->Stamina->Capacity()) -
                 heroes->Stamina->Amount();
    Open(Kind::heroStamina, false, ToAmount(amount));
}

void UIResourcesItemsAmountSpecific::ShowChangePlayerSideItems() {
    Open(Kind::changeSide, true, 1);
}

std::string UIResourcesItemsAmountSpecific::GetIconName() const {
    const KindRow* row = RowOf(selectedItemCategory);
    return row ? row->icon : "";
}

void UIResourcesItemsAmountSpecific::OnEnable() {
    // Comes before `ShowResourcesAmount`, which queues no search itself: the slider's notice of
    // its starting amount reaches `OnSliderChangedValue`, which does.
    ListenToSlider();
    resourceIconSprite = GetIconName();
    ShowResourcesAmount();
}

void UIResourcesItemsAmountSpecific::ShowResourcesAmount() {
    presetQuantity = selectedQuantity;
    // Used up here, so enabling the panel again without an entry point presets 0.
    selectedQuantity = 0;
    const std::string_view category = ItemsHandler::ItemCategoryTypeName(selectedItemCategory);
    const ItemsHandler& handler = *Game::Instance().Items;
    myResourceItems = handler.GetMyItems(category);
    storeResourceItems = handler.GetStoreItems(category);
    // The first owned item as the catalogue lists it, before the searches sort them.
    const std::int64_t firstOwned = FirstOwnedCount(myResourceItems);
    const std::uint32_t owned = SetUpSearches();
    const std::int64_t buyable =
        std::max<std::int64_t>(handler.GetResourceItemsForGold(category, Game::Instance().GoldAmount), 0);

    std::uint32_t goldValue = 0;
    std::uint32_t goldMax = 0;
    std::uint32_t storeSum = 0;
    std::uint32_t room = 0;
    const bool bookmarks = selectedItemCategory == Kind::bookmarkSlots;
    // For bookmark slots the gold limit is bounded by the room and leaves out the owned total,
    // since the room already deducts the first owned item: 30 buyable and room for 12 give 12. The
    // other kinds add owned and buyable.
    if (bookmarks) {
        room = BookmarkRoom(firstOwned);
        goldValue = static_cast<std::uint32_t>(
            std::min(static_cast<float>(buyable), static_cast<float>(room)));
        goldMax = goldValue;
        storeSum = room;
    } else {
        goldValue = ToAmount(buyable);
        goldMax = ToAmount(static_cast<std::int64_t>(owned) + buyable);
    }

    std::string notice;
    if (const KindRow* row = RowOf(selectedItemCategory)) {
        localizedResourceTitle = row->title();
        notice = row->notice();
    }
    const bool nothing = goldValue == 0 && owned == 0;
    // Set both ways, so a notice from an earlier showing goes away once there is something to use
    // or buy.
    if (noItems) noItems->SetActive(nothing);
    if (nothing && noItemsLabel) noItemsLabel->SetText(notice);

    const engine::Ref<UIResourcesItemsAmountSpecific> self(this);
    if (moreItemsSlider) {
        presetQuantity = moreItemsSlider->SetAsQuantity(
            [self](std::uint32_t amount) {
                if (self) self->OnUseBuyClick(amount);
            },
            GetIconName(), localizedResourceTitle, ScriptLocalization::ItemsGeneralHowManyItems(),
            presetQuantity, owned, goldMax, storeSum, dontUseBigUnitFormat);
        moreItemsSlider->onMinusAction = [self](std::uint32_t step) {
            if (self) self->OnMinusSliderPressed(step);
        };
        if (bookmarks && room == 0 && moreItemsSlider->plusButton)
            moreItemsSlider->plusButton->SetIsEnabled(false);
    }
}

void UIResourcesItemsAmountSpecific::OnSliderChangedValue(std::uint32_t value) {
    QueueSearch(value);
}

void UIResourcesItemsAmountSpecific::OnMinusSliderPressed(std::uint32_t incrementValue) {
    // Without a target nothing is computed and the present proposal stays.
    if (const auto target = MinusTarget(incrementValue)) ComputeList(*target);
}

}  // namespace zolt
