// `SuppliesItemState`: one stack of hero supply pieces of one kind and level. A fresh stack (slot
// 0, `FinishAt` -1) holds pieces not yet started; an active stack sits on supply slot 1 or 2 with
// the end of its active time; a started stack (slot 0, an end time) is a piece taken off its
// slot whose time keeps running. Made by the login data's "supplies" records, chests, pushes and
// upgrades, listed in `HeroSuppliesState::CurrentSuppliesItems`.
//
// Counts and times move within 32 bits, never wrapping. A plain value; main thread, like the
// model.
#pragma once

#include "heroes/HeroItemLevels.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class SuppliesItemDefinition;

class SuppliesItemState {
public:
    // Sets the five fields; returns this.
    SuppliesItemState& Init(std::int32_t suppliesId, std::int32_t currentLevel,
                            std::int32_t itemsOwned, std::int32_t slotId, std::int32_t finishAt);
    // The first row of `Game.AvailableSuppliesItems` with the stack's kind; null when none.
    std::shared_ptr<const SuppliesItemDefinition> GetItemDefinition() const;
    // On a slot.
    bool IsEquipped() const { return SlotId != 0; }
    // More pieces than the next upgrade consumes (false at the maximum level and without a
    // catalogue row).
    bool IsUpgradeAvailable() const;
    // A fresh stack: off the slots and never started.
    bool IsFresh() const { return SlotId == 0 && FinishAt == -1; }
    bool SameKindAndLevel(const SuppliesItemState& other) const {
        return SuppliesId == other.SuppliesId && CurrentLevel == other.CurrentLevel;
    }

    void UpdateOwnedItems(std::int32_t n) { ItemsOwned = n; }
    void DecreaseOwnedItemsBy(std::int32_t n) {
        ItemsOwned = AddClamped(ItemsOwned, -std::int64_t{n});
    }
    void IncreaseOwnedItemsBy(std::int32_t n) { ItemsOwned = AddClamped(ItemsOwned, n); }
    void AddCounterTime(std::int32_t seconds) { FinishAt = AddClamped(FinishAt, seconds); }
    void SetCounterTime(std::int32_t finishAt) { FinishAt = finishAt; }
    // "[SuppliesItemState: SuppliesId=.., CurrentLevel=.., ItemsOwned=.., IsEquipped=..,
    // SlotId=.., IsUpgradeAvailable=..]".
    std::string ToString() const;

    std::int32_t SuppliesId = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t ItemsOwned = 0;
    std::int32_t SlotId = 0;     // 0 none, 1 or 2
    std::int32_t FinishAt = -1;  // end of the active time, Unix seconds; -1 never started
};

}  // namespace zolt
