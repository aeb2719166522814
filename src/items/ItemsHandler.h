// `ItemsHandler`: the item catalogue and the player's inventory, reached as `Game.Items`. The
// model root makes one when it is created and keeps it across logins.
//
// It holds five JSON tables keyed by the item id as text, exactly as the server sent them: the
// configuration's item details ("gameItems"), store, alliance-store and black-market prices, and
// the player's owned counts (the login data's "items"). The configuration tables alias the shared
// configuration document and are replaced whole by each configuration that carries them; null
// reads as an empty table. Counts and prices are read from the value's text as 32-bit integers
// (not a number: 0). The catalogue order is the order of the keys of the item details.
//
// Records are snapshots: every lookup builds new `Item` records through the factory
// (`GetInitItem`), so callers may change what they get. The factory recognises the item kinds by
// "category" (exactly, case and all) and gives each its list category, sort key and quantity
// (teleports as `ItemTeleport`, with their type); a category it does not know gives no item, and
// every lookup skips such ids.
//
// Main thread, like the model. The static tables are constant.
#pragma once

#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class Item;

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
    // The items window's tabs (so spelled).
    enum class ItemCategory : std::int32_t {
        None = 0,
        Speedup = 1,
        Resource = 2,
        War = 3,
        Special = 4,
        Tresure = 5
    };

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

    // The boosts that store packs may carry as temporary boosts.
    static constexpr std::array<std::string_view, 8> TemporaryBoosts{
        "troopHealthBooster",   "troopHealthDebuffBooster", "marchSpeedBooster",
        "trainingSpeedBooster", "constructionSpeedBooster", "researchSpeedBooster",
        "troopLoadBooster",     "monsterMarchSpeedBooster"};
    // A daily task's "what" to the sprite the daily-task views show for it.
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
    // not know (or no object). The record has no `Id` yet.
    static std::shared_ptr<Item> GetInitItem(const engine::Json& itemObject);
    // The catalogue's item of that id, with `Id` and the owned `Amount`; null when the catalogue
    // lacks it or the factory gives none.
    std::shared_ptr<Item> GetItem(std::string_view id) const;
    // The owned count; 0 when not owned.
    std::int32_t GetItemsNoOwned(std::string_view id) const;
    // The price in that list; 0 when the list lacks the id (and for any other list type).
    std::int32_t GetGoldCost(std::string_view id, MarketType type) const;

    // --- lists
    // One black-market offer for each catalogue item the black-market prices name, in catalogue
    // order: `Id`, `Amount` 0, `ItemKind` StoreItem, `GoldCost` its black-market price, the normal
    // store price as `blackMarketPreviousGoldCost`, exclusive when that price is 0.
    std::vector<std::shared_ptr<Item>> GetBlackMarketItems() const;
    // The same offer for one id alone (a fresh record); null when the id is not offered.
    std::shared_ptr<Item> GetBlackMarketItem(std::string_view id) const;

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
    std::shared_ptr<Item> MakeBlackMarketOffer(std::string_view id,
                                               const engine::Json& details) const;

    engine::JsonPtr m_ItemsDetails;
    engine::JsonPtr m_StoreItems;
    engine::JsonPtr m_AllianceStoreItems;
    engine::JsonPtr m_PlayerBlackMarketItems;
};

}  // namespace zolt
