// The monster tables of the configuration, one for the ordinary kingdoms and one for the
// super-wonder kingdom; every look-up takes a kingdom type and reads the super-wonder table for
// Super (2) and the default table for any other value.
//
// Each table is null until a configuration provides it; each new configuration that carries a
// table replaces it (its last killed level starts again at 0). A look-up on a table that is still
// null answers like a missing level (None, no rewards, 0, the empty text), and storing a last
// killed level there is logged and dropped. Held by the model root (`Game.Monsters`), which keeps
// it across logins; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/MonsterHandler.h"
#include "data/MonsterKinds.h"
#include "data/SpecialEventType.h"
#include "engine/Json.h"

namespace zolt {

class Monsters {
public:
    // Build a new table from the node (aliasing the configuration document).
    void InitDefault(engine::JsonPtr table);
    void InitSuperWonder(engine::JsonPtr table);
    // The configuration's monster keys: with "newMonsters", its "1" becomes the default table and
    // its "2" the super-wonder table, each when present; only without it does "monsters" become
    // the default table. A table that the configuration leaves out stays as it was.
    void ApplyConfiguration(const engine::JsonPtr& configuration);

    const MonsterHandler* DefaultMonsters() const { return defaultMonsters_.get(); }
    MonsterHandler* DefaultMonsters() { return defaultMonsters_.get(); }
    const MonsterHandler* SuperWonderMonsters() const { return superWonderMonsters_.get(); }
    MonsterHandler* SuperWonderMonsters() { return superWonderMonsters_.get(); }
    // The table the kingdom type picks (null when it is not there yet).
    const MonsterHandler* Table(KingdomType kingdomType) const;
    MonsterHandler* Table(KingdomType kingdomType);

    MonsterType GetMonsterType(std::int32_t level, KingdomType kingdomType) const;
    std::vector<std::int32_t> GetRewardsForLevel(std::int32_t level, KingdomType kingdomType) const;
    std::int32_t MaxMonsterLevel(KingdomType kingdomType) const;
    std::int32_t GetStaminaCost(KingdomType kingdomType) const;
    std::int32_t GetLastKilledMonsterLevel(KingdomType kingdomType) const;
    void SetLastKilledMonsterLevel(std::int32_t level, KingdomType kingdomType);
    // The report's monster name, with the super-wonder form for Super.
    std::string GetMonsterNameReport(std::int32_t level, KingdomType kingdomType,
                                     std::optional<SpecialEventType> reportEvent) const;

private:
    std::unique_ptr<MonsterHandler> defaultMonsters_;
    std::unique_ptr<MonsterHandler> superWonderMonsters_;
};

}  // namespace zolt
