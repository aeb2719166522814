// The catalogue's factory, single records, owned counts and the beginner teleports; the lists
// are in ItemsHandlerLists.cpp.
#include "items/ItemsHandler.h"

#include "core/Game.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemBookOfWar.h"
#include "items/ItemBookOfWarPack.h"
#include "items/ItemBookmark.h"
#include "items/ItemBoost.h"
#include "items/ItemChangeName.h"
#include "items/ItemChangePlayerSide.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemGold.h"
#include "items/ItemGoldenScroll.h"
#include "items/ItemLordXp.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemMarchSpeedUp.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemResetHeroSkills.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemStamina.h"
#include "items/ItemTeleport.h"
#include "items/ItemUpgradeScroll.h"
#include "items/ItemVipItem.h"

#include <algorithm>
#include <array>

namespace zolt {

namespace {

using engine::Json;
using Category = ItemsHandler::ItemCategory;
using Maker = std::shared_ptr<Item> (*)(const Json& record, const ItemsHandler* contents);

// Gives the kinds that need only their record one common signature, so a table row can hold a
// plain function pointer.
template <typename Kind>
std::shared_ptr<Item> Make(const Json& record, const ItemsHandler*) {
    return std::make_shared<Kind>(record);
}

// Passes the catalogue on so that a chest can describe what it holds; with null it has nowhere to
// look its contents up.
std::shared_ptr<Item> MakeChest(const Json& record, const ItemsHandler* contents) {
    return std::make_shared<ItemResourcePack>(record, contents);
}

// One factory entry. MakeItem and CategoryOfKind both read these rows, so a row added to the table
// serves building and filtering alike.
struct KindRow {
    std::string_view category;
    Category itemCategory;
    std::int32_t orderBase;  // added to the kind's own place
    Maker make;
};

// Takes the tab from the kind's own kCategory, so it is not repeated in the table. One kind may
// fill several rows, as ItemVipItem does for "vipPoints" (130) and "vipTime" (140).
template <typename Kind>
constexpr KindRow Row(std::string_view category, std::int32_t orderBase) {
    return {category, Kind::kCategory, orderBase, &Make<Kind>};
}

constexpr KindRow ChestRow(std::string_view category, std::int32_t orderBase) {
    return {category, ItemResourcePack::kCategory, orderBase, &MakeChest};
}

// clang-format off
constexpr std::array<KindRow, 25> kKinds{{
    Row<ItemTeleport>("teleport", 0),
    Row<ItemGold>("gold", 0),
    Row<ItemResetHeroSkills>("resetHeroSkills", 10),
    Row<ItemEquipHeroPreset>("equipHeroPreset", 15),
    Row<ItemResetMarchPreset>("resetMarchPreset", 16),
    Row<ItemResetHeroPreset>("resetHeroPreset", 17),
    Row<ItemBookmark>("bookmarkSlots", 20),
    Row<ItemBookOfWar>("bookOfWar", 25),
    Row<ItemBookOfWarPack>("bookOfWarPack", 30),
    Row<ItemStamina>("heroStamina", 35),
    Row<ItemChangeName>("changeName", 36),
    Row<ItemGoldenScroll>("goldenScroll", 40),
    Row<ItemUpgradeScroll>("upgradeScroll", 50),
    ChestRow("suppliesChest", 55),
    Row<ItemResource>("resources", 60),
    Row<ItemSpeedUp>("speedUp", 70),
    Row<ItemMarchSpeedUp>("marchSpeedUp", 80),
    Row<ItemMarchRecall>("marchRecall", 90),
    ChestRow("equipmentChest", 110),
    ChestRow("chest", 120),
    Row<ItemVipItem>("vipPoints", 130),
    Row<ItemVipItem>("vipTime", 140),
    Row<ItemLordXp>("lordXp", 150),
    Row<ItemRefreshQuests>("refreshMissions", 160),
    Row<ItemChangePlayerSide>("changeSide", 170),
}};
// clang-format on

constexpr std::int32_t kBoostOrderBase = 180;

// The result points into the constant table and stays valid. Boosters have no row, so callers must
// still try IsBoosterName before treating null as an unknown category.
const KindRow* KindOf(std::string_view category) {
    for (const KindRow& kind : kKinds)
        if (kind.category == category) return &kind;
    return nullptr;
}

// Compares the client's name, the second of each pair: "troopAttackBooster" passes, the server's
// kind "troopAttack" does not.
bool IsBoosterName(std::string_view category) {
    return std::any_of(ItemsHandler::AvailableBoosts.begin(), ItemsHandler::AvailableBoosts.end(),
                       [&](const auto& boost) { return boost.second == category; });
}

// A count or price of a table: the value's text as a 32-bit integer; 0 when absent.
std::int32_t ReadCount(const engine::JsonPtr& table, std::string_view id) {
    if (!table) return 0;
    return GetValue<std::int32_t>(table->Find(id), id);
}

}  // namespace

// The inverse of BlackMarketPositionName for the four slots. The match is exact, so "FirstItem"
// gives none.
std::optional<BlackMarketPosition> ParseBlackMarketPosition(std::string_view name) {
    if (name == "firstItem") return BlackMarketPosition::firstItem;
    if (name == "secondItem") return BlackMarketPosition::secondItem;
    if (name == "thirdItem") return BlackMarketPosition::thirdItem;
    if (name == "fourthItem") return BlackMarketPosition::fourthItem;
    return std::nullopt;
}

std::string_view BlackMarketPositionName(BlackMarketPosition position) {
    switch (position) {
        case BlackMarketPosition::firstItem:
            return "firstItem";
        case BlackMarketPosition::secondItem:
            return "secondItem";
        case BlackMarketPosition::thirdItem:
            return "thirdItem";
        case BlackMarketPosition::fourthItem:
            return "fourthItem";
    }
    // Reached only by a value outside the enumeration, which therefore reads as the first slot.
    return "firstItem";
}

std::string_view ItemsHandler::ItemCategoryTypeName(ItemCategoryTypeNames name) {
    switch (name) {
        case ItemCategoryTypeNames::vipPoints:
            return "vipPoints";
        case ItemCategoryTypeNames::vipTime:
            return "vipTime";
        case ItemCategoryTypeNames::lordXp:
            return "lordXp";
        case ItemCategoryTypeNames::bookmarkSlots:
            return "bookmarkSlots";
        case ItemCategoryTypeNames::changeSide:
            return "changeSide";
        case ItemCategoryTypeNames::heroStamina:
            return "heroStamina";
    }
    return {};
}

// Returns a view of a constant string, so the result may be kept after the call. "antiScout" gives
// "antiscoutBooster".
std::optional<std::string_view> ItemsHandler::BoosterNameOf(std::string_view boostKind) {
    for (const auto& [kind, name] : AvailableBoosts)
        if (kind == boostKind) return name;
    return std::nullopt;
}

std::optional<std::string_view> ItemsHandler::DailyTaskSprite(std::string_view task) {
    for (const auto& [kind, sprite] : AvailableDailyTasks)
        if (kind == task) return sprite;
    return std::nullopt;
}

// Works from the text alone, without building a record, so lists can filter first. The tests
// follow the order of MakeItem and must stay in step with it, or a text could get a tab here and
// no record there.
std::optional<ItemsHandler::ItemCategory> ItemsHandler::CategoryOfKind(std::string_view category) {
    if (const KindRow* kind = KindOf(category)) return kind->itemCategory;
    // Boosters share one class but not one tab, so the tab is asked for by name.
    if (IsBoosterName(category)) return ItemBoost::CategoryOf(category);
    return std::nullopt;
}

// The base is added to the place the record already has: a "resources" item with place 2 ends at
// 62, a boost with place 2 at 182. `Id` and `Amount` are left to the caller, because the id is the
// table's key and the count lives in the inventory.
std::shared_ptr<Item> ItemsHandler::MakeItem(const Json& itemObject, const ItemsHandler* contents) {
    if (!itemObject.IsObject()) return nullptr;
    const Json* categoryNode = itemObject.Find("category");
    // A missing, null or non-scalar category means no item, and is settled before the text is
    // read.
    if (!categoryNode || !categoryNode->IsScalar() || categoryNode->IsNull()) return nullptr;
    const std::string& category = categoryNode->Text();
    if (const KindRow* kind = KindOf(category)) {
        auto item = kind->make(itemObject, contents);
        item->OrderIndex += kind->orderBase;
        return item;
    }
    if (IsBoosterName(category)) {
        auto item = std::make_shared<ItemBoost>(itemObject);
        item->OrderIndex += kBoostOrderBase;
        return item;
    }
    return nullptr;
}

// Static, so it has no catalogue of its own and borrows the one of the game instance; if that is
// null, chests are built without contents.
std::shared_ptr<Item> ItemsHandler::GetInitItem(const Json& itemObject) {
    return MakeItem(itemObject, Game::Instance().Items.get());
}

// Each call builds a new record, so the count is the one at the time of the call and does not
// follow later inventory changes.
std::shared_ptr<Item> ItemsHandler::GetItem(std::string_view id) const {
    if (!m_ItemsDetails) return nullptr;
    const Json* details = m_ItemsDetails->Find(id);
    if (!details) return nullptr;
    auto item = MakeItem(*details, this);
    if (!item) return nullptr;
    item->Id = std::string(id);
    item->Amount = GetItemsNoOwned(id);
    return item;
}

std::shared_ptr<Item> ItemsHandler::GetChestContent(std::string_view id) const {
    if (!m_ItemsDetails) return nullptr;
    const Json* details = m_ItemsDetails->Find(id);
    if (!details) return nullptr;
    // Null instead of `this` is the one difference from GetItem. It stops the descent after one
    // level, so a chest that contains a chest, or itself, cannot set off further lookups.
    auto item = MakeItem(*details, nullptr);
    if (!item) return nullptr;
    item->Id = std::string(id);
    item->Amount = GetItemsNoOwned(id);
    return item;
}

std::int32_t ItemsHandler::GetItemsNoOwned(std::string_view id) const {
    return GetValue<std::int32_t>(PlayerItems.Find(id), id);
}

// A result of 0 is ambiguous: the table may be null, the id absent or the stored price 0. Callers
// that need to know whether an item is offered must check the table, as GetBlackMarketItem does.
std::int32_t ItemsHandler::GetGoldCost(std::string_view id, MarketType type) const {
    switch (type) {
        case MarketType::Normal:
            return ReadCount(m_StoreItems, id);
        case MarketType::Alliance:
            return ReadCount(m_AllianceStoreItems, id);
        case MarketType::Black:
            return ReadCount(m_PlayerBlackMarketItems, id);
    }
    return 0;
}

// With a black-market price of 80 and a store price of 100, the record costs 80, shows 100 as the
// previous price and is not exclusive. Without a store price the previous one reads as 0, which
// marks it exclusive.
std::shared_ptr<Item> ItemsHandler::MakeBlackMarketOffer(std::string_view id,
                                                         const Json& details) const {
    auto item = MakeItem(details, this);
    if (!item) return nullptr;
    item->Id = std::string(id);
    item->Amount = 0;
    item->ItemKind = zolt::ItemKind::StoreItem;
    item->GoldCost = GetGoldCost(id, MarketType::Black);
    item->blackMarketPreviousGoldCost = GetGoldCost(id, MarketType::Normal);
    item->blackMarketIsExclussive = item->blackMarketPreviousGoldCost == 0;
    return item;
}

std::shared_ptr<Item> ItemsHandler::GetBlackMarketItem(std::string_view id) const {
    if (!m_ItemsDetails || !m_PlayerBlackMarketItems) return nullptr;
    // Has is asked first because GetGoldCost reads a missing id as 0, which would turn an item
    // that is not offered into a free one.
    if (!m_PlayerBlackMarketItems->Has(id)) return nullptr;
    const Json* details = m_ItemsDetails->Find(id);
    return details ? MakeBlackMarketOffer(id, *details) : nullptr;
}

// Takes the new total, not a difference.
void ItemsHandler::RefreshOwnedItem(std::string_view id, std::int32_t amount) {
    // Inventory data that is not an object, such as a JSON null, is replaced so that there is a
    // table to set keys in.
    if (!PlayerItems.IsObject()) PlayerItems = Json::Object();
    // The entry is removed instead of kept at 0 because GetMyAndStoreItems drops an id whose owned
    // count is below 1, even when the store sells it; a leftover 0 would hide the store's item.
    if (amount < 1) {
        PlayerItems.Remove(id);
        return;
    }
    PlayerItems.Set(std::string(id), Json::Number(amount));
}

void ItemsHandler::SubtractOwnedItem(std::string_view id) {
    const Json* owned = PlayerItems.Find(id);
    if (!owned) return;
    // Read before RefreshOwnedItem changes the table that `owned` points into. A count of 3
    // becomes 2, while 1 or less passes on 0 and so removes the entry.
    const std::int32_t count = GetValue<std::int32_t>(owned, id);
    RefreshOwnedItem(id, count > 1 ? count - 1 : 0);
}

}  // namespace zolt
