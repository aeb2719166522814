// `TroopTypes`: the four troop types with their localized names, the troop names and icon
// sprites of each (tier, type) with their reverse lookups, and the research that unlocks each
// tier. Main thread (names are translated through the localization package).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class TroopTypes {
public:
    static constexpr std::uint32_t INFANTRY = 1;
    static constexpr std::uint32_t RANGED = 2;
    static constexpr std::uint32_t CAVALRY = 3;
    static constexpr std::uint32_t SIEGE = 4;

    static constexpr bool IsType(std::uint32_t type) { return type >= INFANTRY && type <= SIEGE; }

    // The type names indexed by type (0 is empty), translated once, when first asked for.
    static const std::array<std::string, 5>& names();
    // The type name translated now; empty outside 1 to 4.
    static std::string TypeNameOf(std::uint32_t type);

    // The localized troop name of a (tier, type): the prefix followed by the tier in decimal,
    // translated now. Empty for a type outside 1 to 4.
    static std::string GetNameFromTierAndType(std::uint32_t tier, std::uint32_t type);
    // The tier whose troop name is `localizedName` (tiers 1 to `Game.MaxTroopsTierLevel`), 0
    // when none; the type, 1 (infantry) when none; their icon "troop_tier_<tier>_<type>".
    static int GetTierFromName(std::string_view localizedName);
    static int GetTypeFromName(std::string_view localizedName);
    static std::string GetTroopSpriteFromName(std::string_view localizedName);

    // "troop_tier_<tier>_<type>" and "icon-tier-<tier>".
    static std::string IconSprite(std::uint32_t tier, std::uint32_t type);
    static std::string TierSprite(std::uint32_t tier);

    // The research id whose level unlocks a (tier, type) row; -1 for tier 1 and outside the
    // table (tiers 2 to 5, types 1 to 4).
    static std::int32_t UnlockResearch(std::uint32_t tier, std::uint32_t type);
};

}  // namespace zolt
