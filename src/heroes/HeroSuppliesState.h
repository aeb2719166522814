// `HeroSuppliesState`: the hero's supplies, every stack in login order with later stacks
// appended, and the piece a running supplies upgrade will produce. The login data makes a new
// one (`Game.HeroCurrentSupplies`) and hands it the list; `Game::ClearExpiredSupplies` drops the
// stacks whose time has passed, and the supplies pushes and windows change the rest.
//
// `GetEquippedBonus` is the supplies' share of one bonus type that the bonus rules add: the sum,
// over the stacks on a slot of the model's current supplies (`Game.HeroCurrentSupplies`,
// whichever state it is called on), of that type's values at each stack's level. A stack counts
// until it is removed from the list, whatever its time left; one whose catalogue row or level
// record is missing adds nothing.
//
// This is the state as the bonus rules, the supplies expiry and the login data need it; the
// heroes subsystem adds its slot and upgrade rules. Main thread, like the model.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zolt {

class SuppliesItemState;

class HeroSuppliesState {
public:
    using Items = std::vector<std::shared_ptr<SuppliesItemState>>;

    // Makes `items` the current stacks.
    void ReloadEquipment(Items items) { CurrentSuppliesItems = std::move(items); }
    float GetEquippedBonus(std::int32_t bonusType) const;

    Items CurrentSuppliesItems;
    // Not in the list; none while no upgrade runs.
    std::shared_ptr<SuppliesItemState> UpgradingItem;
};

}  // namespace zolt
