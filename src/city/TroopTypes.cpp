/*
 * Maps troop tiers and types to translated names, sprite names and unlocking research. Names are
 * built from a localization key made of a type prefix and the tier number. The reverse lookups
 * have no table of their own: they translate each candidate name and compare, so they work only
 * with a name in the language active at the call.
 */
#include "city/TroopTypes.h"

#include "core/Game.h"
#include "data/ResearchTypes.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

namespace {

// Index 0 is a blank filler, so type ids 1 to 4 index this table and the next one directly.
constexpr std::array<std::string_view, 5> kTypeTerms = {"", "InfantryTroops", "RangedTroops",
                                                        "CavalryTroops", "SiegeTroops"};
// The tier number is appended to form the key: tier 4 of type 3 gives "CavalryTroopsTier4".
constexpr std::array<std::string_view, 5> kPrefixes = {
    "", "InfantryTroopsTier", "RangedTroopsTier", "CavalryTroopsTier", "SiegeTroopsTier"};

using R = ResearchTypes::Type;
// Rows: tiers 2 to 5; columns: infantry, ranged, cavalry, siege.
constexpr R kUnlocks[4][4] = {
    {R::Military_Pikemen, R::Military_Longbowmen, R::Military_HeavyCavalry, R::Military_Ballista},
    {R::Military_ArmoredSwordsmen, R::Military_Crossbowmen, R::Military_Templars,
     R::Military_Catapult},
    {R::Military_RoyalGuard, R::Military_Musketeers, R::Military_WarElephants,
     R::Military_Trebuchet},
    {R::Military_InfantryTier5, R::Military_RangedTier5, R::Military_CavalryTier5,
     R::Military_SiegeTier5},
};

// The (tier, type) whose freshly translated name is `name`, tiers rising, types in order.
bool Find(std::string_view name, int& tier, int& type) {
    // The model's highest tier bounds the search: with 5 tiers a miss costs 5 * 4 = 20
    // translations, and with 0 nothing is found. If two troops share a name, the lower tier wins.
    const std::int32_t maxTier = Game::Instance().MaxTroopsTierLevel;
    for (std::int32_t t = 1; t <= maxTier; ++t)
        for (std::uint32_t k = TroopTypes::INFANTRY; k <= TroopTypes::SIEGE; ++k)
            if (TroopTypes::GetNameFromTierAndType(static_cast<std::uint32_t>(t), k) == name) {
                tier = t;
                type = static_cast<int>(k);
                return true;
            }
    return false;
}

}  // namespace

// Translated on the first call and kept from then on; entry 0 stays empty.
const std::array<std::string, 5>& TroopTypes::names() {
    static const std::array<std::string, 5> translated = [] {
        std::array<std::string, 5> texts;
        for (std::uint32_t type = INFANTRY; type <= SIEGE; ++type) texts[type] = TypeNameOf(type);
        return texts;
    }();
    return translated;
}

std::string TroopTypes::TypeNameOf(std::uint32_t type) {
    return IsType(type) ? ScriptLocalization::Translate(kTypeTerms[type]) : std::string();
}

std::string TroopTypes::GetNameFromTierAndType(std::uint32_t tier, std::uint32_t type) {
    if (!IsType(type)) return {};
    return ScriptLocalization::Translate(fmt::format("{}{}", kPrefixes[type], tier));
}

// Tier 0 marks an unknown name, as real tiers start at 1.
int TroopTypes::GetTierFromName(std::string_view localizedName) {
    int tier = 0;
    int type = 1;
    return Find(localizedName, tier, type) ? tier : 0;
}

// An unknown name falls back to type 1, so the result alone does not prove a match.
int TroopTypes::GetTypeFromName(std::string_view localizedName) {
    int tier = 0;
    int type = 1;
    return Find(localizedName, tier, type) ? type : 1;
}

// Runs the search twice, once per number; an unknown name gives "troop_tier_0_1".
std::string TroopTypes::GetTroopSpriteFromName(std::string_view localizedName) {
    return fmt::format("troop_tier_{}_{}", GetTierFromName(localizedName),
                       GetTypeFromName(localizedName));
}

std::string TroopTypes::IconSprite(std::uint32_t tier, std::uint32_t type) {
    return fmt::format("troop_tier_{}_{}", tier, type);
}

std::string TroopTypes::TierSprite(std::uint32_t tier) {
    return fmt::format("icon-tier-{}", tier);
}

// Tier 1 has no row in the table and gives -1, like any invalid pair. Tier 3 of type 2 reads row
// 1, column 1: `Military_Crossbowmen`.
std::int32_t TroopTypes::UnlockResearch(std::uint32_t tier, std::uint32_t type) {
    if (tier < 2 || tier > 5 || !IsType(type)) return -1;
    return static_cast<std::int32_t>(kUnlocks[tier - 2][type - 1]);
}

}  // namespace zolt
