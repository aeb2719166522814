// The construction table: what the configuration's "buildings" node settles about a building
// kind and level (costs, prerequisites, build time, rewards, bonuses and their running totals,
// capacities, the number of levels).
//
// The table keeps the node (sharing the configuration document) and walks it on every call:
// the kind's decimal id, its "levels", the level's decimal text, then the named key. Nothing is
// cached and nothing is reported: a missing step (kind, "levels", level or key) gives the fixed
// result each getter names (0, false, null, -1, or 1000 for a scout), and a number that does not
// parse reads as 0. Integers round half to even. Each look-up is a few hashed finds, fast enough
// for a redraw. Read-only after creation: any thread may read it; a new configuration replaces
// the whole table. Pairs and nodes handed out point into the document: keep the table meanwhile.
//
// The vault capacity adds the player's advanced-vault research bonus through one slot,
// `SetExtraVaultCapacity`, which the model root fills (empty: no bonus); that getter reads the
// player's research, so it is main thread only (its three-argument form is not).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/JsonPairs.h"
#include "engine/Json.h"

namespace zolt {

class ConstructionRequirements {
public:
    ConstructionRequirements() = default;  // no table: every getter gives its missing result
    // The "buildings" node of the configuration; null when the configuration lacks it.
    explicit ConstructionRequirements(engine::JsonPtr buildings)
        : constructionRequirements(std::move(buildings)) {}

    // Pairs of the level's "resources" (resource id, amount), "buildings" (kind id, level),
    // "rewards" and "bonuses"; null when missing or not an object.
    JsonPairs getResourcesNeeded(std::int32_t kind, std::int32_t level) const;
    JsonPairs getBuildingsNeeded(std::int32_t kind, std::int32_t level) const;
    JsonPairs getRewards(std::int32_t kind, std::int32_t level) const;
    JsonPairs getBonuses(std::int32_t kind, std::int32_t level) const;
    // The level's "requirements" "items" array; null when missing or not an array.
    const engine::Json* GetItems(std::int32_t kind, std::int32_t level) const;
    std::int32_t getTimeNeeded(std::int32_t kind, std::int32_t level) const;       // "time"
    std::uint32_t getBuildingIncome(std::int32_t kind, std::int32_t level) const;  // "production"
    std::uint32_t GetCapacity(std::int32_t kind, std::int32_t level) const;        // "capacity"
    bool CanDemolish(std::int32_t kind) const;                                     // "canDemolish"
    bool CanBuildMultiple(std::int32_t kind) const;  // "canBuildMoreThanOne"
    // The level's raw value under a key; null when missing.
    const engine::Json* GetAttribute(std::int32_t kind, std::int32_t level,
                                     std::string_view key) const;
    // Entries of the kind's "levels", whatever their keys (at most 255).
    std::uint8_t GetMaxLevel(std::int32_t kind) const;
    // True when the level holds "bonuses".
    bool DisplayDetailsAsBonus(std::int32_t kind, std::int32_t level) const;
    // The storehouse level's "capacity" entry for the resource plus the advanced-vault bonus;
    // 0 (no bonus) when the entry is missing.
    std::int32_t GetVaultCapacity(std::int32_t resource, std::int32_t level) const;
    std::int32_t GetVaultCapacity(std::int32_t resource, std::int32_t level,
                                  std::int32_t extraVaultCapacity) const;
    // The level's "bonuses" entry under the key; -1 when the level or its "bonuses" is missing,
    // 0 when only the key is.
    std::int32_t GetBonusesValue(std::string_view key, std::uint8_t level, std::int32_t kind) const;
    // The level's "totalBonuses" entry under the key, or -1: when the level is missing, when
    // `skipNoIncrease` is set and this level adds nothing (its "bonuses" entry is below 1), or
    // when "totalBonuses" is missing; a level with neither node gives 0 without the skip.
    std::int32_t GetTotalBonusesValue(std::string_view key, std::uint8_t level, std::int32_t kind,
                                      bool skipNoIncrease) const;

    // One key of one kind's level; 0 when missing.
    std::uint32_t GetMarchSize(std::int32_t level) const;             // castle "marchCapacity"
    std::uint32_t GetMaxAllianceHelp(std::int32_t level) const;       // castle "maxAllianceHelp"
    std::int32_t GetActiveMarchesCapacity(std::int32_t level) const;  // castle
    std::uint32_t GetResourceHelpCapacity(std::int32_t level) const;  // marketplace
    std::uint32_t GetTradeTax(std::int32_t level) const;              // marketplace "totalTax"
    float GetKingTax(std::int32_t level) const;                       // marketplace "kingTax"
    std::uint32_t GetTotalPower(std::int32_t kind, std::int32_t level) const;  // "totalPower"
    std::uint32_t GetEmbassyReinforceCapacity(std::uint8_t level) const;
    std::uint32_t GetTotalCollectionLimit(std::uint8_t level) const;  // gold mine
    // The watchtower level's "totalScout"; 1000 when missing.
    std::uint32_t GetScoutCost(std::uint8_t level) const;
    std::uint32_t GetHallOfWarRallyCapacity(std::uint8_t level) const;

    // `ResearchRequirements.GetExtraVaultCapacity` of `Game.Requirements`.
    using ExtraVaultCapacity = std::function<std::int32_t()>;
    static void SetExtraVaultCapacity(ExtraVaultCapacity slot);

    const engine::JsonPtr& Node() const { return constructionRequirements; }

private:
    const engine::Json* Kind(std::int32_t kind) const;
    const engine::Json* Level(std::int32_t kind, std::int32_t level) const;

    engine::JsonPtr constructionRequirements;
};

}  // namespace zolt
