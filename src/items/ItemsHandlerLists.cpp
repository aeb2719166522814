// The catalogue's lists, the first item of one kind, the resources that gold buys and the
// beginner teleports. Every list walks the item details in order and decides on the record's
// "category" text and the id's tables before it builds a record, so a list costs one record per
// item it keeps, plus a look at every id of the catalogue.
#include "items/ItemsHandler.h"

#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemBoost.h"
#include "items/ItemChangeName.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemResetHeroSkills.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemResource.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"

#include <algorithm>
#include <limits>

namespace zolt {

namespace {

using engine::Json;
using Category = ItemsHandler::ItemCategory;

constexpr std::string_view kBookOfWarPack = "bookOfWarPack";
constexpr std::string_view kMarchSpeedUp = "marchSpeedUp";

// The record's "category" text; empty for none.
std::string_view CategoryText(const Json& record) {
    const Json* category = record.Find("category");
    if (!category || !category->IsScalar() || category->IsNull()) return {};
    return category->Text();
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

bool Has(const engine::JsonPtr& table, std::string_view id) {
    return table && table->Has(id);
}

}  // namespace

template <typename Keep, typename Visit>
void ItemsHandler::Walk(Keep keep, Visit visit) const {
    if (!m_ItemsDetails) return;
    for (const auto& member : m_ItemsDetails->Members()) {
        if (!keep(member.key, member.value)) continue;
        auto item = MakeItem(member.value, this);
        if (!item) continue;
        item->Id = member.key;
        if (!visit(std::move(item))) return;
    }
}

// The first item of the "category" text `category` among the owned ones (a count above 0) or the
// store's, that is a `Kind` passing `test`, with the fields of `GetMyItems` or `GetStoreItems`.
template <typename Kind, typename Test>
std::shared_ptr<Kind> ItemsHandler::First(bool owned, std::string_view category, Test test) const {
    std::shared_ptr<Kind> found;
    Walk(
        [&](const std::string& id, const Json& record) {
            if (CategoryText(record) != category) return false;
            return owned ? GetItemsNoOwned(id) > 0 : Has(m_StoreItems, id);
        },
        [&](std::shared_ptr<Item> item) {
            auto kind = std::dynamic_pointer_cast<Kind>(std::move(item));
            if (!kind || !test(*kind)) return true;
            kind->Amount = GetItemsNoOwned(kind->Id);
            if (owned) {
                kind->ItemKind = zolt::ItemKind::MyItem;
            } else {
                kind->ItemKind = zolt::ItemKind::StoreItem;
                kind->GoldCost = GetGoldCost(kind->Id, MarketType::Normal);
            }
            found = std::move(kind);
            return false;
        });
    return found;
}

// ===== Lists

namespace {
constexpr auto kAny = [](const auto&) { return true; };
}  // namespace

template <typename KindOf, typename Test>
ItemsHandler::ItemList ItemsHandler::Collect(KindOf kindOf, std::optional<MarketType> price,
                                             bool withAmount, Test test) const {
    ItemList items;
    // The walk builds the record of the id it has just kept, so the kind found then is its own.
    std::optional<zolt::ItemKind> kind;
    Walk(
        [&](const std::string& id, const Json& record) {
            kind = kindOf(id, CategoryText(record));
            return kind.has_value();
        },
        [&](std::shared_ptr<Item> item) {
            if (!test(*item)) return true;
            item->ItemKind = *kind;
            if (withAmount) item->Amount = GetItemsNoOwned(item->Id);
            if (price) item->GoldCost = GetGoldCost(item->Id, *price);
            items.push_back(std::move(item));
            return true;
        });
    return items;
}

namespace {

using OptionalKind = std::optional<ItemKind>;

OptionalKind When(bool listed, ItemKind kind) {
    return listed ? OptionalKind(kind) : std::nullopt;
}

// Owned or in the store: an owned entry below 1 drops the id, even when the store sells it.
OptionalKind OwnedOrStore(const ItemsHandler& items, const std::string& id) {
    if (items.PlayerItems.Has(id)) return When(items.GetItemsNoOwned(id) >= 1, ItemKind::MyItem);
    return When(items.StoreItems() && items.StoreItems()->Has(id), ItemKind::StoreItem);
}

}  // namespace

ItemsHandler::ItemList ItemsHandler::GetStoreItems(ItemCategory category) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) {
            return When(Has(m_StoreItems, id) && CategoryOfKind(kind) == category,
                        zolt::ItemKind::StoreItem);
        },
        MarketType::Normal, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetStoreItems(std::string_view itemCategoryName) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) {
            return When(
                Has(m_StoreItems, id) && !kind.empty() && SameIgnoringCase(kind, itemCategoryName),
                zolt::ItemKind::StoreItem);
        },
        MarketType::Normal, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetMyItems(ItemCategory category) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) {
            return When(GetItemsNoOwned(id) > 0 && kind != kBookOfWarPack &&
                            CategoryOfKind(kind) == category,
                        zolt::ItemKind::MyItem);
        },
        std::nullopt, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetMyItems(std::string_view itemCategoryName) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) {
            // Any count: an entry of 0 is listed too.
            return When(PlayerItems.Has(id) && kind != kBookOfWarPack &&
                            SameIgnoringCase(kind, itemCategoryName),
                        zolt::ItemKind::MyItem);
        },
        std::nullopt, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItems(ItemCategory category) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) -> OptionalKind {
            if (kind == kBookOfWarPack || kind == kMarchSpeedUp || CategoryOfKind(kind) != category)
                return std::nullopt;
            return OwnedOrStore(*this, id);
        },
        MarketType::Normal, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItems(std::string_view itemCategoryName) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) -> OptionalKind {
            if (kind == kBookOfWarPack || !SameIgnoringCase(kind, itemCategoryName))
                return std::nullopt;
            if (PlayerItems.Has(id) || Has(m_StoreItems, id)) return OwnedOrStore(*this, id);
            // Neither owned nor in the store: offered by an active store pack, when one does.
            return When(BoostsInActiveStorePacks.contains(id), zolt::ItemKind::PromoPackItem);
        },
        MarketType::Normal, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItemsSpeedUp(SpeedUpItemType type) const {
    return Collect(
        [&](const std::string& id, std::string_view kind) -> OptionalKind {
            if (kind != "speedUp") return std::nullopt;
            return OwnedOrStore(*this, id);
        },
        MarketType::Normal, true,
        [type](const Item& item) {
            const auto* speedUp = dynamic_cast<const ItemSpeedUp*>(&item);
            return speedUp && speedUp->SpeedUpType == type;
        });
}

ItemsHandler::ItemList ItemsHandler::GetMyAndStoreItemsMarchSpeedUp() const {
    return Collect(
        [&](const std::string& id, std::string_view kind) -> OptionalKind {
            if (kind != kMarchSpeedUp) return std::nullopt;
            return OwnedOrStore(*this, id);
        },
        MarketType::Normal, true, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetAllianceStoreItems() const {
    return Collect(
        [&](const std::string& id, std::string_view) {
            return When(Has(m_AllianceStoreItems, id), zolt::ItemKind::NotSet);
        },
        MarketType::Alliance, false, kAny);
}

ItemsHandler::ItemList ItemsHandler::GetBlackMarketItems() const {
    ItemList items;
    if (!m_ItemsDetails || !m_PlayerBlackMarketItems) return items;
    for (const auto& member : m_ItemsDetails->Members()) {
        if (!m_PlayerBlackMarketItems->Has(member.key)) continue;
        if (auto item = MakeBlackMarketOffer(member.key, member.value))
            items.push_back(std::move(item));
    }
    return items;
}

// ===== The first item of one kind

std::shared_ptr<ItemTeleport> ItemsHandler::GetTeleportItem() const {
    using Type = ItemTeleport::Type;
    // The first beginner teleport, else the first other one that is not random.
    const auto beginner = First<ItemTeleport>(
        true, "teleport", [](const ItemTeleport& t) { return t.TeleportType() == Type::Beginner; });
    if (beginner) return beginner;
    return First<ItemTeleport>(
        true, "teleport", [](const ItemTeleport& t) { return t.TeleportType() != Type::Random; });
}

std::shared_ptr<ItemTeleport> ItemsHandler::GetTeleportItemDefinition() const {
    return First<ItemTeleport>(false, "teleport", [](const ItemTeleport& t) {
        return t.TeleportType() == ItemTeleport::Type::Advanced;
    });
}

std::shared_ptr<ItemMarchRecall> ItemsHandler::GetMarchRecallItem() const {
    return First<ItemMarchRecall>(true, "marchRecall", kAny);
}

std::shared_ptr<ItemMarchRecall> ItemsHandler::GetMarchRecallStoreItem() const {
    return First<ItemMarchRecall>(false, "marchRecall", kAny);
}

std::shared_ptr<ItemChangeName> ItemsHandler::GetChangeNameStoreItem() const {
    return First<ItemChangeName>(false, "changeName", kAny);
}

std::shared_ptr<ItemEquipHeroPreset> ItemsHandler::GetEquipHeroPresetItem() const {
    return First<ItemEquipHeroPreset>(true, "equipHeroPreset", kAny);
}

std::shared_ptr<ItemResetHeroPreset> ItemsHandler::GetResetHeroPresetItem() const {
    return First<ItemResetHeroPreset>(true, "resetHeroPreset", kAny);
}

std::shared_ptr<ItemResetHeroSkills> ItemsHandler::GetResetHeroSkillsItem() const {
    return First<ItemResetHeroSkills>(true, "resetHeroSkills", kAny);
}

std::shared_ptr<ItemResetMarchPreset> ItemsHandler::GetResetMarchPresetItem() const {
    return First<ItemResetMarchPreset>(true, "resetMarchPreset", kAny);
}

std::shared_ptr<ItemRefreshQuests> ItemsHandler::GetRefreshQuestsItem(
    RefreshQuestsType type) const {
    return First<ItemRefreshQuests>(true, "refreshMissions", [type](const ItemRefreshQuests& r) {
        return r.QuestType() == type;
    });
}

std::shared_ptr<ItemRefreshQuests> ItemsHandler::GetRefreshQuestsStoreItem(
    RefreshQuestsType type) const {
    return First<ItemRefreshQuests>(false, "refreshMissions", [type](const ItemRefreshQuests& r) {
        return r.QuestType() == type;
    });
}

bool ItemsHandler::HasTemporaryBooster(std::string_view boostName) const {
    const bool war = boostName == "troopHealthBooster" || boostName == "troopHealthDebuffBooster" ||
                     boostName == "marchSpeedBooster";
    // A boost item of another list's category is not looked at.
    if (CategoryOfKind(boostName) != (war ? Category::War : Category::Special)) return false;
    return First<ItemBoost>(true, boostName, [&](const ItemBoost& boost) {
               return boost.BoostName == boostName;
           }) != nullptr;
}

// ===== Gold

namespace {

// Greedy, dearest first: as many of each as the gold left pays. Equal prices keep catalogue
// order. A price from outside that is not positive buys nothing.
std::int64_t ForGold(ItemsHandler::ItemList candidates, std::uint32_t gold) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->GoldCost > b->GoldCost; });
    constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::uint64_t total = 0;
    std::uint64_t left = gold;
    for (const auto& item : candidates) {
        if (item->GoldCost <= 0) continue;
        const std::uint64_t price = static_cast<std::uint32_t>(item->GoldCost);
        const std::uint64_t count = left / price;
        left %= price;
        // count < 2^32 and Quantity < 2^32: the product fits 64 bits; the sum saturates.
        const std::uint64_t gives = count * item->Quantity;
        total = gives > kMax - total ? kMax : total + gives;
    }
    return static_cast<std::int64_t>(total);
}

}  // namespace

std::int64_t ItemsHandler::GetResourceItemsForGold(std::int32_t id, std::uint32_t gold) const {
    ItemList candidates = GetStoreItems(Category::Resource);
    std::erase_if(candidates, [id](const std::shared_ptr<Item>& item) {
        const auto* resource = dynamic_cast<const ItemResource*>(item.get());
        return !resource || resource->Type != id;
    });
    return ForGold(std::move(candidates), gold);
}

std::int64_t ItemsHandler::GetResourceItemsForGold(std::string_view item,
                                                   std::uint32_t gold) const {
    return ForGold(GetStoreItems(item), gold);
}

// ===== Beginner teleports

bool ItemsHandler::AreBeginnerTeleportsAvailable() const {
    return First<ItemTeleport>(true, "teleport", [](const ItemTeleport& t) {
               return t.TeleportType() == ItemTeleport::Type::Beginner;
           }) != nullptr;
}

void ItemsHandler::RemoveBeginnerTeleports() {
    if (!m_ItemsDetails || !PlayerItems.IsObject() || PlayerItems.Empty()) return;
    std::vector<std::string> beginners;
    Walk(
        [&](const std::string& id, const Json& record) {
            return CategoryText(record) == "teleport" && GetItemsNoOwned(id) > 0;
        },
        [&](std::shared_ptr<Item> item) {
            const auto* teleport = dynamic_cast<const ItemTeleport*>(item.get());
            if (teleport && teleport->TeleportType() == ItemTeleport::Type::Beginner)
                beginners.push_back(item->Id);
            return true;
        });
    // Every owned one goes: the entry as a whole, whatever the count (one subtraction per item
    // would take as long as the count the server sent).
    for (const std::string& id : beginners) RefreshOwnedItem(id, 0);
}

}  // namespace zolt
