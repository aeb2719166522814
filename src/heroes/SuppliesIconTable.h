// The sprites of the hero's supplies: one icon per kind ("supplies_" + the kind's stem, the
// bandages for a kind the table does not know) and the frame behind it. A pure lookup that every
// supplies view shares, the boosts menu and the supply report included; no widget behind it.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

class SuppliesItemDefinition;

class SuppliesIconTable {
public:
    // "supplies_" + the stem of `suppliesId` ("supplies_bandages" for 1 and any unknown kind).
    static std::string IconSprite(std::int32_t suppliesId);
    // "supplies_frame" with a definition, else "item_bkg_default_empty".
    static std::string BackgroundSprite(const SuppliesItemDefinition* definition);
};

}  // namespace zolt
