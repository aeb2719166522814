// `ItemBookmark`: bookmark-slot items ("bookmarkSlots"): one unit adds "amount" map bookmark slots.
// A plain value, like every item record.
//
// An owned row uses, the store rows buy with use or buy and use. An accepted use adds the slots
// to `Game.BookmarksCapacity` at once, before any push confirms them, and shows a notice.
#pragma once

#include "items/Item.h"

#include <cstdint>
#include <functional>

namespace zolt {

class ItemBookmark : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemBookmark(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    bool CanUseMultiple() const override { return false; }
    // "bookmarkItem"; the terms `BookmarkSlotsItemTitle` and `BookmarkSlotsItemDescription`.
    std::string GetIconSpriteName() const override { return "bookmarkItem"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // Runs `action` at once.
    void HandleItemIfPossible(UIItem& uiItem, const std::function<void()>& action) const;

    // How many slot items the player may still buy: the free capacity (`Game.MaxBookmarksCapacity`
    // less `Game.BookmarksCapacity`) in items of five slots, less the slot items already owned;
    // never below 0, whatever the server sent.
    static std::uint32_t PurchasableUnits();
    // Whether the stores still offer slot items: the capacity in items of five slots plus the
    // slot items owned is at most 9.
    static bool CapacityCanGrow();
};

}  // namespace zolt
