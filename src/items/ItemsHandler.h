// `ItemsHandler`: the item catalogue and the player's inventory, reached as `Game.Items`. The
// model root makes one when it is created and keeps it across logins.
//
// It holds five JSON tables keyed by the item id as text, exactly as the server sent them: the
// configuration's item details ("gameItems"), store, alliance-store and black-market prices, and
// the player's owned counts (the login data's "items"). The configuration tables alias the shared
// configuration document and are replaced whole by each configuration that carries them; null
// reads as an empty table. Counts and prices are read from the value's text as 32-bit integers
// (not a number: 0). The catalogue order is the order of the keys of the item details, and every
// list keeps it.
//
// Records are snapshots: every lookup builds new `Item` records through the factory
// (`GetInitItem`), so callers may change what they get, and a window asks again when it
// refreshes. The factory builds one of the 23 item kinds by the record's "category" (compared
// exactly, case and all); a category it does not know gives no item, and every lookup skips such
// ids. The lookups by a category name compare that name ignoring case. Nothing is cached: a list
// walks the whole catalogue, building only the records it keeps.
//
// Main thread, like the model (the items push writes the counts there too). The static tables are
// constant; the two promotional maps belong to the store's rebuild of its packs, main thread.
#pragma once

#include "engine/Json.h"
#include "items/ItemKindTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class Item;
class ItemChangeName;
class ItemEquipHeroPreset;
class ItemMarchRecall;
class ItemRefreshQuests;
class ItemResetHeroPreset;
class ItemResetHeroSkills;
class ItemResetMarchPreset;
class ItemTeleport;

// Where a listed item comes from.
enum class ItemKind : std::int32_t { NotSet = 0, MyItem = 1, StoreItem = 2, PromoPackItem = 3 };
// Which price list.
enum class MarketType : std::int32_t { Normal = 0, Alliance = 1, Black = 2 };
// The slot of a black-market offer; the enumerator names are the keys of the black-market object.
enum class BlackMarketPosition : std::int32_t {
    firstItem = 0,
    secondItem = 1,
    thirdItem = 2,
    fourthItem = 3
};
// The position a black-market key names; none for any other text.
std::optional<BlackMarketPosition> ParseBlackMarketPosition(std::string_view name);

class ItemsHandler {
public:
    using ItemList = std::vector<std::shared_ptr<Item>>;

    // The items window's tabs (so spelled).
    enum class ItemCategory : std::int32_t {
        None = 0,
        Speedup = 1,
        Resource = 2,
        War = 3,
        Special = 4,
        Tresure = 5
    };
    // The category names the windows look items up by; each enumerator's name is the "category".
    enum class ItemCategoryTypeNames : std::int32_t {
        vipPoints = 0,
        vipTime = 1,
        lordXp = 2,
        bookmarkSlots = 3,
        changeSide = 4,
        heroStamina = 5
    };
    // The enumerator's name ("vipPoints"); empty for any other value.
    static std::string_view ItemCategoryTypeName(ItemCategoryTypeNames name);

    // The server's boost kind to the client's booster name (which is also the "category" of a
    // boost item), in this order. "antiscoutBooster" is so spelled.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 26> AvailableBoosts{{
        {"kingdomPass", "kingdomPassBooster"},
        {"peaceShield", "peaceShield"},
        {"troopAttack", "troopAttackBooster"},
        {"troopAttackDebuff", "troopAttackDebuffBooster"},
        {"troopDefense", "troopDefenseBooster"},
        {"troopDefenseDebuff", "troopDefenseDebuffBooster"},
        {"troopHealth", "troopHealthBooster"},
        {"troopHealthDebuff", "troopHealthDebuffBooster"},
        {"antiScout", "antiscoutBooster"},
        {"marchSize", "marchSizeBooster"},
        {"marchSpeed", "marchSpeedBooster"},
        {"moreLordXp", "lordXpBooster"},
        {"upkeepReduction", "upkeepReductionBooster"},
        {"trainingSpeed", "trainingSpeedBooster"},
        {"constructionSpeed", "constructionSpeedBooster"},
        {"researchSpeed", "researchSpeedBooster"},
        {"gatheringSpeed", "gatheringSpeedBooster"},
        {"troopLoad", "troopLoadBooster"},
        {"monsterMarchSpeed", "monsterMarchSpeedBooster"},
        {"stoneProduction", "stoneProductionBooster"},
        {"woodProduction", "woodProductionBooster"},
        {"ironProduction", "ironProductionBooster"},
        {"foodProduction", "foodProductionBooster"},
        {"silverProduction", "silverProductionBooster"},
        {"suppliesSlot1", "suppliesSlot1"},
        {"suppliesSlot2", "suppliesSlot2"},
    }};
    // The booster name of the first entry of `AvailableBoosts` with that kind; none when absent.
    static std::optional<std::string_view> BoosterNameOf(std::string_view boostKind);

    // The sprite of each daily-task kind (the task's "what").
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 25>
        AvailableDailyTasks{{
            {"monster", "rankings monsters killed"},
            {"food", "food_l"},
            {"wood", "wood_l"},
            {"stone", "stone_l"},
            {"iron", "iron_l"},
            {"silver", "silver_l"},
            {"heal", "heal_icon"},
            {"help", "help_icon"},
            {"upgrade", "construction_icon"},
            {"research", "research_icon"},
            {"secretGift", "chest_closed"},
            {"resources", "resource_pack_l"},
            {"foodProductionBooster", "foodProductionBooster"},
            {"woodProductionBooster", "woodProductionBooster"},
            {"stoneProductionBooster", "stoneProductionBooster"},
            {"ironProductionBooster", "ironProductionBooster"},
            {"silverProductionBooster", "silverProductionBooster"},
            {"gatheringSpeedBooster", "gatheringSpeedBooster"},
            {"troops", "train_icon"},
            {"lordXp", "lordXpItem"},
            {"blackMarket", "black_market_indicator"},
            {"dailyQuest", "daily_quests"},
            {"allianceQuest", "alliance_quests"},
            {"vipQuest", "vip_quests"},
            {"allianceGift", "alliance_gift"},
        }};
    // The sprite of a daily-task kind; none for a kind the table lacks.
    static std::optional<std::string_view> DailyTaskSprite(std::string_view task);

    // The boosts that store packs may carry as temporary boosts.
    static constexpr std::array<std::string_view, 8> TemporaryBoosts{
        "troopHealthBooster",   "troopHealthDebuffBooster", "marchSpeedBooster",
        "trainingSpeedBooster", "constructionSpeedBooster", "researchSpeedBooster",
        "troopLoadBooster",     "monsterMarchSpeedBooster"};

    // The boosts the active store packs offer, filled by the store's rebuild of its packs
    // (empty until then): item id to its booster name, and item id to the pack's product id.
    static inline std::map<std::string, std::string, std::less<>> BoostsInActiveStorePacks;
    static inline std::map<std::string, std::string, std::less<>> PromoPacksWithTempBoosts;

    ItemsHandler() = default;
    virtual ~ItemsHandler() = default;

    // --- the configuration's tables (null: empty)
    void ItemDetails(engine::JsonPtr table) { m_ItemsDetails = std::move(table); }
    const engine::JsonPtr& ItemDetails() const { return m_ItemsDetails; }
    void StoreItems(engine::JsonPtr table) { m_StoreItems = std::move(table); }
    const engine::JsonPtr& StoreItems() const { return m_StoreItems; }
    void AllianceStoreItems(engine::JsonPtr table) { m_AllianceStoreItems = std::move(table); }
    const engine::JsonPtr& AllianceStoreItems() const { return m_AllianceStoreItems; }
    void PlayerBlackMarketItems(engine::JsonPtr table) {
        m_PlayerBlackMarketItems = std::move(table);
    }
    const engine::JsonPtr& PlayerBlackMarketItems() const { return m_PlayerBlackMarketItems; }

    // The player's inventory as the login data gives it: item id to the amount owned.
    engine::Json PlayerItems = engine::Json::Object();

    // --- single records
    // The factory: the record for the item object's "category"; null for a category it does
    // not know (or no object). The record has no `Id` yet. A chest's contents come from the
    // model root's catalogue.
    static std::shared_ptr<Item> GetInitItem(const engine::Json& itemObject);
    // The catalogue's item of that id, with `Id` and the owned `Amount`; null when the catalogue
    // lacks it or the factory gives none.
    std::shared_ptr<Item> GetItem(std::string_view id) const;
    // `GetItem` for an item inside a chest: a chest there lists no contents of its own.
    std::shared_ptr<Item> GetChestContent(std::string_view id) const;
    // The owned count; 0 when not owned.
    std::int32_t GetItemsNoOwned(std::string_view id) const;
    // The price in that list; 0 when the list lacks the id (and for any other list type).
    std::int32_t GetGoldCost(std::string_view id, MarketType type) const;

    // --- lists, in catalogue order (ItemsHandlerLists.cpp)
    // The store's items of a category, or of a category name: `GoldCost` the store price,
    // `Amount` the owned count, `ItemKind` StoreItem. A record without "category" is skipped.
    ItemList GetStoreItems(ItemCategory category) const;
    ItemList GetStoreItems(std::string_view itemCategoryName) const;
    // The owned items of a category (a count above 0) or of a category name (any count, 0
    // included): `Amount` the count, `ItemKind` MyItem. Book-of-war packs are never listed.
    ItemList GetMyItems(ItemCategory category) const;
    ItemList GetMyItems(std::string_view itemCategoryName) const;
    // The owned (MyItem) and the store's (StoreItem) items together, each id once, with the store
    // price as `GoldCost`; an owned entry with a count below 1 drops the id even when the store
    // sells it. By category no march speed-up is listed; by name an id that only an active store
    // pack offers is a PromoPackItem. Book-of-war packs are never listed.
    ItemList GetMyAndStoreItems(ItemCategory category) const;
    ItemList GetMyAndStoreItems(std::string_view itemCategoryName) const;
    // The same among the speed-ups: of one speed-up type, or the march speed-ups.
    ItemList GetMyAndStoreItemsSpeedUp(SpeedUpItemType type) const;
    ItemList GetMyAndStoreItemsMarchSpeedUp() const;
    // The alliance store's items: `GoldCost` the alliance price, `Amount` 0, `ItemKind` NotSet.
    ItemList GetAllianceStoreItems() const;
    // One black-market offer for each catalogue item the black-market prices name: `Id`,
    // `Amount` 0, `ItemKind` StoreItem, `GoldCost` its black-market price, the normal store price
    // as `blackMarketPreviousGoldCost`, exclusive when that price is 0.
    ItemList GetBlackMarketItems() const;
    // The same offer for one id alone (a fresh record); null when the id is not offered.
    std::shared_ptr<Item> GetBlackMarketItem(std::string_view id) const;

    // --- the first owned (or the store's) item of one kind, in catalogue order; null for none
    // Owned Special teleports other than random ones: the first beginner one, else the first.
    std::shared_ptr<ItemTeleport> GetTeleportItem() const;
    // The store's first advanced teleport.
    std::shared_ptr<ItemTeleport> GetTeleportItemDefinition() const;
    std::shared_ptr<ItemMarchRecall> GetMarchRecallItem() const;            // owned War
    std::shared_ptr<ItemMarchRecall> GetMarchRecallStoreItem() const;       // store War
    std::shared_ptr<ItemChangeName> GetChangeNameStoreItem() const;         // store Special
    std::shared_ptr<ItemEquipHeroPreset> GetEquipHeroPresetItem() const;    // owned Special
    std::shared_ptr<ItemResetHeroPreset> GetResetHeroPresetItem() const;    // owned Special
    std::shared_ptr<ItemResetHeroSkills> GetResetHeroSkillsItem() const;    // owned Special
    std::shared_ptr<ItemResetMarchPreset> GetResetMarchPresetItem() const;  // owned Special
    std::shared_ptr<ItemRefreshQuests> GetRefreshQuestsItem(RefreshQuestsType type) const;
    std::shared_ptr<ItemRefreshQuests> GetRefreshQuestsStoreItem(RefreshQuestsType type) const;
    // An owned boost item of that booster name: among the War items for the troop health boost,
    // its debuff and the march speed boost, else among the Special ones.
    bool HasTemporaryBooster(std::string_view boostName) const;

    // --- gold
    // How much of resource `id` (1 to 5) `gold` buys with the store's resource items of that
    // resource, or with the store's items of a category name: the dearest first, as many of each
    // as the gold left pays (a greedy estimate). Items without a positive price are passed over;
    // the total saturates at the largest 64-bit value.
    std::int64_t GetResourceItemsForGold(std::int32_t id, std::uint32_t gold) const;
    std::int64_t GetResourceItemsForGold(std::string_view item, std::uint32_t gold) const;

    // --- owned counts
    // Sets the owned count; an amount below 1 removes the entry.
    void RefreshOwnedItem(std::string_view id, std::int32_t amount);
    // One fewer; nothing when not owned; the entry goes when the count would be below 1.
    void SubtractOwnedItem(std::string_view id);

    // --- teleports
    // The player owns (a count above 0) a Special item that is a beginner teleport.
    bool AreBeginnerTeleportsAvailable() const;
    // Takes every owned beginner teleport out of the inventory (locally; nothing is sent).
    // Nothing without item details or owned items.
    void RemoveBeginnerTeleports();

private:
    // The list category the factory gives a "category" text; none for a text it does not know.
    static std::optional<ItemCategory> CategoryOfKind(std::string_view category);
    // The factory with the contents of chests from `contents` (none without one).
    static std::shared_ptr<Item> MakeItem(const engine::Json& itemObject,
                                          const ItemsHandler* contents);
    std::shared_ptr<Item> MakeBlackMarketOffer(std::string_view id,
                                               const engine::Json& details) const;
    // The walk every list shares, and the first item of one kind (ItemsHandlerLists.cpp).
    template <typename Keep, typename Visit>
    void Walk(Keep keep, Visit visit) const;
    template <typename Kind, typename Test>
    std::shared_ptr<Kind> First(bool owned, std::string_view category, Test test) const;
    // The records of the ids to which `kindOf` (id, "category" text) gives a list kind and that
    // pass `test`: that kind, the owned count as `Amount` (when `withAmount`) and the price of
    // `price` (when given).
    template <typename KindOf, typename Test>
    ItemList Collect(KindOf kindOf, std::optional<MarketType> price, bool withAmount,
                     Test test) const;

    engine::JsonPtr m_ItemsDetails;
    engine::JsonPtr m_StoreItems;
    engine::JsonPtr m_AllianceStoreItems;
    engine::JsonPtr m_PlayerBlackMarketItems;
};

}  // namespace zolt
