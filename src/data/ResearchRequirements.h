// The research table: what the configuration's "researches" node settles about a research and
// level (prerequisite resources, buildings and researches, base time, rewards, bonus, benefits),
// and the unlocks that combine it with the player's current research levels.
//
// Like the construction table it keeps the node (sharing the configuration document) and walks
// it on every call: the research's decimal id, then the level's decimal text (no "levels" object
// between), then the named key. A missing step gives the getter's fixed result (0, false, null,
// or an empty sequence for `getBonus`), never an error; numbers that do not parse read as 0, and
// the unlock getters round half to even. Read-only after creation; nodes and pairs handed out
// point into the document, so keep the table while reading them. The table getters may run on
// any thread, except `getBonus` (the localized details text) and the unlock getters (the
// player's levels), which are main thread only.
//
// The player's level of a research comes through one slot, `SetResearchLevel`, filled from
// `Game.Researches` by the research records (empty: every research at level 0, so every unlock
// 0 or false). The slot is read on every call, so an unlock follows the player's level at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/JsonPairs.h"
#include "engine/Json.h"

namespace zolt {

class ResearchRequirements {
public:
    ResearchRequirements() = default;  // no table
    // The "researches" node of the configuration; null when the configuration lacks it.
    explicit ResearchRequirements(engine::JsonPtr researches)
        : researchRequirements(std::move(researches)) {}

    // Pairs of the level's "requirements" "resources", "buildings" and "researches", and of its
    // "rewards"; null when missing or not an object.
    JsonPairs getResourcesNeeded(std::int32_t research, std::int32_t level) const;
    JsonPairs getBuildingsNeeded(std::int32_t research, std::int32_t level) const;
    JsonPairs getResearchesNeeded(std::int32_t research, std::int32_t level) const;
    JsonPairs getRewards(std::int32_t research, std::int32_t level) const;
    // One pair, the research's details text (current language) and the level's "bonus" node;
    // empty (never null) when the level has no "bonus". The key views the catalogue's text,
    // which a language switch replaces: read the pair before that.
    JsonPairs getBonus(std::int32_t research, std::int32_t level) const;
    std::int32_t getTimeNeeded(std::int32_t research,
                               std::int32_t level) const;                     // "timeToComplete"
    float getTotalBonus(std::int32_t research, std::int32_t level) const;     // "totalBonus"
    float getBenefits(std::int32_t research, std::int32_t level) const;       // "benefits"
    float getTotalBenefits(std::int32_t research, std::int32_t level) const;  // "totalBenefits"
    const engine::Json* GetAttribute(std::int32_t research, std::int32_t level,
                                     std::string_view key) const;

    // "totalBenefits" at the player's current level of one research.
    std::int32_t GetExtraVaultCapacity() const;    // 34 advanced vault
    std::int32_t GetExtraMarchSlot() const;        // 38 march slot
    bool ExtraEquipmentSlotUnlocked() const;       // 39 equipment slot: benefit not 0
    std::int32_t GetUnlockedHeroPresets() const;   // 40 equipment skill preset
    std::int32_t GetUnlockedMarchPresets() const;  // 41 march preset
    std::uint32_t GetWonderRallyCapacity() const;  // 45
    std::uint32_t GetAttackRallyCapacity() const;  // 46
    // The supply slot's research (47 for slot 1, 59 for slot 2) has a level above 0; the table
    // is not read.
    static bool SuppliesSlotUnlocked(std::int32_t research);

    // The player's current level of a research id (0: not researched).
    using ResearchLevel = std::function<std::uint8_t(std::int32_t research)>;
    static void SetResearchLevel(ResearchLevel slot);
    static std::uint8_t CurrentLevel(std::int32_t research);

    const engine::JsonPtr& Node() const { return researchRequirements; }

private:
    const engine::Json* Level(std::int32_t research, std::int32_t level) const;
    const engine::Json* Requirement(std::int32_t research, std::int32_t level,
                                    std::string_view key) const;
    float TotalBenefitsNow(std::int32_t research) const;

    engine::JsonPtr researchRequirements;
};

}  // namespace zolt
