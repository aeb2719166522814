// `ItemBoost`: boost items, whose "category" is a booster name of `ItemsHandler::AvailableBoosts`
// (`BoostName`): one unit starts that boost for `Quantity` seconds ("seconds", 1 when missing) at
// `BonusValue` percent ("bonusValue"). The troop, anti-scout, shield and march boosts are War
// items, the others Special. Used one unit at a time. The `Is...` tests are exact and
// case-sensitive, as `Booster`'s. A plain value, like every item record.
#pragma once

#include "items/Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class Booster;

class ItemBoost : public Item {
public:
    explicit ItemBoost(const engine::Json& itemObject);

    // War for the troop boosts and debuffs, the anti-scout boost, the peace shield and the march
    // boosts; Special for the others (and for a name that is no booster's).
    static ItemsHandler::ItemCategory CategoryOf(std::string_view boostName);

    bool CanUseMultiple() const override { return false; }

    bool IsPeaceShield() const { return BoostName == "peaceShield"; }
    bool IsTroopAttackBooster() const { return BoostName == "troopAttackBooster"; }
    bool IsTroopDefenseBooster() const { return BoostName == "troopDefenseBooster"; }
    bool IsAntiscoutBooster() const { return BoostName == "antiscoutBooster"; }
    bool IsTroopAttackDebuffBooster() const { return BoostName == "troopAttackDebuffBooster"; }
    bool IsTroopDefenseDebuffBooster() const { return BoostName == "troopDefenseDebuffBooster"; }
    bool IsTroopHealthBooster() const { return BoostName == "troopHealthBooster"; }
    bool IsTroopHealthDebuffBooster() const { return BoostName == "troopHealthDebuffBooster"; }

    std::string BoostName;
    std::uint32_t BonusValue = 0;  // percent
    // The boosts exclusive with this one, and the running one of them, from the last check
    // before a use.
    std::vector<std::string> otherBoosters;
    std::shared_ptr<Booster> otherActiveBooster;
};

}  // namespace zolt
