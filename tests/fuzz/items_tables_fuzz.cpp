// The item catalogue from any JSON document: its "gameItems", "storeItems", "allianceStoreItems",
// "blackMarketStoreItems" and "items" tables (a member that is missing or of another kind is
// used as it is) go to the factory and to every list and lookup, and every record found is asked
// for what the rows read. None of it may crash or recurse without end (a chest may name itself),
// and the lists keep their invariants: each id at most once, counts above 0 where promised.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "items/ItemResourcePack.h"
#include "items/ItemsHandler.h"

using zolt::Item;
using zolt::ItemsHandler;
using zolt::engine::Json;
using zolt::engine::JsonPtr;
using Category = ItemsHandler::ItemCategory;

namespace {

// Returns a pointer to one member that shares ownership of the whole document, so the table is not
// copied and stays valid as long as the handler holds it. A missing key gives null, which the
// setters then receive.
JsonPtr Table(const JsonPtr& document, std::string_view key) {
    const Json* table = document->Find(key);
    return table ? JsonPtr(document, table) : nullptr;
}

// Aborts on a null item or a repeated id in one list. The same id may still appear in two
// different lists, because the set is new for each call.
void Check(const ItemsHandler::ItemList& items, bool ownedAboveZero) {
    std::set<std::string> ids;
    for (const auto& item : items) {
        // The null test comes first, so the id is read only from a real item; insert reports false
        // in its second part when the id was already there.
        if (!item || !ids.insert(item->Id).second) std::abort();
        // With the flag set, an amount of 0 or below fails; 1 is the smallest that passes.
        if (ownedAboveZero && item->Amount < 1) std::abort();
        (void)item->CanUseMultiple();
        (void)item->GetItemTier();
        // Looks one level into a chest and does not follow its contents, so a chest that lists
        // itself ends here too. The cast gives null for other kinds of item, which skips the loop.
        if (const auto* chest = dynamic_cast<const zolt::ItemResourcePack*>(item.get()))
            for (const auto& content : chest->Items())
                if (!content) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetConsole(false), true);
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    // The tables point into this document, so it moves into shared ownership before they are
    // taken; parsed.value must not be read after this.
    const JsonPtr document = zolt::engine::Share(std::move(parsed.value));

    ItemsHandler items;
    items.ItemDetails(Table(document, "gameItems"));
    items.StoreItems(Table(document, "storeItems"));
    items.AllianceStoreItems(Table(document, "allianceStoreItems"));
    items.PlayerBlackMarketItems(Table(document, "blackMarketStoreItems"));
    // The owned items are a copy of their own, unlike the tables above. Without an "items" member
    // the handler keeps what it was constructed with.
    if (const Json* owned = document->Find("items")) items.PlayerItems = owned->Clone();
    // This map is static, so a new handler does not empty it. It is cleared here and again at the
    // end, or one input's boosts would show up in the next.
    ItemsHandler::BoostsInActiveStorePacks.clear();
    if (const Json* promo = document->Find("promo"))
        for (const auto& member : promo->Members())
            ItemsHandler::BoostsInActiveStorePacks[member.key] = member.value.Text();

    // Looks up each id the catalogue itself names. With no "gameItems" the pointer is null and the
    // loop is skipped, but the lists below are still asked for.
    if (const auto& details = items.ItemDetails())
        for (const auto& member : details->Members()) {
            (void)ItemsHandler::GetInitItem(member.value);
            (void)items.GetItem(member.key);
            (void)items.GetItemsNoOwned(member.key);
        }
    for (const auto category : {Category::None, Category::Speedup, Category::Resource,
                                Category::War, Category::Special, Category::Tresure}) {
        Check(items.GetStoreItems(category), false);
        // Of all the lists checked here, only the owned items by category must have amounts of at
        // least 1.
        Check(items.GetMyItems(category), true);
        Check(items.GetMyAndStoreItems(category), false);
    }
    // The empty name is tried as well. The amount 0xffffffff is 4294967295, the largest 32-bit
    // unsigned value, which puts the gold sums at their upper limit.
    for (const std::string_view name : {"vipPoints", "LORDXP", "bookmarkSlots", "changeSide",
                                        "heroStamina", "troopAttackBooster", ""}) {
        Check(items.GetStoreItems(name), false);
        Check(items.GetMyItems(name), false);
        Check(items.GetMyAndStoreItems(name), false);
        (void)items.GetResourceItemsForGold(name, 0xffffffffu);
        (void)items.HasTemporaryBooster(name);
    }
    for (const auto type : {zolt::SpeedUpItemType::Normal, zolt::SpeedUpItemType::Train,
                            zolt::SpeedUpItemType::Research, zolt::SpeedUpItemType::Upgrade,
                            zolt::SpeedUpItemType::HealTroops})
        Check(items.GetMyAndStoreItemsSpeedUp(type), false);
    Check(items.GetMyAndStoreItemsMarchSpeedUp(), false);
    Check(items.GetAllianceStoreItems(), false);
    Check(items.GetBlackMarketItems(), false);
    // Asks by number, 0 to 6, for the same largest amount. A total that came out negative, as a
    // wrapped sum could, aborts; the results of the calls by name above are not checked.
    for (std::int32_t resource = 0; resource <= 6; ++resource)
        if (items.GetResourceItemsForGold(resource, 0xffffffffu) < 0) std::abort();
    (void)items.GetTeleportItem();
    (void)items.GetTeleportItemDefinition();
    (void)items.GetMarchRecallItem();
    (void)items.GetMarchRecallStoreItem();
    (void)items.GetChangeNameStoreItem();
    (void)items.GetEquipHeroPresetItem();
    (void)items.GetResetHeroPresetItem();
    (void)items.GetResetHeroSkillsItem();
    (void)items.GetResetMarchPresetItem();
    for (const auto type : {zolt::RefreshQuestsType::None, zolt::RefreshQuestsType::Daily,
                            zolt::RefreshQuestsType::Alliance, zolt::RefreshQuestsType::Vip}) {
        (void)items.GetRefreshQuestsItem(type);
        (void)items.GetRefreshQuestsStoreItem(type);
    }
    (void)items.AreBeginnerTeleportsAvailable();
    // Runs after the lookups, so they all saw the owned items before the removal.
    items.RemoveBeginnerTeleports();
    ItemsHandler::BoostsInActiveStorePacks.clear();
    return 0;
}
