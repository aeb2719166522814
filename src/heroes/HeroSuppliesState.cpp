/*
 * Keeps the hero's supplies as a list of shared stacks and applies slot changes, upgrades and
 * pushed counts to it. `FinishAt` separates the cases: a positive value is the end time of a
 * started piece, -1 marks a stack never started. Equipping a fresh stack splits one piece off it,
 * while taking a piece off joins its time with other started pieces of the same kind and level.
 * Stacks are found by kind, level and state but removed by identity, and an emptied stack leaves
 * the list in the same call.
 */
#include "heroes/HeroSuppliesState.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "heroes/HeroHooks.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"

#include <algorithm>

namespace zolt {

using engine::Log;

std::shared_ptr<SuppliesItemState> HeroSuppliesState::FindFreshStack(std::int32_t suppliesId,
                                                                     std::int32_t level) const {
    for (const auto& stack : CurrentSuppliesItems)
        if (stack && stack->SuppliesId == suppliesId && stack->CurrentLevel == level &&
            stack->IsFresh())
            return stack;
    return nullptr;
}

// Compares pointers, not contents: another object with the same kind, level and count is not held.
// Null is never held, even if the list contains a null entry.
bool HeroSuppliesState::Holds(const std::shared_ptr<SuppliesItemState>& stack) const {
    return stack && std::find(CurrentSuppliesItems.begin(), CurrentSuppliesItems.end(), stack) !=
                        CurrentSuppliesItems.end();
}

void HeroSuppliesState::Remove(const std::shared_ptr<SuppliesItemState>& stack) {
    std::erase(CurrentSuppliesItems, stack);
}

void HeroSuppliesState::UpdateSupplyState(const SuppliesItemDefinition* definition,
                                          std::int32_t amount, std::int32_t slotId) {
    if (!definition) {
        Log::Warning("HeroSuppliesState.UpdateSupplyState: no definition; nothing added");
        return;
    }
    if (amount < 0) {
        Log::Warning("HeroSuppliesState.UpdateSupplyState: {} of supply {}; skipped", amount,
                     definition->SuppliesId);
        return;
    }
    // Only the count of an existing stack changes, so `slotId` matters solely when a new stack is
    // made. The first match ends the search.
    for (const auto& stack : CurrentSuppliesItems) {
        if (stack && stack->SuppliesId == definition->SuppliesId && stack->CurrentLevel == 1 &&
            stack->FinishAt == -1) {
            stack->IncreaseOwnedItemsBy(amount);
            return;
        }
    }
    auto stack = std::make_shared<SuppliesItemState>();
    stack->Init(definition->SuppliesId, 1, amount, slotId, -1);
    CurrentSuppliesItems.push_back(std::move(stack));
}

namespace {

// The stack a fresh supply gives its piece from: same kind and level, never started.
std::shared_ptr<SuppliesItemState> PieceSource(const HeroSuppliesState::Items& stacks,
                                               const SuppliesItemState& supply) {
    // The source is looked up in the list, so it may be a different object from `supply`. Callers
    // have to reduce the count of the returned stack, not of the one they passed in.
    for (const auto& stack : stacks)
        if (stack && stack->SameKindAndLevel(supply) && stack->FinishAt < 0) return stack;
    return nullptr;
}

// The seconds a started piece still runs; a piece whose time has passed adds none.
std::int32_t Remaining(const SuppliesItemState& stack) {
    return std::max(0, Utils::GetRemainingTime(stack.FinishAt));
}

}  // namespace

void HeroSuppliesState::EquipSupplyOnEmptySlot(const std::shared_ptr<SuppliesItemState>& supply,
                                               std::int32_t slotId, std::int32_t finishAt) {
    if (!supply) {
        Log::Warning("supplies: equip without a supply; nothing changes");
        return;
    }
    // A started piece is moved whole: `finishAt` is ignored and no fresh stack is touched.
    if (supply->FinishAt > 0) {
        supply->SlotId = slotId;
        return;
    }
    const auto source = PieceSource(CurrentSuppliesItems, *supply);
    if (!source) {
        Log::Warning(
            "supplies: no fresh stack of kind {} level {} gives the piece; nothing changes",
            supply->SuppliesId, supply->CurrentLevel);
        return;
    }
    // Splits one piece off: a fresh stack of 5 becomes 4, plus a new stack of 1 on the slot. From
    // a stack of 1 the source reaches 0 and is removed, leaving just the active piece.
    auto active = std::make_shared<SuppliesItemState>();
    active->Init(supply->SuppliesId, supply->CurrentLevel, 1, slotId, finishAt);
    CurrentSuppliesItems.push_back(std::move(active));
    source->DecreaseOwnedItemsBy(1);
    if (source->ItemsOwned < 1) Remove(source);
}

void HeroSuppliesState::ReplaceSupplyOnSlot(const std::shared_ptr<SuppliesItemState>& newSupply,
                                            const std::shared_ptr<SuppliesItemState>& oldSupply,
                                            std::int32_t slotId, std::int32_t finishAt) {
    if (!newSupply || !Holds(oldSupply)) {
        Log::Warning("supplies: the replaced supply is not held; nothing changes");
        return;
    }
    if (!newSupply->SameKindAndLevel(*oldSupply)) {
        // Both halves checked first, so the old piece never comes off without the new going on.
        if (newSupply->FinishAt <= 0 && !PieceSource(CurrentSuppliesItems, *newSupply)) {
            Log::Warning(
                "supplies: no fresh stack of kind {} level {} gives the piece; nothing changes",
                newSupply->SuppliesId, newSupply->CurrentLevel);
            return;
        }
        // Taking the old piece off first changes only stacks of its own kind and level. The new
        // supply differs in one of these, so the source found above is still there for the next
        // call.
        UnequipSupply(oldSupply);
        EquipSupplyOnEmptySlot(newSupply, slotId, finishAt);
        return;
    }
    if (!Holds(newSupply)) {
        Log::Warning("supplies: the added supply is not held; nothing changes");
        return;
    }
    // The running piece stays on its slot as the same object with its end time replaced, so no
    // active stack is added and `slotId` is not needed here.
    oldSupply->SetCounterTime(finishAt);
    newSupply->DecreaseOwnedItemsBy(1);
    if (newSupply->ItemsOwned < 1) Remove(newSupply);
}

void HeroSuppliesState::UnequipSupply(const std::shared_ptr<SuppliesItemState>& supply) {
    if (!Holds(supply)) {
        Log::Warning("supplies: the supply taken off is not held; nothing changes");
        return;
    }
    // Collected into a separate vector because the merge below removes entries from the list,
    // which must not happen while looping over it.
    std::vector<std::shared_ptr<SuppliesItemState>> started;
    for (const auto& stack : CurrentSuppliesItems)
        if (stack && stack != supply && stack->SameKindAndLevel(*supply) && stack->SlotId == 0 &&
            stack->FinishAt > 0)
            started.push_back(stack);
    // Nothing to merge with: the piece keeps its end time and becomes the started stack on slot 0
    // that a later call can merge into.
    if (started.empty()) {
        supply->SlotId = 0;
        return;
    }
    const auto& first = started.front();
    // With 100 seconds left on the first stack, 50 on the second and 30 on the supply, the first
    // gains 50 and then 30, ending at 180, and the other two are removed.
    for (std::size_t i = 1; i < started.size(); ++i) {
        first->AddCounterTime(Remaining(*started[i]));
        Remove(started[i]);
    }
    first->AddCounterTime(Remaining(*supply));
    Remove(supply);
}

void HeroSuppliesState::UpgradeStarted() {
    if (!UpgradingItem) {
        Log::Warning("supplies: an upgrade started without its piece; nothing taken");
        return;
    }
    const std::int32_t below = UpgradingItem->CurrentLevel - 1;
    std::shared_ptr<SuppliesItemState> source;
    // The slot and time tests keep equipped and started pieces from paying for an upgrade. For an
    // upgrading piece of level 3 the payer is a level 2 stack.
    for (const auto& stack : CurrentSuppliesItems)
        if (stack && stack->SuppliesId == UpgradingItem->SuppliesId &&
            stack->CurrentLevel == below && stack->SlotId == 0 && stack->FinishAt < 1) {
            source = stack;
            break;
        }
    const auto definition = source ? source->GetItemDefinition() : nullptr;
    if (!definition) {
        Log::Warning("supplies: no stack or catalogue row of kind {} level {}; nothing taken",
                     UpgradingItem->SuppliesId, below);
        return;
    }
    // The price is looked up at the level being left, so going from 2 to 3 costs the quantity
    // listed for level 2.
    source->DecreaseOwnedItemsBy(definition->GetRequiredQuantity(source->CurrentLevel));
    if (source->ItemsOwned < 1) Remove(source);
    if (HeroHooks::SuppliesWindowActive() && HeroHooks::ReloadSuppliesWindow)
        HeroHooks::ReloadSuppliesWindow();
}

void HeroSuppliesState::RefreshFreshStack(std::int32_t suppliesId, std::int32_t level,
                                          std::int32_t amount) {
    // Returns before `UpgradingItem` is cleared, so a zero count does not end the running upgrade.
    if (amount == 0) return;
    if (amount < 0) {
        Log::Warning("Supply {} of level {}: {} in the stack; skipped", suppliesId, level, amount);
        return;
    }
    if (const auto fresh = FindFreshStack(suppliesId, level)) {
        // The pushed amount is the new total, not an addition: a stack of 3 that receives 5 holds
        // 5.
        fresh->UpdateOwnedItems(amount);
    } else {
        auto stack = std::make_shared<SuppliesItemState>();
        stack->Init(suppliesId, level, amount, 0, -1);
        CurrentSuppliesItems.push_back(std::move(stack));
    }
    UpgradingItem = nullptr;
}

float HeroSuppliesState::GetEquippedBonus(std::int32_t bonusType) const {
    const auto& current = Game::Instance().HeroCurrentSupplies;
    if (!current) return 0;
    float sum = 0;
    for (const auto& stack : current->CurrentSuppliesItems) {
        if (!stack || !stack->IsEquipped()) continue;
        const auto definition = stack->GetItemDefinition();
        const SuppliesLevel* level =
            definition ? definition->LevelRecord(stack->CurrentLevel) : nullptr;
        if (!level) continue;
        // Every entry of the type counts, also when a level lists it more than once. Two equipped
        // stacks giving 5 and 2.5 add up to 7.5.
        for (const auto& [type, value] : level->BonusesList)
            if (type == bonusType) sum += value;
    }
    return sum;
}

}  // namespace zolt
