// `Game`: the model root, the one owner of the client's copy of the game state: the player's
// record, gold and resources, the city's buildings, the running timers, troops, hero, items and
// boosts, alliance, chat, quests and the tuning values of the server configuration. Every value a
// window shows comes from here. It holds no rules beyond a handful of small operations (boosts,
// supplies expiry, marches capacity, builders, the gold mine's limit, help requests, the language
// chat room, resources).
//
// Lifetime: created on first use through `Instance` (the hub's creation touches it first) and
// never destroyed or replaced. `ResetGameData`, before every login, empties the per-login parts
// and keeps the rest: gold, resources, items, bonuses, VIP state, the hero and its equipment and
// supplies, the healing, alliance-quest, VIP-quest and hero-upgrade timers, every capacity and
// counter, the chat histories, bookmarks, the other members' help requests, the highest building
// levels, the research slots and every configuration table except the four the configuration
// refills at each login (knights, referral rewards, alliance gifts, landmark bonuses).
//
// Members are public fields, as the records of the other subsystems are built by their own code
// and handed over whole (null, an empty container or the zero value until then). Records of later
// subsystems are held by pointer and only declared here; lists that start as no list are empty
// lists. Members marked static belong to the class and survive the reset unless it says otherwise.
//
// Threads: main thread only, without locks. Socket threads never write here: a push handler is
// handed to the main thread's inbox first and applies its changes when it runs there. The
// operations check it: one called off the main thread while an App runs writes nothing and logs an
// error (`OnMainThread`). The one exception is `TimeOffset`, an atomic that any thread may read
// for the server-corrected clock (`Utils` reads it through `UtilsHooks::TimeOffset`).
#pragma once

#include "core/Bonuses.h"
#include "core/Perks.h"
#include "core/VipLevel.h"
#include "data/DateTime.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "map/Landmark.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

// core
class BuildingCapacities;
class Resource;
class User;
class VIPState;
// data
class InstantBuildCosts;
class Monsters;
class Requirements;
// city
class Building;
class EmbassyBuildingDetails;
class HealTroopsTimer;
class Research;
class ResearchTimer;
class TrainTroopsTimer;
class UpgradeBuildingTimer;
// map
class Bookmark;
class FortsHandler;
class KingdomsHandler;
class WorldTile;
// marches
class ActiveReinforcement;
class GatheringTimer;
class MarchTimer;
class Rally;
class StartRallyTimer;
// items
class Booster;
class Item;
class ItemsHandler;
// heroes
class EquipmentItemDefinition;
class HeroEquipmentState;
class HeroHandler;
class HeroPresets;
class HeroSuppliesState;
class Knight;
class SuppliesItemDefinition;
class UpgradeHeroEquipmentTimer;
class UpgradeHeroSuppliesTimer;
// alliance
class Alliance;
class AllianceGift;
class AllianceGiftItem;
class WonderTitle;
// comms
class BattleReport;
class ChatMessage;
// quests
class AllianceQuestTimer;
class DailyQuestTimer;
class GameEvent;
class VipQuestTimer;
// store
class GameStorePack;
class IAPProduct;
class IAPStoreProduct;
class StorePackInfo;
class Subscription;
// services
class AppsFlyerEvent;
class PushSettingsItem;

// Unread counts are the server's and may be anything: summed and moved within 32 bits, never
// wrapped.
constexpr std::int32_t AddCounts(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        a + b + c, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}
// One count moved by `by` (a message arrived or was read), likewise.
constexpr void MoveCount(std::int32_t& count, std::int64_t by) {
    count = AddCounts(count, by);
}

class Game {
public:
    enum class Chatroom : std::int32_t { Alliance = 0, Kingdom = 1, Language = 2 };
    enum class RateMyAppBehaviour : std::int32_t { Default = 1, Intrusive = 2 };
    enum class ConnectivityPriority : std::int32_t { Facebook = 1, GooglePlay = 2 };

    struct LandmarkBonus {
        std::uint32_t BonusID = 0;
        std::uint32_t BonusValue = 0;
    };

    // Builder slots are 1 and 2, so slot numbers stay below this.
    static constexpr std::int32_t MAX_BUILDERS = 3;
    static constexpr std::size_t kBuildingSlots = 256;  // by city tile
    static constexpr std::size_t kResearchSlots = 128;  // by research type id

    // clang-format off
    static constexpr std::array<std::string_view, 41> LanguageChatNames{
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Catalan", "Chinese", "Czech", "Danish",
        "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
        "Hebrew", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
        "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian",
        "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
        "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hungarian"};
    static constexpr std::array<std::string_view, 29> WebGLLanguageChatNames{
        "Afrikaans", "Basque", "Catalan", "Czech", "Danish", "Dutch", "English", "Estonian",
        "Faroese", "Finnish", "French", "German", "Icelandic", "Indonesian", "Italian", "Latvian",
        "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "SerboCroatian", "Slovak",
        "Slovenian", "Spanish", "Swedish", "Turkish", "Vietnamese", "Hungarian"};
    // clang-format on

    // The preferences keys the root keeps.
    static constexpr std::string_view kSelectedLanguageChatKey = "selectedLanguageChat";
    static constexpr std::string_view kDisableGooglePlaySilentAuthKey =
        "DisableGooglePlaySilentAuth";

    static Game& Instance();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // True on the App's main thread (or while no App runs: tools and plain tests). Otherwise
    // false, with one error line naming `operation`: the caller must write nothing.
    static bool OnMainThread(std::string_view operation);

    // ===== Clock
    // The correction from the device's clock to the server's: server time is the device's
    // universal time plus this. Any thread.
    TimeSpan TimeOffset() const {
        return TimeSpan(m_TimeOffsetTicks.load(std::memory_order_acquire));
    }
    void SetTimeOffset(TimeSpan offset) {
        m_TimeOffsetTicks.store(offset.count(), std::memory_order_release);
    }

    // ===== Player and account
    // Null until the connector's login reply.
    std::shared_ptr<zolt::User> User;
    std::optional<std::string> FBUserName;
    std::optional<std::string> GPUserId;
    bool IsPlayerSideSelected = false;
    std::optional<std::string> ReferralCode;
    engine::JsonPtr ReferrerDetails;
    std::optional<std::string> StoreGroup;
    std::int32_t PromosDisplayMode = 0;
    std::vector<std::string> FacebookInvites;  // the login data's list; the reset keeps it
    std::vector<std::string> FacebookInvitedTokens;
    std::int32_t FBGoldCollectedCount = 0;
    std::uint32_t GoldRewardInvite = 0;
    std::map<std::uint32_t, engine::JsonPtr> ReferralRewards;  // by referral level
    // The gold of a castle level's referral reward ("gold" of its entry); 200 for a level the
    // table has no entry for.
    std::uint32_t GetReferalGoldForLevel(std::int32_t castleLevel) const;
    bool IsDay0 = false;                                       // the account is less than a day old

    // ===== Gold and resources
    std::uint32_t GoldAmount = 0;
    // The player's resources by type (1 stone to 5 silver); slot 0 is never used. Null until the
    // first store.
    std::array<std::shared_ptr<Resource>, 6> m_Resources;
    std::uint32_t LimitJumpersResources = 0;
    // The gold mine's total collection limit at its level; 0 without a gold mine in the city.
    std::uint32_t GoldCollectLimit() const;

    // ===== City, buildings and research
    // Completed buildings by city tile; tile 0 holds the castle.
    std::array<std::shared_ptr<Building>, kBuildingSlots> m_Buildings;
    // Building type id to the highest level among its completed buildings.
    std::map<std::int32_t, std::int32_t> m_BuildingsMaxLevel;
    bool hasUniversityBuilding = false;
    bool hasStorehouseBuilding = false;
    bool hasWatchtowerBuilding = false;
    bool hasMarketplaceBuilding = false;
    bool hasGoldMineBuilding = false;
    bool hasEmbassyBuilding = false;
    bool hasHallOfWarBuilding = false;
    // Null until the first building-capacities push.
    std::shared_ptr<const zolt::BuildingCapacities> BuildingCapacities;
    std::uint32_t TrainCapacity = 0;
    // Troops per march, from the castle's level (the castle placement sets it).
    std::uint32_t MarchSize() const { return m_MarchSize; }
    std::int32_t ActiveMarchesCapacity = 0;
    std::uint32_t MarketplaceCapacity = 0;
    float MarketplaceTax = 0;
    std::shared_ptr<EmbassyBuildingDetails> EmbassyDetails;
    // The number of castle levels.
    static inline std::uint8_t constructionMaxLevel = 0;
    // 2 with the perk "secondBuilder", else 1: builder slots 1 to this are in use.
    std::int32_t NrOfBuilders() const;
    // Research records by research type id; the hub renews the slots before each login.
    std::array<std::shared_ptr<Research>, kResearchSlots>& Researches() { return m_Researches; }
    const std::array<std::shared_ptr<Research>, kResearchSlots>& Researches() const {
        return m_Researches;
    }
    std::shared_ptr<zolt::Requirements> Requirements;
    std::shared_ptr<const zolt::InstantBuildCosts> InstantBuildCosts;

    // ===== Running timers (null or empty while nothing runs)
    // Builder slot (1 or 2) to its construction timer or none.
    std::map<std::int32_t, std::shared_ptr<UpgradeBuildingTimer>> BuildingTimers;
    std::shared_ptr<zolt::ResearchTimer> ResearchTimer;
    std::shared_ptr<TrainTroopsTimer> TrainTimer;
    std::shared_ptr<HealTroopsTimer> HealTimer;
    std::shared_ptr<zolt::DailyQuestTimer> DailyQuestTimer;
    std::shared_ptr<zolt::AllianceQuestTimer> AllianceQuestTimer;
    std::shared_ptr<zolt::VipQuestTimer> VipQuestTimer;
    std::vector<std::shared_ptr<MarchTimer>> MarchTimers;
    std::vector<std::shared_ptr<StartRallyTimer>> StartRallyTimers;
    std::vector<std::shared_ptr<GatheringTimer>> GatheringTimers;
    std::shared_ptr<UpgradeHeroEquipmentTimer> UpgradeEquipmentTimer;
    std::shared_ptr<UpgradeHeroSuppliesTimer> UpgradeSuppliesTimer;

    // ===== Troops
    engine::JsonPtr UserTroops;
    engine::JsonPtr UserInjuredTroops;
    std::int32_t MaxTroopsTierLevel = 0;
    // Troop type (1 to 4) to the localized names of the troop types it is strong (weak) against.
    std::map<std::int32_t, std::vector<std::string>> TroopStrongAgainst;
    std::map<std::int32_t, std::vector<std::string>> TroopWeakAgainst;
    std::uint32_t TotalTroopsKilled = 0;
    std::uint32_t TotalMonstersKilled = 0;

    // ===== Hero
    // Never null: made with the root.
    std::shared_ptr<zolt::HeroHandler> HeroHandler;
    // Empty ones made with the root; each login's "equipment" replaces the first, and a login
    // with "supplies" the second.
    std::shared_ptr<HeroEquipmentState> HeroCurrentEquipment;
    std::shared_ptr<HeroSuppliesState> HeroCurrentSupplies;
    // The configuration's catalogues, in its order.
    std::vector<std::shared_ptr<EquipmentItemDefinition>> AvailableEquipmentItems;
    std::vector<std::shared_ptr<SuppliesItemDefinition>> AvailableSuppliesItems;
    // Never null: made with the root; the reset empties its lists in place.
    std::shared_ptr<zolt::HeroPresets> HeroPresets;
    std::map<std::uint32_t, std::shared_ptr<Knight>> Knights;

    // ===== Items, boosts, store and VIP
    // Never null: made with the root.
    std::shared_ptr<ItemsHandler> Items;
    // At most one boost per name (`AddActiveBoost`), in the order of the last additions.
    std::vector<std::shared_ptr<Booster>> ActiveBoosts;
    std::vector<std::shared_ptr<Item>> BlackMarketItem;
    std::uint32_t BlackMarketRefreshesCount = 0;
    std::uint32_t BlackMarketRefreshesStep = 0;
    std::uint32_t BlackMarketRefreshesMaxCost = 0;
    // Replaced whole by each bonuses push; the first record reads 0 everywhere.
    zolt::Bonuses Bonuses;
    zolt::Perks Perks;
    // Null until the login data.
    std::shared_ptr<VIPState> VipState;
    // VIP level to its row, from the configuration's "vipLevels".
    static inline std::map<std::uint32_t, VipLevel> VIPLevels;
    // Store pack id to the player's subscription.
    std::map<std::int32_t, std::shared_ptr<Subscription>> PlayerSubscriptions;
    std::vector<std::shared_ptr<GameStorePack>> GameStorePacks;
    std::vector<std::shared_ptr<IAPProduct>> GameProducts;
    std::vector<std::int32_t> GameSubscriptionPacksInternalIds;
    std::vector<std::shared_ptr<IAPStoreProduct>> InAppPurchaseStoreItems;
    std::map<std::int32_t, std::vector<std::shared_ptr<IAPStoreProduct>>>
        InAppPurchaseStoreItemsTierTypes;
    std::vector<std::shared_ptr<StorePackInfo>> StorePacksInfo;
    engine::Json StorePacks = engine::Json::Array();
    bool AreCouponsHidden = false;

    // ===== World map and marches
    // Null until the first configuration.
    std::shared_ptr<KingdomsHandler> Kingdoms;
    // Never null: made with the root, without tables.
    std::shared_ptr<zolt::Monsters> Monsters;
    // Never null: made with the root, empty.
    std::shared_ptr<FortsHandler> Forts;
    std::int32_t FortStaminaCost = 0;
    // (map record kind, level) pairs; the kind is a value of the map cache's resource types.
    std::vector<std::pair<std::int32_t, std::int32_t>> AttackableTilesLevels;
    float TradeMarchBaseSpeed = 0;
    std::uint16_t LandmarkRadius = 0;
    std::uint16_t WarZoneRadius = 50;
    // Real kingdom id to its landmarks in the order received.
    std::map<std::uint32_t, std::vector<Landmark>> Landmarks;
    static inline std::array<Landmark, 4> KingdomLandmarks{};
    // Landmark type to its bonus, from the configuration's "landmarkTypes".
    static inline std::map<std::uint32_t, LandmarkBonus> LandmarkBonuses;
    std::vector<std::shared_ptr<Bookmark>> Bookmarks;
    std::uint32_t BookmarksCapacity = 0;
    std::uint32_t MaxBookmarksCapacity = 0;
    std::map<std::uint32_t, std::shared_ptr<Rally>> Rallies;
    std::map<std::uint32_t, std::shared_ptr<Rally>> DefensiveRallies;
    std::shared_ptr<Rally> SelectedRally;
    // Player id to the reinforcement that player sent.
    std::map<std::int32_t, std::shared_ptr<ActiveReinforcement>> ActiveReinforcements;
    // Preset index to the march preset's node.
    std::map<std::int32_t, engine::JsonPtr> MarchPresets;
    engine::Ref<WorldTile> ClosestLowLevelMonster;  // a tile the 2D map owns
    engine::Vector2 ClosestLowLevelMonsterPosition;
    // The monster spawned for the onboarding, kept in the preferences by the map's tile push:
    // its kingdom-local x and y and its real kingdom (read back by `HasMonsterSpawned`).
    static constexpr std::string_view kOnboardingMonsterX = "OnboardingMonsterSpanedX";
    static constexpr std::string_view kOnboardingMonsterY = "OnboardingMonsterSpanedY";
    static constexpr std::string_view kOnboardingMonsterK = "OnboardingMonsterSpanedK";

    // ===== Alliance and kingdom
    std::vector<std::shared_ptr<Alliance>> Alliances;
    std::int32_t AlliancePoints = 0;
    std::int32_t HelpAlliancePoints = 0;
    std::uint32_t AllianceGiftLevel = 0;
    std::uint32_t AllianceGiftPointsCurrent = 0;
    std::uint32_t AllianceGiftPointsRequired = 0;
    std::vector<std::shared_ptr<AllianceGift>> PlayerAllianceGifts;
    // Gift type to its item, from the configuration's "allianceGifts".
    static inline std::map<std::uint32_t, std::shared_ptr<AllianceGiftItem>> AllianceGifts;
    // Title id to the title, from the configuration's "kingdomTitles".
    static inline std::map<std::uint32_t, std::shared_ptr<WonderTitle>> WonderTitles;
    // "" then the five alliance rank names, in the language of the root's creation.
    std::array<std::string, 6> RankNames;
    // The player's own open help requests (an array of entries edited in place).
    engine::Json UserHelpRequests = engine::Json::Array();
    // Other members' open help requests; through the help-request operations below.
    engine::Json m_HelpRequests = engine::Json::Array();
    engine::JsonPtr AllianceEventMembers;

    // ===== Chat, mail and reports
    std::vector<std::shared_ptr<ChatMessage>> KingdomChatHistory;
    std::vector<std::shared_ptr<ChatMessage>> AllianceChatHistory;
    std::vector<std::shared_ptr<ChatMessage>> LanguageChatHistory;
    Chatroom ActiveChatroom = Chatroom::Alliance;
    std::optional<std::string> ActiveChannelName;
    bool IsKingdomChatJoined = false;
    bool IsAllianceChatJoined = false;
    bool IsLanguageChatJoined = false;
    bool KingdomChatStartedJoin = false;
    bool AllianceChatStartedJoin = false;
    bool LanguageChatStartedJoin = false;
    std::int32_t UnreadConversations = 0;
    std::int32_t UnreadReports = 0;
    std::int32_t UnreadSystemMessages = 0;
    std::vector<std::shared_ptr<BattleReport>> BattleReports;

    // ===== Quests, events and daily rewards
    std::vector<std::shared_ptr<GameEvent>> GameEvents;
    bool ShowHalloweenKillEvent = false;
    std::uint32_t DailyTasksPoints = 0;
    engine::JsonPtr DailyRewards;
    std::int32_t CurrentDayInARow = 0;
    std::int32_t CurrentDayInARowForDailyReward = 0;
    std::int32_t CurrentRewardToBeCollectedForDailyReward = 0;
    bool isDailyBonusAvailable = false;

    // ===== Services and settings
    std::vector<std::shared_ptr<PushSettingsItem>> PushSettings;
    std::vector<std::shared_ptr<AppsFlyerEvent>> AppsFlyerEvents;
    DateTime LastViewedVideoAd = kZeroDateTime;
    TimeSpan VideoAdsInterval{0};
    std::int32_t VideoAdsMinTimer = 0;  // seconds
    std::int32_t VideoAdsMaxTimer = 0;  // seconds
    float VideoAdsSpeedupPercent = 0;
    RateMyAppBehaviour RateAppBehaviour = static_cast<RateMyAppBehaviour>(0);
    std::int32_t RateMyAppGold = 0;
    ConnectivityPriority ConnectivityBehaviour = static_cast<ConnectivityPriority>(0);
    bool ForceGooglePlaySignIn = false;

    // ===== Configuration nodes waiting for their records
    // The sub-objects of the last configuration whose records belong to subsystems still to be
    // built, kept as they came (aliasing the shared configuration document). Each is replaced by
    // the next configuration that carries its key and stays as it was otherwise; null until then.
    struct ConfigurationNodes {
        engine::JsonPtr GameItems;              // "gameItems": the items' details
        engine::JsonPtr StoreItems;             // "storeItems"
        engine::JsonPtr AllianceStoreItems;     // "allianceStoreItems"
        engine::JsonPtr BlackMarketStoreItems;  // "blackMarketStoreItems"
        engine::JsonPtr AllianceGifts;          // "allianceGifts": `AllianceGifts`
        engine::JsonPtr KingdomTitles;          // "kingdomTitles": `WonderTitles`
        engine::JsonPtr Knights;                // "knights": `Knights`
        engine::JsonPtr Troops;                 // "troops": the hub's troop list
        // "researchesMaxLevel": research type id to its maximum level, for the research records.
        std::map<std::int32_t, std::int32_t> ResearchMaxLevels;
    };
    ConfigurationNodes Configuration;

    // ===== Reset
    // Before every login, on the main thread: empties the per-login parts (see the top).
    void ResetGameData();
    // Builder slots 1 and 2 hold no timer.
    void InitUpgradeTimers();

    // ===== Operations
    // Places a completed building (tile and level set) in its slot of `m_Buildings`, replacing
    // what stood there, and updates what the city derives from it: a castle the march size and
    // the active-marches capacity (then `UpdateMarchesCapacity`); a barracks the training
    // capacity (a barracks it replaces is taken off first; saturating); the highest level of its
    // type; the presence flag of a once-only kind; a marketplace its capacity and tax; an embassy
    // `EmbassyDetails`, made for its level. Null or a tile outside the slots: nothing (logged).
    void AddBuilding(std::shared_ptr<Building> building);
    // Takes the completed building off `tile` when the building table lets its kind be
    // demolished ("canDemolish"), and what the city derived from it: a once-only kind's presence
    // flag and a barracks' training capacity (the marketplace figures and the embassy state
    // stay); its type's highest level becomes that of the type's remaining buildings, 0 when
    // none remains. An empty slot or a tile outside the slots: nothing.
    void DemolishBuilding(std::int32_t tile);
    // The presence flag of a once-only kind (storehouse, university, watchtower, marketplace,
    // gold mine, embassy, hall of war); any other type has none and changes nothing.
    void SetPresenceFlag(std::int32_t type, bool present);
    // The completed building on a tile; null for an empty slot or a tile outside 0 to 255.
    std::shared_ptr<Building> GetBuilding(std::int32_t tile) const;
    // The level of the first completed building of the type on the city's tiles 0 to 52; 0 when
    // there is none.
    std::int32_t GetBuildingLevel(std::int32_t type) const;
    // The lowest slot holding a watchtower; -1 when none.
    std::int32_t GetWatchtowerTileId() const;
    bool HasFarmBuildingBuilt() const;
    bool HasBarrackBuildingBuilt() const;
    // Whether the onboarding's monster position is stored ("OnboardingMonsterSpanedX", "...Y",
    // "...K": kingdom-local x, y and the real kingdom); when it is, it becomes
    // `ClosestLowLevelMonsterPosition` as a world grid position.
    bool HasMonsterSpawned();
    // The building table's requirements of the type's level, in this order: the buildings (each
    // type's highest level at least the one asked; a type never built fails), the resources
    // (the current amounts), the items (the owned counts), and for a gold mine a linked
    // social-login account. A level without a list has nothing to check for it.
    bool areConstructionRequirementsMet(std::int32_t type, std::int32_t level) const;
    // "Requirements\n", then "<building> level <n> needed.\n" per required building and
    // "<resource> needed: <amount>.\n" per required resource, with the catalogues' names.
    std::string getRequirementsLabel(std::int32_t type, std::int32_t level) const;

    // Builder slots: those from 1 to `NrOfBuilders` count (a timer the server sends for slot 2
    // without the second builder is held and shown, but not counted).
    // The lowest counted slot without a construction timer; 0 when all are busy.
    std::int32_t GetFreeBuilder() const;
    // Some counted slot holds a timer.
    bool IsBuilding() const;
    // The timer of the first counted slot building on that tile, or of that type; null when none.
    std::shared_ptr<UpgradeBuildingTimer> IsBuildingOnTile(std::int32_t tile) const;
    std::shared_ptr<UpgradeBuildingTimer> IsBuildingType(std::int32_t type) const;
    // The counted timer with the least time left (the lower slot on a tie); null when none.
    std::shared_ptr<UpgradeBuildingTimer> GetFastestBuildTimer() const;
    // Ends the slot's timer (time left 0) and empties the slot; nothing for an empty slot.
    void FreeUpgradeTimer(std::int32_t slot);
    // Makes `booster` the only active boost of its name (exact names), last in the list.
    void AddActiveBoost(std::shared_ptr<Booster> booster);
    // Drops the hero's supplies stacks whose active time has ended (under 1 s left on the
    // server-corrected clock); stacks never started (-1) and stacks with time left stay.
    void ClearExpiredSupplies();
    // Starts a routine on the hub that waits, a test a frame, until city tile 0 holds the castle
    // (reading `m_Buildings` afresh, so a reset keeps it waiting for the next castle), then sets
    // `ActiveMarchesCapacity` to the research's extra march slots plus the castle level's
    // capacity. Without a hub nothing starts (logged).
    void UpdateMarchesCapacity();

    // Stores the record in the slot of its own type; a record of another type than 1 to 5 (an
    // empty one has 0) or none is not stored (logged).
    void setResource(std::shared_ptr<Resource> resource);
    // The record of that type; null before the first store and for a type without a slot.
    std::shared_ptr<Resource> getResource(std::int32_t type) const;

    // The player's own help requests: append an entry; remove that very entry (an element of
    // `UserHelpRequests`, found by identity; any other node changes nothing).
    void AddUserHelpRequest(engine::Json node);
    void RemoveUserHelpRequest(const engine::Json& node);
    // The other members' help requests: replace the list (anything but an array: an empty one,
    // logged), read it, append an entry, remove that very entry, and whether any is open.
    void setHelpsRequested(engine::Json array);
    const engine::Json& getHelpRequests() const { return m_HelpRequests; }
    engine::Json& getHelpRequests() { return m_HelpRequests; }
    void addHelpRequest(engine::Json node);
    void removeHelpRequest(const engine::Json& node);
    bool showHelpAll() const { return m_HelpRequests.Size() > 0; }

    // The language chat room, kept in the preferences as "language_<room>". The first read
    // stores the device's language (English when the device names none) and saves.
    std::string SelectedLanguageChat() const;
    void SetSelectedLanguageChat(std::string_view room);
    // `SelectedLanguageChat` without any "language_": "English".
    std::string ActiveLanguageChat() const;

    // `Forts`, whatever the flag.
    std::shared_ptr<FortsHandler> GetFortsConfig(bool isSuperWonder) const;

private:
    Game();

    std::atomic<std::int64_t> m_TimeOffsetTicks{0};
    std::uint32_t m_MarchSize = 0;
    std::array<std::shared_ptr<Research>, kResearchSlots> m_Researches;
};

}  // namespace zolt
