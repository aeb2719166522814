/*
 * Applies one configuration message from the server to the game model. LoadDataFromConfig
 * validates the message and the thread, then hands it to a series of section readers, which look
 * up members through Checked so that a missing or wrongly typed section is skipped without
 * stopping the rest. Tables kept for later are stored as aliases into the message instead of
 * copies. Some sections replace their old table, some merge into it, and a few settings fall back
 * to a default when their key is absent. The requirements are built last, and the construction
 * level limit is taken from them.
 */
#include "core/ServerConfiguration.h"
#include "data/ActionExtensions.h"

#include "alliance/AllianceGiftItem.h"
#include "alliance/WonderTitle.h"
#include "city/Troop.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VipLevel.h"
#include "data/InstantBuildCosts.h"
#include "data/Monsters.h"
#include "data/Requirements.h"
#include "data/ResearchTypes.h"
#include "data/SpecialEventHooks.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/HeroHandler.h"
#include "heroes/Knight.h"
#include "heroes/SuppliesItemDefinition.h"
#include "items/ItemsHandler.h"
#include "map/FortsHandler.h"
#include "map/KingdomsHandler.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "store/GameStorePack.h"
#include "store/StorePackInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

namespace {

using engine::Json;
using engine::JsonPtr;

// The building type whose highest level in the requirements becomes Game::constructionMaxLevel.
constexpr std::int32_t kCastleBuildingType = 1;

enum class Expect { Object, Array, Number, Boolean };

// The words carry their article because they complete the warning in Checked, as in: "troops" is
// not an array; skipped.
std::string_view ExpectName(Expect expect) {
    switch (expect) {
        case Expect::Object:
            return "an object";
        case Expect::Array:
            return "an array";
        case Expect::Number:
            return "a number";
        case Expect::Boolean:
            return "a boolean";
    }
    // Reached only by a value outside the enumerators; it keeps the function from ending without a
    // result.
    return "";
}

bool HasKind(const Json& node, Expect expect) {
    switch (expect) {
        case Expect::Object:
            return node.IsObject();
        case Expect::Array:
            return node.IsArray();
        // Texts convert by the same rules, so a quoted number or boolean is still read.
        case Expect::Number:
            return node.IsNumber() || node.IsString();
        case Expect::Boolean:
            return node.IsBool() || node.IsString();
    }
    return false;
}

// The value at hand when it is there and of the expected kind; null when missing or null
// (silently) or of another kind (one line naming `path`).
const Json* Checked(const Json* node, std::string_view path, Expect expect) {
    if (node == nullptr || node->IsNull()) return nullptr;
    if (!HasKind(*node, expect)) {
        engine::Log::Warning("Configuration: \"{}\" is not {}; skipped", path, ExpectName(expect));
        return nullptr;
    }
    return node;
}

// The key doubles as the path in the warning, which suits members of the message's top level.
// Nested members call Checked directly with a dotted path, so that the log line shows where they
// sit.
const Json* Member(const Json& object, std::string_view key, Expect expect) {
    return Checked(object.Find(key), key, expect);
}

std::string Path(std::string_view parent, std::string_view key) {
    std::string path(parent);
    path += '.';
    path += key;
    return path;
}

// A member name that names an id: unsigned decimal digits only, within 32 bits.
std::optional<std::uint32_t> ParseId(std::string_view name, std::string_view parent) {
    std::uint32_t id = 0;
    // An error code alone is not enough: "12a" parses as 12 without error and stops at the letter,
    // so the end position must also match the end of the name. A minus sign fails because the
    // target is unsigned, and "4294967296" fails as out of range. Leading zeros pass, so "07" and
    // "7" give the same id.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("Configuration: \"{}\" has a member \"{}\" that is not an id; skipped",
                             parent, name);
        return std::nullopt;
    }
    return id;
}

JsonPtr Alias(const JsonPtr& document, const Json* node) {
    // The result points at the inner node but shares ownership of the whole document, so a table
    // kept in the model keeps the entire message in memory and stays valid after the caller drops
    // its pointer. A null node gives a null pointer, not one that owns the document and points
    // nowhere.
    return node ? JsonPtr(document, node) : nullptr;
}

// `object[key]` as a number into `field`; `parent` names the object in a line ("" at the top).
template <typename T>
void ReadInto(const Json& object, std::string_view key, T& field, std::string_view parent = {}) {
    // For a member that is missing, null or of another kind, the field is not touched. Callers
    // rely on this in two ways: a local preset with a default takes that default, while a model
    // field passed directly keeps the value from an earlier message.
    std::string path = parent.empty() ? std::string(key) : Path(parent, key);
    if (const Json* node = Checked(object.Find(key), path, Expect::Number))
        ReadValue(node, path, field);
}

bool DebugTrace() {
    // Levels are ordered with the more detailed ones lower. Callers test this before Write,
    // because the text would otherwise be built even when the line is dropped.
    return engine::Log::Level() <= engine::LogLevel::Debug;
}

void ReadPlayerSettings(const Json& config, Game& game) {
    // The default goes through a local, so a message without the key sets the model back to 2
    // instead of keeping the previous value. The gold amount and the connectivity priority below
    // work the same way.
    std::int32_t rateVersion = 2;
    ReadInto(config, "rateMyAppVersion", rateVersion);
    game.RateAppBehaviour = static_cast<Game::RateMyAppBehaviour>(rateVersion);
    std::int32_t rateGold = 500;
    ReadInto(config, "rateMyAppGold", rateGold);
    game.RateMyAppGold = rateGold;

    // There is no default here: without a usable "android" member the coupon setting stays as it
    // was.
    if (const Json* coupons = Member(config, "disableCoupons", Expect::Object)) {
        if (const Json* android =
                Checked(coupons->Find("android"), "disableCoupons.android", Expect::Boolean))
            ReadValue(android, "disableCoupons.android", game.AreCouponsHidden);
    }

    if (const Json* special = Member(config, "specialEvent", Expect::Number)) {
        std::int32_t type = 0;
        // The hook runs only when the value was actually read, so an unreadable one does not
        // announce event type 0.
        if (ReadValue(special, "specialEvent", type))
            SpecialEventHooks::SetRunning(static_cast<SpecialEventType>(type));
    }

    std::int32_t connectivity = 2;
    ReadInto(config, "connectivityPriority", connectivity);
    game.ConnectivityBehaviour = static_cast<Game::ConnectivityPriority>(connectivity);

    bool forceSignIn = false;
    if (const Json* force = Member(config, "forceGooglePlaySignIn", Expect::Boolean))
        ReadValue(force, "forceGooglePlaySignIn", forceSignIn);
    // Stored on each pass, so a message without the key turns the setting off again.
    game.ForceGooglePlaySignIn = forceSignIn;
    // The forced sign-in starts only if neither preference key exists, that is, if the player has
    // no recorded refusal or sign-out on this device. The setting above is stored in either case.
    // With no GameManager instance the attempt is left out.
    if (forceSignIn && !engine::Preferences::HasKey("declinedGooglePlayConnect") &&
        !engine::Preferences::HasKey("signOutGooglePlayConnect"))
        if (GameManager* hub = GameManager::Instance()) hub->SocialAuthenticate(true, true, nullptr);
}

void ReadWorld(const JsonPtr& document, const Json& config, Game& game) {
    // Monster tables: "monsters" only without "newMonsters" (one skipped for its kind counts as
    // missing); a table left out stays as it was.
    const Json* newMonsters = Member(config, "newMonsters", Expect::Object);
    const Json* monsters = newMonsters ? nullptr : Member(config, "monsters", Expect::Object);
    if (newMonsters || monsters) {
        // The object is created once and then reused, so that a message carrying only table "1"
        // leaves the table loaded earlier from "2" in place.
        if (!game.Monsters) game.Monsters = std::make_shared<zolt::Monsters>();
        if (newMonsters) {
            if (const Json* table =
                    Checked(newMonsters->Find("1"), "newMonsters.1", Expect::Object))
                game.Monsters->InitDefault(Alias(document, table));
            if (const Json* table =
                    Checked(newMonsters->Find("2"), "newMonsters.2", Expect::Object))
                game.Monsters->InitSuperWonder(Alias(document, table));
        } else {
            game.Monsters->InitDefault(Alias(document, monsters));
        }
    }

    if (const Json* forts = Member(config, "newForts", Expect::Object))
        game.Forts = std::make_shared<FortsHandler>(*forts);
    // Read straight into the model, so an absent key keeps the current limit; the same holds for
    // the other plain numbers in this function.
    ReadInto(config, "maxBookmarkSlots", game.MaxBookmarksCapacity);
    ReadInto(config, "limitJumpersResources", game.LimitJumpersResources);
    if (const Json* kingdoms = Member(config, "kingdoms", Expect::Object))
        game.Kingdoms = std::make_shared<KingdomsHandler>(Alias(document, kingdoms));
    ReadInto(config, "tradeMarchBaseSpeed", game.TradeMarchBaseSpeed);
}

void ReadItems(const JsonPtr& document, const Json& config, Game& game) {
    // Stores the section under its slot and returns the node found in this message. The return
    // value matters because the slot alone cannot tell a new table from one kept from an earlier
    // message; callers use it to decide whether the catalogue must be refreshed.
    auto keep = [&](std::string_view key, JsonPtr& slot) {
        const Json* node = Member(config, key, Expect::Object);
        if (node) slot = Alias(document, node);
        return node;
    };
    const Json* gameItems = keep("gameItems", game.Configuration.GameItems);
    if (gameItems && DebugTrace())
        engine::Log::Debug("\n[XXX] All types of items (MyItems): {}", gameItems->Write());
    const Json* storeItems = keep("storeItems", game.Configuration.StoreItems);
    if (storeItems && DebugTrace())
        engine::Log::Debug("\n[XXX] All  items in store items: {}", storeItems->Write());
    const Json* allianceStoreItems =
        keep("allianceStoreItems", game.Configuration.AllianceStoreItems);
    if (const Json* blackMarket = Member(config, "blackMarketStore", Expect::Object)) {
        // Both numbers start at 0 and are stored together, so an object with only "step" resets
        // the maximum cost to 0. If the whole object is missing, neither is touched.
        std::uint32_t step = 0;
        std::uint32_t maxCost = 0;
        ReadInto(*blackMarket, "step", step, "blackMarketStore");
        ReadInto(*blackMarket, "maxCost", maxCost, "blackMarketStore");
        game.BlackMarketRefreshesStep = step;
        game.BlackMarketRefreshesMaxCost = maxCost;
    }
    const Json* blackMarketItems =
        keep("blackMarketStoreItems", game.Configuration.BlackMarketStoreItems);
    // The catalogue reads the same nodes; a message without a key leaves that table as it was.
    ItemsHandler& items = *game.Items;
    // These tests use the nodes of this message, not the slots, which may still hold older tables.
    // The slots must already be filled here, since the catalogue receives the owning pointers from
    // them.
    if (gameItems) items.ItemDetails(game.Configuration.GameItems);
    if (storeItems) items.StoreItems(game.Configuration.StoreItems);
    if (allianceStoreItems) items.AllianceStoreItems(game.Configuration.AllianceStoreItems);
    if (blackMarketItems) items.PlayerBlackMarketItems(game.Configuration.BlackMarketStoreItems);
}

void ReadHeroCatalogues(const Json& config, Game& game) {
    if (const Json* equipment = Member(config, "heroEquipment", Expect::Object)) {
        // Definitions are collected in a local list and moved into the model at the end. Equipment
        // is nested two deep, group then piece, and the groups are flattened into this one list in
        // member order. A group or piece that is not an object is skipped on its own.
        std::vector<std::shared_ptr<EquipmentItemDefinition>> items;
        for (const auto& group : equipment->Members()) {
            std::string groupPath = Path("heroEquipment", group.key);
            if (!Checked(&group.value, groupPath, Expect::Object)) continue;
            for (const auto& piece : group.value.Members()) {
                if (!Checked(&piece.value, Path(groupPath, piece.key), Expect::Object)) continue;
                auto definition = std::make_shared<EquipmentItemDefinition>();
                definition->Init(piece.value);
                items.push_back(std::move(definition));
            }
        }
        // The old list is replaced even if no piece was usable, so an empty "heroEquipment" object
        // empties it. The supplies below follow the same rule.
        game.AvailableEquipmentItems = std::move(items);
    }
    if (const Json* supplies = Member(config, "supplies", Expect::Object)) {
        std::vector<std::shared_ptr<SuppliesItemDefinition>> items;
        for (const auto& entry : supplies->Members()) {
            if (!Checked(&entry.value, Path("supplies", entry.key), Expect::Object)) continue;
            auto definition = std::make_shared<SuppliesItemDefinition>();
            definition->Init(entry.value);
            items.push_back(std::move(definition));
        }
        game.AvailableSuppliesItems = std::move(items);
    }
}

void ReadResearchMaxLevels(const Json& config, Game& game) {
    const Json* levels = Member(config, "researchesMaxLevel", Expect::Object);
    if (!levels) return;
    const auto& hooks = ServerConfiguration::GetHooks();
    // Walks the research types known to the client, not the members of the message, so a key at or
    // above Count is never looked at. A type without a usable value keeps its former maximum and
    // fires no event.
    for (std::int32_t type = 0; type < static_cast<std::int32_t>(ResearchTypes::Count); ++type) {
        std::string key = std::to_string(type);
        const Json* value =
            Checked(levels->Find(key), Path("researchesMaxLevel", key), Expect::Number);
        if (!value) continue;
        std::int32_t maxLevel = 0;
        ReadValue(value, "researchesMaxLevel", maxLevel);
        game.Configuration.ResearchMaxLevels[type] = maxLevel;
        // Fired after the new maximum is stored, so a listener that reads the configuration
        // already sees it.
        ActionExtensions::Fire(hooks.SetResearchMaxLevel, type, maxLevel);
    }
    // Fired once, when the whole table has been handled, so listeners can judge availability
    // against the complete set of maximum levels. Without the table the function has returned
    // earlier and this does not fire.
    ActionExtensions::Fire(hooks.SetResearchAvailable);
}

void ReadTables(const JsonPtr& document, const Json& config, Game& game) {
    if (const Json* gifts = Member(config, "allianceGifts", Expect::Object))
        game.Configuration.AllianceGifts = Alias(document, gifts);
    // The kinds come from the node kept, so a configuration without the key (or one applied
    // after the reset before a login) still has them.
    if (const JsonPtr& gifts = game.Configuration.AllianceGifts) {
        // Rebuilt from nothing on each pass, so a kind dropped by a newer table disappears here
        // too.
        Game::AllianceGifts.clear();
        for (const auto& kind : gifts->Members()) {
            auto type = ParseId(kind.key, "allianceGifts");
            if (!type) continue;
            Game::AllianceGifts.insert_or_assign(
                *type, std::make_shared<AllianceGiftItem>(*type, kind.value));
        }
    }

    if (const Json* vipLevels = Member(config, "vipLevels", Expect::Object)) {
        // Cleared only once the section is known to be an object, so a message without it keeps
        // the old levels. If two names give the same id, such as "1" and "01", the later member
        // wins.
        Game::VIPLevels.clear();
        for (const auto& level : vipLevels->Members()) {
            auto id = ParseId(level.key, "vipLevels");
            if (!id || !Checked(&level.value, Path("vipLevels", level.key), Expect::Object))
                continue;
            Game::VIPLevels.insert_or_assign(*id, VipLevel(level.value));
        }
    }
    if (const Json* titles = Member(config, "kingdomTitles", Expect::Object)) {
        Game::WonderTitles.clear();
        // The node is kept beside the parsed titles, so both the raw table and the objects built
        // from it come from the same message.
        game.Configuration.KingdomTitles = Alias(document, titles);
        for (const auto& title : titles->Members()) {
            auto id = ParseId(title.key, "kingdomTitles");
            if (!id || !Checked(&title.value, Path("kingdomTitles", title.key), Expect::Object))
                continue;
            Game::WonderTitles.insert_or_assign(*id, std::make_shared<WonderTitle>(title.value));
        }
    }

    if (const Json* steps = Member(config, "instantBuild", Expect::Array))
        game.InstantBuildCosts = std::make_shared<const zolt::InstantBuildCosts>(*steps);
    ReadInto(config, "landmarkRadius", game.LandmarkRadius);

    if (const Json* landmarks = Member(config, "landmarkTypes", Expect::Object)) {
        // The bonuses are merged, not rebuilt: an id missing from this message keeps its earlier
        // bonus. A null entry is passed over before its name is parsed, so it produces no log
        // line.
        for (const auto& type : landmarks->Members()) {
            if (type.value.IsNull()) continue;
            auto id = ParseId(type.key, "landmarkTypes");
            if (!id || !Checked(&type.value, Path("landmarkTypes", type.key), Expect::Object))
                continue;
            std::string typePath = Path("landmarkTypes", type.key);
            // A new bonus for each type, so a member left out takes the default of LandmarkBonus
            // and not the value of the previous type.
            Game::LandmarkBonus bonus;
            ReadInto(type.value, "bonusId", bonus.BonusID, typePath);
            ReadInto(type.value, "bonusValue", bonus.BonusValue, typePath);
            Game::LandmarkBonuses.insert_or_assign(*id, bonus);
        }
    }
    if (const Json* rewards = Member(config, "referralRewards", Expect::Object)) {
        game.ReferralRewards.clear();
        for (const auto& level : rewards->Members()) {
            auto id = ParseId(level.key, "referralRewards");
            if (!id) continue;
            // The node is kept whatever its kind; the object check below guards only the reading
            // of the gold.
            game.ReferralRewards.insert_or_assign(*id, Alias(document, &level.value));
            // Only level 1 supplies the invitation reward. The id is tested first, so other levels
            // are not checked for their kind and log no warning about it.
            if (*id == 1 &&
                Checked(&level.value, Path("referralRewards", level.key), Expect::Object))
                ReadInto(level.value, "gold", game.GoldRewardInvite, "referralRewards.1");
        }
    }
    if (const Json* knights = Member(config, "knights", Expect::Object)) {
        game.Configuration.Knights = Alias(document, knights);
        for (const auto& knight : knights->Members()) {
            auto id = ParseId(knight.key, "knights");
            if (!id || !Checked(&knight.value, Path("knights", knight.key), Expect::Object))
                continue;
            // Knights are merged by id: one named here gets a new object, one left out stays. Code
            // still holding the earlier pointer keeps seeing the earlier object.
            game.Knights.insert_or_assign(*id, std::make_shared<Knight>(*id, knight.value));
        }
    }
}

// One action per member of "actions", in member order; a name that is no action is skipped.
void ReadAppsFlyerActions(const Json& actions, Game& game) {
    // The events are a list, not a map, so they must be emptied first or each further
    // configuration would append them again.
    game.AppsFlyerEvents.clear();
    for (const auto& action : actions.Members()) {
        const std::string path = Path("appsflyerEvents.actions", action.key);
        const auto name = AppsFlyerEvent::Parse(action.key);
        if (!name) {
            engine::Log::Warning("Configuration: \"{}\" is no attribution action; skipped", path);
            continue;
        }
        if (!Checked(&action.value, path, Expect::Object)) continue;
        // Declared inside the loop so that an action without "count" or "points" gets 0 and does
        // not inherit the numbers of the action before it.
        std::int32_t count = 0;
        std::int32_t points = 0;
        ReadInto(action.value, "count", count, path);
        ReadInto(action.value, "points", points, path);
        game.AppsFlyerEvents.push_back(std::make_shared<AppsFlyerEvent>(*name, count, points));
    }
}

void ReadServices(const JsonPtr& document, const Json& config, Game& game) {
    // Levels and skills are handed over separately, so a message with only one of them leaves the
    // other as it was.
    if (const Json* hero = Member(config, "hero", Expect::Object)) {
        if (const Json* levels = Checked(hero->Find("levels"), "hero.levels", Expect::Object))
            game.HeroHandler->SetHeroLevelsDetails(*levels);
        if (const Json* skills = Checked(hero->Find("skills"), "hero.skills", Expect::Object))
            game.HeroHandler->SetHeroSkillsDetails(*skills);
    }
    if (const Json* events = Member(config, "appsflyerEvents", Expect::Object)) {
        if (const Json* actions =
                Checked(events->Find("actions"), "appsflyerEvents.actions", Expect::Object))
            ReadAppsFlyerActions(*actions, game);
        if (const Json* threshold =
                Checked(events->Find("threshold"), "appsflyerEvents.threshold", Expect::Number))
            ReadValue(threshold, "appsflyerEvents.threshold", AppsFlyerManager::ThresholdValue);
    }
    // The division drops an incomplete tier: 48 entries give 12 tiers, and 50 give 12 as well.
    if (const Json* troops = Member(config, "troops", Expect::Array)) {
        // Four troop types per tier.
        game.MaxTroopsTierLevel = static_cast<std::int32_t>(troops->Size() / 4);
        game.Configuration.Troops = Alias(document, troops);
        // A reference to the shared list, so it is emptied and refilled in place, in the order of
        // the array.
        auto& definitions = GameManager::troops;
        definitions.clear();
        definitions.reserve(troops->Size());
        for (const Json& troop : troops->Elements())
            definitions.push_back(std::make_shared<Troop>(troop));
    }
    if (const Json* ads = Member(config, "videoAds", Expect::Object)) {
        if (const Json* interval =
                Checked(ads->Find("interval"), "videoAds.interval", Expect::Number)) {
            // The number is read as a plain integer and only then given its unit, so the interval
            // in the model is a duration in seconds.
            std::int32_t seconds = 0;
            ReadValue(interval, "videoAds.interval", seconds);
            game.VideoAdsInterval = std::chrono::seconds(seconds);
        }
        ReadInto(*ads, "speedUpPercent", game.VideoAdsSpeedupPercent, "videoAds");
        ReadInto(*ads, "min", game.VideoAdsMinTimer, "videoAds");
        ReadInto(*ads, "max", game.VideoAdsMaxTimer, "videoAds");
    }
    if (const Json* tiles = Member(config, "attackableResourceTiles", Expect::Object)) {
        // Map record kinds: Empty 0 to Fort 9.
        constexpr std::int32_t kMapRecordKinds = 10;
        // Collects pairs of record kind and level. With {"3": {"1": true, "2": false}} the only
        // result is (3, 1): a level counts when its value converts to true, not by merely being
        // listed.
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (std::int32_t kind = 0; kind < kMapRecordKinds; ++kind) {
            std::string kindPath = Path("attackableResourceTiles", std::to_string(kind));
            const Json* levels =
                Checked(tiles->Find(std::to_string(kind)), kindPath, Expect::Object);
            if (!levels) continue;
            for (const auto& level : levels->Members()) {
                // Tested before the name is parsed, so a level that is switched off is dropped
                // without a log line even if its name is not an id.
                if (!ConvertJson::ToBoolean(level.value)) continue;
                auto number = ParseId(level.key, kindPath);
                // ParseId accepts values up to 4294967295, but the pair holds a signed number. A
                // level above 2147483647 is skipped here, since the cast would turn it negative.
                if (!number || *number > static_cast<std::uint32_t>(INT32_MAX)) continue;
                pairs.emplace_back(kind, static_cast<std::int32_t>(*number));
            }
        }
        // The list is replaced as a whole, so kinds missing from this table are no longer
        // attackable by it.
        game.AttackableTilesLevels = std::move(pairs);
    }
    ReadInto(config, "rallyFortStaminaCost", game.FortStaminaCost);
}

}  // namespace

ServerConfiguration::Hooks& ServerConfiguration::GetHooks() {
    // Created on the first call and shared by all callers, so handlers added through the returned
    // reference are the ones fired while a configuration is applied.
    static Hooks hooks;
    return hooks;
}

void ServerConfiguration::LoadDataFromConfig(const engine::JsonPtr& config) {
    // Rejected before the model is touched, so a bad message leaves the whole previous
    // configuration in force. The same goes for the thread check that follows.
    if (!config || !config->IsObject()) {
        engine::Log::Warning("Configuration: the message is not an object; not applied");
        return;
    }
    if (!Game::OnMainThread("ServerConfiguration::LoadDataFromConfig")) return;
    Game& game = Game::Instance();
    const Json& message = *config;
    // The development trace; the message runs to a few hundred KB, so it is only written out
    // when debug lines are kept.
    if (DebugTrace()) engine::Log::Debug("\n[XXX] Config: {}", message.Write());

    if (const Json* packs = Member(message, "storePacksExternalIds", Expect::Array))
        game.GameStorePacks = GameStorePack::Read(*packs);
    if (const Json* packs = Member(message, "storePacks", Expect::Object)) {
        // Emptied only when the new packs are there, then filled with one entry per member in
        // member order; the member names are not used.
        game.StorePacksInfo.clear();
        for (const auto& pack : packs->Members())
            game.StorePacksInfo.push_back(std::make_shared<StorePackInfo>(pack.value));
    }
    ReadPlayerSettings(message, game);
    ReadWorld(config, message, game);
    ReadItems(config, message, game);

    // Kept for the requirements, the last step (missing or of another kind: an empty table).
    const Json* buildings = Member(message, "buildings", Expect::Object);
    const Json* researches = Member(message, "researches", Expect::Object);

    ReadHeroCatalogues(message, game);
    ReadResearchMaxLevels(message, game);
    ReadTables(config, message, game);
    ReadServices(config, message, game);

    // Built anew for each message. If "buildings" or "researches" is missing, its alias is null
    // and the table of an earlier message is not carried over, unlike most tables above.
    game.Requirements =
        std::make_shared<Requirements>(ConstructionRequirements(Alias(config, buildings)),
                                       ResearchRequirements(Alias(config, researches)));
    // Must follow the assignment above, because the limit is read from the requirements just
    // built; placed earlier it would take the limit of the previous configuration.
    Game::constructionMaxLevel =
        game.Requirements->ConstructionRequirements().GetMaxLevel(kCastleBuildingType);
}

}  // namespace zolt
