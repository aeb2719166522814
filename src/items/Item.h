// `Item`: one item id of the catalogue as a list shows it: what it is, how many the player owns,
// what it costs in the list it came from, and where it sorts. Records are made only by the
// catalogue's factory (`ItemsHandler::GetInitItem`) and are snapshots: nothing updates a record
// after it was built, so a window asks the catalogue again when it refreshes.
//
// This is the base of the item kinds. The factory gives it the list category, sort key and
// quantity of its kind; the kinds themselves (with their titles, icons, rows and after-use steps)
// derive from it and override the virtual operations, whose base answers are the defaults below.
// A plain value; main thread, like the catalogue.
#pragma once

#include "items/ItemsHandler.h"

#include <cstdint>
#include <string>

namespace zolt {

class Item {
public:
    // The rarity shown by the icon background.
    enum class ItemTier : std::int32_t { Normal = 0, Rare = 1, Epic = 2, Legendary = 3 };

    Item() = default;
    virtual ~Item() = default;

    // Whether a row may offer the quantity chooser when the player owns more than one.
    virtual bool CanUseMultiple() const { return true; }
    virtual std::string GetIconSpriteName() const { return {}; }
    virtual std::string GetTitle() const { return "not SET"; }
    virtual std::string GetDescription() const { return "not SET"; }
    virtual ItemTier GetItemTier() const { return ItemTier::Normal; }

    std::int32_t OrderIndex = 0;  // sort key within lists; smaller first
    zolt::ItemKind ItemKind = zolt::ItemKind::NotSet;
    std::int32_t GoldCost = 0;  // the price in the list the record came from
    std::string Id;
    std::uint32_t Quantity = 0;  // what one item gives
    std::int32_t Amount = 0;     // the owned count when the record was built
    ItemsHandler::ItemCategory ItemCategory = ItemsHandler::ItemCategory::None;
    bool blackMarketIsExclussive = false;  // no normal store price (so spelled)
    std::int32_t blackMarketPreviousGoldCost = 0;
    BlackMarketPosition blackMarketPosition = BlackMarketPosition::firstItem;
};

}  // namespace zolt
