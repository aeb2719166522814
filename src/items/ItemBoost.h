// `ItemBoost`: boost items, whose "category" is a booster name of `ItemsHandler::AvailableBoosts`
// (`BoostName`): one unit starts that boost for `Quantity` seconds ("seconds", 1 when missing) at
// `BonusValue` percent ("bonusValue"). The troop, anti-scout, shield and march boosts are War
// items, the others Special. Used one unit at a time. The `Is...` tests are exact and
// case-sensitive, as `Booster`'s. A plain value, like every item record.
#pragma once

#include "items/Item.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    // `BoostName`, "_special" added for the troop attack and defense boosts of two hours.
    std::string GetIconSpriteName() const override;
    // The terms `BoostName` + "ItemTitle" and + "ItemDescription", with the duration and the
    // percent.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Every row shows the tier background and, for a boost with a strength, the percent in the
    // big label. Each use goes through the check before use (`HandleBoostIfPossible`).
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // The troop debuffs and the anti-scout boost are Epic, the others Normal.
    ItemTier GetItemTier() const override;
    // The boost starts now (replacing one of the same name); a peace shield drops the incoming
    // attacks, another boost ends the running boosts it excludes; then the window goes back.
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // The check before a use: refused by `UseItemConditions::CanUseBoost`, nothing happens; a
    // running boost of the same name, or a running boost it excludes, asks the player to replace
    // it first; otherwise `action` runs at once.
    void HandleBoostIfPossible(UIItem& uiItem, std::function<void()> action);

    // The running boosts a boost of that name cannot run beside (none for most).
    static const std::vector<std::string_view>& ExclusiveWith(std::string_view boostName);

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
