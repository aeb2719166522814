/*
 * Answers questions about a building by stepping down the configuration's JSON from kind to level
 * to key, passing null along so that a missing step needs no check on the way. Most getters are
 * one GetAttribute call and a conversion; they differ mainly in what they give for a missing node.
 * The vault bonus comes from a function in one process-wide slot, so every table shares it.
 */
#include "data/ConstructionRequirements.h"

#include <algorithm>
#include <utility>

#include "data/BuildingsTypes.h"
#include "engine/ConvertJson.h"

namespace zolt {

using engine::Json;

namespace {

// A local static is built on first use, so a setter that runs during another file's start-up still
// finds it ready. Reads and writes of the slot itself take no lock.
ConstructionRequirements::ExtraVaultCapacity& VaultSlot() {
    static ConstructionRequirements::ExtraVaultCapacity slot;
    return slot;
}

// Null in gives null out, which is what lets Kind, Level and GetAttribute be nested without tests
// between them.
const Json* Child(const Json* node, std::string_view key) {
    return node ? node->Find(key) : nullptr;
}

// Keeps only the converted value; anything else the conversion returns is dropped, so callers
// cannot tell a stored 0 from a missing or unreadable number.
std::int32_t Int32(const Json* node) {
    return ConvertJson::ToInt32(node).value;
}
std::uint32_t UInt32(const Json* node) {
    return ConvertJson::ToUInt32(node).value;
}

}  // namespace

// Replaces the bonus source for all tables at once; an empty function switches the bonus off.
void ConstructionRequirements::SetExtraVaultCapacity(ExtraVaultCapacity slot) {
    VaultSlot() = std::move(slot);
}

const Json* ConstructionRequirements::Kind(std::int32_t kind) const {
    if (!constructionRequirements) return nullptr;
    // The DecimalKey temporary lives to the end of this full expression, so its view is valid
    // during Find but must not be stored for later.
    return constructionRequirements->Find(DecimalKey(kind).view());
}

const Json* ConstructionRequirements::Level(std::int32_t kind, std::int32_t level) const {
    return Child(Child(Kind(kind), "levels"), DecimalKey(level).view());
}

const Json* ConstructionRequirements::GetAttribute(std::int32_t kind, std::int32_t level,
                                                   std::string_view key) const {
    return Child(Level(kind, level), key);
}

JsonPairs ConstructionRequirements::getResourcesNeeded(std::int32_t kind,
                                                       std::int32_t level) const {
    return JsonPairs::Of(GetAttribute(kind, level, "resources"));
}

JsonPairs ConstructionRequirements::getBuildingsNeeded(std::int32_t kind,
                                                       std::int32_t level) const {
    return JsonPairs::Of(GetAttribute(kind, level, "buildings"));
}

JsonPairs ConstructionRequirements::getRewards(std::int32_t kind, std::int32_t level) const {
    return JsonPairs::Of(GetAttribute(kind, level, "rewards"));
}

JsonPairs ConstructionRequirements::getBonuses(std::int32_t kind, std::int32_t level) const {
    return JsonPairs::Of(GetAttribute(kind, level, "bonuses"));
}

const Json* ConstructionRequirements::GetItems(std::int32_t kind, std::int32_t level) const {
    const Json* items = Child(GetAttribute(kind, level, "requirements"), "items");
    // Callers get null rather than an object or a plain value, so a non-null result can be walked
    // as an array.
    return items && items->IsArray() ? items : nullptr;
}

std::int32_t ConstructionRequirements::getTimeNeeded(std::int32_t kind, std::int32_t level) const {
    return Int32(GetAttribute(kind, level, "time"));
}

std::uint32_t ConstructionRequirements::getBuildingIncome(std::int32_t kind,
                                                          std::int32_t level) const {
    return UInt32(GetAttribute(kind, level, "production"));
}

std::uint32_t ConstructionRequirements::GetCapacity(std::int32_t kind, std::int32_t level) const {
    return UInt32(GetAttribute(kind, level, "capacity"));
}

bool ConstructionRequirements::CanDemolish(std::int32_t kind) const {
    const Json* value = Child(Kind(kind), "canDemolish");
    return value && ConvertJson::ToBoolean(value);
}

bool ConstructionRequirements::CanBuildMultiple(std::int32_t kind) const {
    const Json* value = Child(Kind(kind), "canBuildMoreThanOne");
    return value && ConvertJson::ToBoolean(value);
}

std::uint8_t ConstructionRequirements::GetMaxLevel(std::int32_t kind) const {
    const Json* levels = Child(Kind(kind), "levels");
    if (!levels) return 0;
    // The limit is applied before narrowing: 300 entries give 255, where a bare cast would wrap to
    // 44.
    return static_cast<std::uint8_t>(std::min<std::size_t>(levels->Size(), 255));
}

bool ConstructionRequirements::DisplayDetailsAsBonus(std::int32_t kind, std::int32_t level) const {
    // Tests presence only, so an empty "bonuses" object still counts as true.
    return GetAttribute(kind, level, "bonuses") != nullptr;
}

std::int32_t ConstructionRequirements::GetVaultCapacity(std::int32_t resource,
                                                        std::int32_t level) const {
    // For the storehouse, "capacity" is an object keyed by resource id, not the single number that
    // GetCapacity reads under the same key.
    const Json* entry = Child(GetAttribute(BuildingsTypes::STOREHOUSE, level, "capacity"),
                              DecimalKey(resource).view());
    // Leaving here keeps the slot from being called, and the player's research from being read,
    // for a resource the level does not store.
    if (!entry) return 0;
    const auto& slot = VaultSlot();
    // An empty std::function throws when called, hence the test. The three-argument form then
    // finds the entry again and does the sum.
    return GetVaultCapacity(resource, level, slot ? slot() : 0);
}

std::int32_t ConstructionRequirements::GetVaultCapacity(std::int32_t resource, std::int32_t level,
                                                        std::int32_t extraVaultCapacity) const {
    const Json* entry = Child(GetAttribute(BuildingsTypes::STOREHOUSE, level, "capacity"),
                              DecimalKey(resource).view());
    if (!entry) return 0;
    // Saturating: a huge configured capacity plus the bonus must not wrap around.
    const std::int64_t sum = static_cast<std::int64_t>(Int32(entry)) + extraVaultCapacity;
    // The sum is made in 64 bits first: 2147483000 plus 1000 is 2147484000, which comes back as
    // 2147483647 instead of a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::int32_t ConstructionRequirements::GetBonusesValue(std::string_view key, std::uint8_t level,
                                                       std::int32_t kind) const {
    const Json* bonuses = GetAttribute(kind, level, "bonuses");
    if (!bonuses) return -1;
    return Int32(bonuses->Find(key));
}

std::int32_t ConstructionRequirements::GetTotalBonusesValue(std::string_view key,
                                                            std::uint8_t level, std::int32_t kind,
                                                            bool skipNoIncrease) const {
    const Json* entry = Level(kind, level);
    if (!entry) return -1;
    const Json* bonuses = entry->Find("bonuses");
    const Json* totals = entry->Find("totalBonuses");
    // The test sees the rounded integer: a bonus of 0.5 reads as 0 and counts as no increase,
    // while 0.6 reads as 1 and does.
    const bool increases = bonuses && Int32(bonuses->Find(key)) >= 1;
    if (!increases && skipNoIncrease) return -1;
    if (totals) return Int32(totals->Find(key));
    // Only a level without "totalBonuses" gets here. With the skip set it has already shown a
    // bonus of at least 1, so the answer is -1; 0 needs the skip off and both nodes absent.
    return bonuses ? -1 : 0;
}

std::uint32_t ConstructionRequirements::GetMarchSize(std::int32_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::CASTLE, level, "marchCapacity"));
}

std::uint32_t ConstructionRequirements::GetMaxAllianceHelp(std::int32_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::CASTLE, level, "maxAllianceHelp"));
}

std::int32_t ConstructionRequirements::GetActiveMarchesCapacity(std::int32_t level) const {
    return Int32(GetAttribute(BuildingsTypes::CASTLE, level, "activeMarchesCapacity"));
}

std::uint32_t ConstructionRequirements::GetResourceHelpCapacity(std::int32_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::MARKETPLACE, level, "totalResourceHelpCapacity"));
}

std::uint32_t ConstructionRequirements::GetTradeTax(std::int32_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::MARKETPLACE, level, "totalTax"));
}

float ConstructionRequirements::GetKingTax(std::int32_t level) const {
    return ConvertJson::ToFloat(GetAttribute(BuildingsTypes::MARKETPLACE, level, "kingTax"));
}

std::uint32_t ConstructionRequirements::GetTotalPower(std::int32_t kind, std::int32_t level) const {
    return UInt32(GetAttribute(kind, level, "totalPower"));
}

std::uint32_t ConstructionRequirements::GetEmbassyReinforceCapacity(std::uint8_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::EMBASSY, level, "totalReinforceCapacity"));
}

std::uint32_t ConstructionRequirements::GetTotalCollectionLimit(std::uint8_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::GOLD_MINE, level, "totalCollectionLimit"));
}

std::uint32_t ConstructionRequirements::GetScoutCost(std::uint8_t level) const {
    const Json* value = GetAttribute(BuildingsTypes::WATCHTOWER, level, "totalScout");
    // The default is for an absent key only: a configured 0 stays 0 and makes scouting free.
    return value ? UInt32(value) : 1000;
}

std::uint32_t ConstructionRequirements::GetHallOfWarRallyCapacity(std::uint8_t level) const {
    return UInt32(GetAttribute(BuildingsTypes::HALL_OF_WAR, level, "totalRallyCapacity"));
}

}  // namespace zolt
