#include "items/ItemsHandler.h"

#include "items/Item.h"
#include "items/ItemTeleport.h"
#include "session/RecordField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

using engine::Json;
using Category = ItemsHandler::ItemCategory;

// How a kind reads what one item gives.
enum class QuantityRule { One, None, Key, MultiplierPercent };

// How a kind adds to its base sort key.
enum class Offset { Fixed, Resource, SpeedUp, Chest };

struct KindRow {
    std::string_view category;
    Category itemCategory;
    std::int32_t orderIndex;
    QuantityRule quantity;
    std::string_view key = {};
    std::uint32_t fallback = 0;  // when the key is missing
    Offset offset = Offset::Fixed;
};

// clang-format off
constexpr std::array<KindRow, 25> kKinds{{
    {"teleport",         Category::Special,  0,   QuantityRule::One},
    {"gold",             Category::Resource, 0,   QuantityRule::Key, "amount"},
    {"resetHeroSkills",  Category::Special,  10,  QuantityRule::One},
    {"equipHeroPreset",  Category::Special,  15,  QuantityRule::One},
    {"resetMarchPreset", Category::Special,  16,  QuantityRule::One},
    {"resetHeroPreset",  Category::Special,  17,  QuantityRule::One},
    {"bookmarkSlots",    Category::Special,  20,  QuantityRule::Key, "amount"},
    {"bookOfWar",        Category::Special,  25,  QuantityRule::Key, "amount"},
    {"bookOfWarPack",    Category::Special,  30,  QuantityRule::Key, "amount"},
    {"heroStamina",      Category::Special,  35,  QuantityRule::Key, "amount"},
    {"changeName",       Category::Special,  36,  QuantityRule::One},
    {"goldenScroll",     Category::Special,  40,  QuantityRule::Key, "amount"},
    {"upgradeScroll",    Category::Special,  50,  QuantityRule::Key, "amount"},
    {"suppliesChest",    Category::Tresure,  55,  QuantityRule::None, {}, 0, Offset::Chest},
    {"resources",        Category::Resource, 60,  QuantityRule::Key, "quantity", 0, Offset::Resource},
    {"speedUp",          Category::Speedup,  70,  QuantityRule::Key, "seconds", 0, Offset::SpeedUp},
    {"marchSpeedUp",     Category::Speedup,  80,  QuantityRule::MultiplierPercent, "multiplier"},
    {"marchRecall",      Category::War,      90,  QuantityRule::One},
    {"equipmentChest",   Category::Tresure,  110, QuantityRule::None, {}, 0, Offset::Chest},
    {"chest",            Category::Tresure,  120, QuantityRule::None, {}, 0, Offset::Chest},
    {"vipPoints",        Category::Special,  130, QuantityRule::Key, "amount", 1},
    {"vipTime",          Category::Special,  140, QuantityRule::Key, "seconds", 1},
    {"lordXp",           Category::Special,  150, QuantityRule::Key, "amount", 1},
    {"refreshMissions",  Category::Special,  160, QuantityRule::Key, "amount"},
    {"changeSide",       Category::Special,  170, QuantityRule::One},
}};
// clang-format on

// The boosts listed among the War items; every other booster name is Special.
constexpr std::array<std::string_view, 10> kWarBoosters{
    "troopAttackDebuffBooster",  "troopHealthBooster", "marchSpeedBooster",
    "troopDefenseDebuffBooster", "troopAttackBooster", "peaceShield",
    "marchSizeBooster",          "antiscoutBooster",   "troopDefenseBooster",
    "troopHealthDebuffBooster"};

constexpr std::int32_t kBoostOrderBase = 180;

bool Contains(auto&& range, std::string_view value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

std::int32_t ResourceOffset(const Json& record) {
    switch (GetField<std::int32_t>(record, "resourceType")) {
        case 1:
            return 4;  // stone
        case 2:
            return 5;  // wood
        case 3:
            return 2;  // iron
        case 4:
            return 1;  // food
        case 5:
            return 3;  // silver
        default:
            return 0;
    }
}

std::int32_t SpeedUpOffset(const Json& record) {
    const std::string type = GetField<std::string>(record, "type");
    if (type == "upgrade") return 1;
    if (type == "research") return 2;
    if (type == "train") return 3;
    if (type == "healTroops") return 4;
    return 0;
}

std::int32_t ChestOffset(const Json& record) {
    static constexpr std::array<std::string_view, 9> kWhole{
        "resourcesPack",  "holidayPack",  "easterChest",  "resourcesPack1", "resourcesPack2",
        "resourcesPack3", "speedUpPack1", "speedUpPack2", "speedUpPack3"};
    const std::string type = GetField<std::string>(record, "type");
    const auto whole = std::find(kWhole.begin(), kWhole.end(), type);
    if (whole != kWhole.end()) return static_cast<std::int32_t>(whole - kWhole.begin());
    if (type.find("equipment") != std::string::npos) return 9;
    if (type.find("supplies") != std::string::npos) return 10;
    return 0;
}

std::uint32_t ReadQuantity(const Json& record, const KindRow& kind) {
    switch (kind.quantity) {
        case QuantityRule::One:
            return 1;
        case QuantityRule::None:
            return 0;
        case QuantityRule::Key:
            return GetField<std::uint32_t>(record, kind.key, kind.fallback);
        case QuantityRule::MultiplierPercent: {
            // Taken in double precision and truncated: 0.29 gives 28.
            const double percent = GetField<double>(record, kind.key) * 100.0;
            if (!(percent > 0)) return 0;
            if (percent >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
                return std::numeric_limits<std::uint32_t>::max();
            return static_cast<std::uint32_t>(std::trunc(percent));
        }
    }
    return 0;
}

// A count or price of a table: the value's text as a 32-bit integer; 0 when absent.
std::int32_t ReadCount(const engine::JsonPtr& table, std::string_view id) {
    if (!table) return 0;
    return GetValue<std::int32_t>(table->Find(id), id);
}

}  // namespace

std::optional<BlackMarketPosition> ParseBlackMarketPosition(std::string_view name) {
    if (name == "firstItem") return BlackMarketPosition::firstItem;
    if (name == "secondItem") return BlackMarketPosition::secondItem;
    if (name == "thirdItem") return BlackMarketPosition::thirdItem;
    if (name == "fourthItem") return BlackMarketPosition::fourthItem;
    return std::nullopt;
}

std::optional<std::string_view> ItemsHandler::BoosterNameOf(std::string_view boostKind) {
    for (const auto& [kind, name] : AvailableBoosts)
        if (kind == boostKind) return name;
    return std::nullopt;
}

std::shared_ptr<Item> ItemsHandler::GetInitItem(const Json& itemObject) {
    if (!itemObject.IsObject()) return nullptr;
    const std::string category = GetField<std::string>(itemObject, "category");
    for (const KindRow& kind : kKinds) {
        if (kind.category != category) continue;
        std::shared_ptr<Item> item = kind.category == "teleport"
                                         ? std::make_shared<ItemTeleport>(itemObject)
                                         : std::make_shared<Item>();
        item->ItemCategory = kind.itemCategory;
        item->Quantity = ReadQuantity(itemObject, kind);
        std::int32_t offset = 0;
        switch (kind.offset) {
            case Offset::Fixed:
                break;
            case Offset::Resource:
                offset = ResourceOffset(itemObject);
                break;
            case Offset::SpeedUp:
                offset = SpeedUpOffset(itemObject);
                break;
            case Offset::Chest:
                offset = ChestOffset(itemObject);
                break;
        }
        item->OrderIndex = kind.orderIndex + offset;
        return item;
    }
    for (std::size_t index = 0; index < AvailableBoosts.size(); ++index) {
        const std::string_view booster = AvailableBoosts[index].second;
        if (booster != category) continue;
        auto item = std::make_shared<Item>();
        item->ItemCategory = Contains(kWarBoosters, booster) ? Category::War : Category::Special;
        item->OrderIndex = kBoostOrderBase + static_cast<std::int32_t>(index);
        item->Quantity = GetField<std::uint32_t>(itemObject, "seconds", 1);
        return item;
    }
    return nullptr;
}

std::shared_ptr<Item> ItemsHandler::GetItem(std::string_view id) const {
    if (!m_ItemsDetails) return nullptr;
    const Json* details = m_ItemsDetails->Find(id);
    if (!details) return nullptr;
    auto item = GetInitItem(*details);
    if (!item) return nullptr;
    item->Id = std::string(id);
    item->Amount = GetItemsNoOwned(id);
    return item;
}

std::int32_t ItemsHandler::GetItemsNoOwned(std::string_view id) const {
    return GetValue<std::int32_t>(PlayerItems.Find(id), id);
}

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

std::shared_ptr<Item> ItemsHandler::MakeBlackMarketOffer(std::string_view id,
                                                         const Json& details) const {
    auto item = GetInitItem(details);
    if (!item) return nullptr;
    item->Id = std::string(id);
    item->Amount = 0;
    item->ItemKind = zolt::ItemKind::StoreItem;
    item->GoldCost = GetGoldCost(id, MarketType::Black);
    item->blackMarketPreviousGoldCost = GetGoldCost(id, MarketType::Normal);
    item->blackMarketIsExclussive = item->blackMarketPreviousGoldCost == 0;
    return item;
}

std::vector<std::shared_ptr<Item>> ItemsHandler::GetBlackMarketItems() const {
    std::vector<std::shared_ptr<Item>> items;
    if (!m_ItemsDetails || !m_PlayerBlackMarketItems) return items;
    for (const auto& member : m_ItemsDetails->Members()) {
        if (!m_PlayerBlackMarketItems->Has(member.key)) continue;
        if (auto item = MakeBlackMarketOffer(member.key, member.value))
            items.push_back(std::move(item));
    }
    return items;
}

std::shared_ptr<Item> ItemsHandler::GetBlackMarketItem(std::string_view id) const {
    if (!m_ItemsDetails || !m_PlayerBlackMarketItems) return nullptr;
    if (!m_PlayerBlackMarketItems->Has(id)) return nullptr;
    const Json* details = m_ItemsDetails->Find(id);
    return details ? MakeBlackMarketOffer(id, *details) : nullptr;
}

void ItemsHandler::RefreshOwnedItem(std::string_view id, std::int32_t amount) {
    if (!PlayerItems.IsObject()) PlayerItems = Json::Object();
    if (amount < 1) {
        PlayerItems.Remove(id);
        return;
    }
    PlayerItems.Set(std::string(id), Json::Number(amount));
}

namespace {

bool IsBeginnerTeleport(const Item& item) {
    const auto* teleport = dynamic_cast<const ItemTeleport*>(&item);
    return teleport && teleport->Type() == ItemTeleport::TeleportType::Beginner;
}

}  // namespace

bool ItemsHandler::AreBeginnerTeleportsAvailable() const {
    if (!m_ItemsDetails) return false;
    for (const auto& member : m_ItemsDetails->Members()) {
        if (GetItemsNoOwned(member.key) < 1) continue;
        const auto item = GetInitItem(member.value);
        if (item && item->ItemCategory == Category::Special && IsBeginnerTeleport(*item))
            return true;
    }
    return false;
}

void ItemsHandler::RemoveBeginnerTeleports() {
    if (!m_ItemsDetails || !PlayerItems.IsObject() || PlayerItems.Empty()) return;
    for (const auto& member : m_ItemsDetails->Members()) {
        if (GetItemsNoOwned(member.key) < 1) continue;
        const auto item = GetInitItem(member.value);
        // Every owned one goes: the entry as a whole, whatever the count (one subtraction per
        // item would take as long as the count the server sent).
        if (item && IsBeginnerTeleport(*item)) RefreshOwnedItem(member.key, 0);
    }
}

void ItemsHandler::SubtractOwnedItem(std::string_view id) {
    const Json* owned = PlayerItems.Find(id);
    if (!owned) return;
    const std::int32_t count = GetValue<std::int32_t>(owned, id);
    RefreshOwnedItem(id, count > 1 ? count - 1 : 0);
}

}  // namespace zolt
