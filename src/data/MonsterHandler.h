// One monster table of the configuration: the hero stamina an attack costs, the level table and
// the level of the last monster of this table the player killed.
//
// A table comes in two shapes: {"staminaCost": n, "levels": {level: ...}}, or the level table
// itself, which costs 2000 stamina. The table keeps its level table as a node aliasing the
// configuration document and walks it on every look-up (one hashed member look-up per step): a
// level or key that is missing gives None, an empty list or the empty text, never an error. A
// table with "staminaCost" but no "levels" has no levels at all.
//
// Monster names: the term is the level's kind name ("Wraith"); the seasonal form comes from the
// seasonal-event slots (SpecialEventHooks). A report is passed as the special event it carries
// (none: no report).
//
// Owned by the model root's `Monsters`; main thread only (the names read the localization
// package; the last killed level is written by the login data and a push task).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/MonsterKinds.h"
#include "data/MonstersData.h"
#include "data/SpecialEventType.h"
#include "engine/Json.h"

namespace zolt {

class MonsterHandler {
public:
    static constexpr std::int32_t DefaultStaminaCost = 2000;  // the older shape's cost

    // The table node, aliasing the configuration document; null gives an empty table costing
    // 2000.
    explicit MonsterHandler(engine::JsonPtr table);

    std::int32_t StaminaCost() const { return staminaCost_; }
    const engine::JsonPtr& LevelTable() const { return m_Monsters; }  // null: no levels
    const MonstersData& monstersData() const { return monstersData_; }
    std::int32_t MaxMonsterLevel() const { return maxMonsterLevel_; }  // 0 for no levels
    std::int32_t LastKilledMonsterLevel() const { return lastKilledMonsterLevel_; }
    void SetLastKilledMonsterLevel(std::int32_t level) { lastKilledMonsterLevel_ = level; }

    // The level's "type"; None when the level or its "type" is missing.
    MonsterType GetMonsterType(std::int32_t level) const;
    // The level's "rewards" (item ids) in order; empty when the level or the list is missing.
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level) const;

    // The empty text without a report; otherwise the seasonal translation of the level's kind
    // with the report's event and the super-kingdom flag.
    std::string GetMonsterNameReport(std::int32_t level,
                                     std::optional<SpecialEventType> reportEvent,
                                     bool isSuperKingdom) const;
    std::string GetMonsterNameReport(std::int32_t level,
                                     std::optional<SpecialEventType> reportEvent) const {
        return GetMonsterNameReport(level, reportEvent, false);
    }
    // The kind's term followed by the event's name ("WraithHalloween"), the event being the
    // report's when it has one, else the running one; the term alone when neither is set.
    std::string GetMonsterName(std::int32_t level,
                               std::optional<SpecialEventType> reportEvent) const;

private:
    void SetLevels(engine::JsonPtr levels);
    const engine::Json* Level(std::int32_t level) const;

    std::int32_t staminaCost_ = DefaultStaminaCost;
    engine::JsonPtr m_Monsters;
    std::int32_t lastKilledMonsterLevel_ = 0;
    MonstersData monstersData_;
    std::int32_t maxMonsterLevel_ = 0;
};

}  // namespace zolt
