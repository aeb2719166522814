// `HeroSuppliesState`: the hero's supplies, every stack in login order with later stacks
// appended, and the piece a running supplies upgrade will produce. The model root makes an empty
// one with itself; a login with "supplies" replaces it (`Game.HeroCurrentSupplies`), one without
// keeps it. `Game::ClearExpiredSupplies` drops the stacks whose time has passed; the rules below,
// the supplies pushes and the windows change the rest.
//
// The slot rules run once the server has accepted a request. Each checks what it needs (the
// stacks it names in the list, the fresh stack it takes a piece from, the catalogue row it
// prices from) before it changes anything: when something is missing it changes nothing and logs
// one line, so no rule stops half-way.
//
// `GetEquippedBonus` is the supplies' share of one bonus type that the bonus rules add: the sum,
// over the stacks on a slot of the model's current supplies (`Game.HeroCurrentSupplies`,
// whichever state it is called on), of that type's values at each stack's level. A stack counts
// until it is removed from the list, whatever its time left; one whose catalogue row or level
// record is missing adds nothing.
//
// Main thread, like the model.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zolt {

class SuppliesItemDefinition;
class SuppliesItemState;

class HeroSuppliesState {
public:
    using Items = std::vector<std::shared_ptr<SuppliesItemState>>;

    // Makes `items` the current stacks.
    void ReloadEquipment(Items items) { CurrentSuppliesItems = std::move(items); }

    // Chest pieces (level 1): `amount` more in the fresh level-1 stack of the kind, or a new stack
    // (level 1, `amount`, `slotId`, never started). Null or a negative amount: nothing (logged).
    void UpdateSupplyState(const SuppliesItemDefinition* definition, std::int32_t amount,
                           std::int32_t slotId);
    // Puts `supply` on the empty slot `slotId`: a started stack keeps its own end time; a fresh
    // one gives a piece to a new active stack ending at `finishAt` (and leaves the list when
    // emptied).
    void EquipSupplyOnEmptySlot(const std::shared_ptr<SuppliesItemState>& supply,
                                std::int32_t slotId, std::int32_t finishAt);
    // Puts `newSupply` on the slot of `oldSupply`: of another kind or level, `oldSupply` comes
    // off first; of the same kind and level, the running piece ends at `finishAt` and `newSupply`
    // gives a piece.
    void ReplaceSupplyOnSlot(const std::shared_ptr<SuppliesItemState>& newSupply,
                             const std::shared_ptr<SuppliesItemState>& oldSupply,
                             std::int32_t slotId, std::int32_t finishAt);
    // Takes `supply` off its slot; its time left and that of every started stack of its kind and
    // level are merged into the first of those stacks (or it stays, started, on slot 0).
    void UnequipSupply(const std::shared_ptr<SuppliesItemState>& supply);
    // The pieces that the started upgrade of `UpgradingItem` consumes leave the fresh stack one
    // level below it; the supplies window reloads when active.
    void UpgradeStarted();
    // The push of a fresh stack's count: the fresh stack of that kind and level takes `amount`
    // (or is appended), the upgrade's piece has arrived; 0 or less changes nothing (< 0 logged).
    void RefreshFreshStack(std::int32_t suppliesId, std::int32_t level, std::int32_t amount);

    // The first fresh stack of a kind and level; null when none.
    std::shared_ptr<SuppliesItemState> FindFreshStack(std::int32_t suppliesId,
                                                      std::int32_t level) const;
    bool Holds(const std::shared_ptr<SuppliesItemState>& stack) const;

    float GetEquippedBonus(std::int32_t bonusType) const;

    Items CurrentSuppliesItems;
    // Not in the list; none while no upgrade runs.
    std::shared_ptr<SuppliesItemState> UpgradingItem;

private:
    void Remove(const std::shared_ptr<SuppliesItemState>& stack);
};

}  // namespace zolt
