// `Item`: one item id of the catalogue as a list shows it: what it is, how many the player owns,
// what it costs in the list it came from, and where it sorts. Records are made only by the
// catalogue's factory (`ItemsHandler::GetInitItem`) and are snapshots: nothing updates a record
// after it was built, so a window asks the catalogue again when it refreshes.
//
// This is the base of the 23 item kinds (ItemTeleport.h, ItemSpeedUp.h, ...). Its virtual
// operations, in slot order, give the defaults the kinds override: whether several units may be
// used through the quantity chooser, the icon, title and description, the fillings of an item row
// (`UIItem`) in each of the row's modes, the tier, and the follow-up of a use the server accepted.
// The base fillings start from `BasicSetup`, which unbinds the use and purchase buttons, so a row
// filled again keeps only the handlers of its last filling.
//
// A plain value; main thread, like the catalogue and the rows.
#pragma once

#include "items/ItemsHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

class IAPStoreProduct;
class Response;
class UIItem;

class Item : public std::enable_shared_from_this<Item> {
public:
    // The rarity shown by the icon background.
    enum class ItemTier : std::int32_t { Normal = 0, Rare = 1, Epic = 2, Legendary = 3 };

    Item() = default;
    virtual ~Item() = default;

    // --- the virtual operations, in slot order
    // Whether a row may offer the quantity chooser when the player owns more than one.
    virtual bool CanUseMultiple() const { return true; }
    virtual std::string GetIconSpriteName() const { return {}; }
    virtual std::string GetTitle() const { return "not SET"; }
    virtual std::string GetDescription() const { return "not SET"; }
    // The row of an owned item: the amount line (the term `OwnItems`, ": ", the count) and the
    // use button as asked. The kinds bind the use button.
    virtual void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible);
    // A store row that buys into the inventory: the amount line and the price in plain digits.
    virtual void SetItemForBuy(UIItem& uiItem);
    // A store row that buys and uses at once: the price in plain digits, no amount line.
    virtual void SetItemForBuyAndUse(UIItem& uiItem);
    // A boost offered inside a store pack: the go-to-store button, which opens that pack.
    virtual void SetItemForSmartPromo(UIItem& uiItem);
    // A row of an amount chooser's preview: "X " and the formatted chosen amount, the cost block
    // only when buying (the formatted price), no use button.
    virtual void SetItemForPreview(UIItem& uiItem, std::uint32_t selectedAmount, bool isBuy);
    virtual ItemTier GetItemTier() const { return ItemTier::Normal; }
    // After the server accepted a use of `amount` units of `item` (this record), with its reply.
    virtual void AfterUseItem(Item& item, std::uint32_t amount, const Response& response);

    // --- shared by the kinds' fillings
    // Unbinds the row's purchase and use buttons, writes the description, title, icon and the
    // orange icon background, and makes this record the row's item (the row shares it; a record
    // not held by a shared pointer leaves the row without one).
    void BasicSetup(UIItem& uiItem);
    // The icon background by `GetItemTier()`: orange, blue, purple, or orange tinted
    // (219, 86, 98) for a legendary item.
    void SetBackGroundBasedOnTier(UIItem& uiItem);
    // The store on the pack that offers this item (`ItemsHandler::PromoPacksWithTempBoosts`);
    // nothing when the store lists no such pack.
    void OpenPromoPack();
    // The store pack that offers this item; null when the store lists none.
    std::shared_ptr<IAPStoreProduct> PromoPack() const;

    // --- fields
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

protected:
    // --- the row patterns the kinds fill their rows from; use and purchase actions are bound
    // after the base filling, the info action replaces any earlier one (one per row)
    // The base display with the use button hidden whatever the caller asked, the icon 92 by 92,
    // and the info button opening the general dialog with `infoTitle` and `infoText`.
    void InfoDisplay(UIItem& uiItem, std::string infoTitle, std::string infoText);
    // The info button shown and bound to the general dialog (other modals hidden).
    static void BindInfo(UIItem& uiItem, std::string infoTitle, std::string infoText);
    // The base display with the caller's `useButtonVisible`; the use button runs the row's
    // `UseItem`.
    void UseDisplay(UIItem& uiItem, bool useButtonVisible);
    // The base buy row (the purchase button made visible first when `shown`); the purchase
    // button runs the row's `BuyItem`, the use button is hidden.
    void BuyRow(UIItem& uiItem, bool shown);
    // The buy row with the use button shown, running `use`, enabled only while one is owned.
    void BuyRowWithUse(UIItem& uiItem, std::function<void()> use);
    // The base buy-and-use row (the purchase button made visible first when `shown`); the
    // purchase button runs the row's `BuyAndUseItem`, the use button is hidden.
    void BuyAndUseRow(UIItem& uiItem, bool shown);
    // The base buy-and-use row (purchase button as the template left it); its use button stays
    // hidden, unless the template made one control both the purchase and the use button, which
    // then stays shown.
    void BuyAndUseRowSharingUse(UIItem& uiItem);
    // The row's `UseItem`, for a use button bound after the base filling.
    static std::function<void()> UseAction(UIItem& uiItem);

    // What one unit gives, from the record's `key` (unsigned; `fallback` when the key is
    // missing).
    static std::uint32_t QuantityOf(const engine::Json& record, std::string_view key,
                                    std::uint32_t fallback = 0);
};

}  // namespace zolt
