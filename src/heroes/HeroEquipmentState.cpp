/*
 * Serves fixed slot and set tables, edits which owned pieces are worn, and adds up the bonuses of
 * the worn ones. Pieces are shared pointers, so an edit changes the same objects that the owned
 * list and the edit's records hold. StoreInitialState has to run before EquipItem and RemoveItem,
 * because CommitModifiedState compares what they did with the piece recorded there to choose
 * between an equip request, an unequip request and none. The request carries its own copy of the
 * starting worn states for undoing the edit.
 */
#include "heroes/HeroEquipmentState.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroItemLevels.h"

#include <utility>

namespace zolt {

using engine::Log;

namespace {

// Builds one table row with a single element. The strings are taken by value and moved, and `at`
// must hold numbers for every set, since its length is tied to `kSets`.
EquipmentItemSprite Row(std::string sprite, std::string item, std::string server,
                        std::int32_t depth, std::int32_t slot, std::int32_t index,
                        std::int32_t elementDepth,
                        const std::array<std::int32_t, 2 * EquipmentItemSprite::kSets>& at) {
    EquipmentItemSprite row;
    row.Sprite_key = std::move(sprite);
    row.Item_key = std::move(item);
    row.server_key = std::move(server);
    row.Depth = depth;
    row.SlotId = slot;
    row.Elements.emplace_back(at, index, elementDepth);
    return row;
}

}  // namespace

// Built on the first call and constant afterwards, so the returned reference stays good for the
// rest of the run.
const std::map<std::int32_t, std::string>& HeroEquipmentState::EquipmentGroups() {
    static const std::map<std::int32_t, std::string> groups = {
        {1, "set1"}, {2, "set2"}, {3, "set3"}, {4, "set4"}, {5, "set5"}, {6, "set6"}};
    return groups;
}

// Row order matters: both key lookups stop at the first match, so the slot-1 accessory row must
// stay ahead of the slot-2 one. The three keys of a row may differ, as with sprite "pants", item
// "gauntlets" and server "Gauntlet", so one can't stand in for another.
const std::vector<EquipmentItemSprite>& HeroEquipmentState::EquipmentConfigurationSettings() {
    static const std::vector<EquipmentItemSprite> rows = {
        Row("helm", "helmet", "Helmet", 10, 1, 0, -1,
            {19, 262, 20, 264, 23, 234, 31, 248, 18, 252, 18, 283}),
        Row("coat", "bodyarmor", "BodyArmor", 9, 1, 0, -1,
            {19, 70, 30, 58, 28, 69, 19, 70, 38, 125, 37, 125}),
        Row("boots", "boots", "Boots", 9, 1, 0, -1,
            {18, -373, 19, -374, 21, -371, 19, -374, 18, -372, 18, -304}),
        Row("pants", "gauntlets", "Gauntlet", 13, 1, 0, 15,
            {0, -65, 1, -64, 3, -60, -5, -63, -3, -70, 4, -60}),
        Row("weapon", "weapon", "Weapon", 12, 1, 0, 16,
            {-31, -5, 51, -84, 113, -76, -44, -19, 20, 104, 97, 115}),
        Row("accessory", "accessory", "Accessory", 9, 1, 0, 14,
            {15, 16, 36, 10, -36, 20, 16, 16, 14, 134, 12, 140}),
        Row("accessory", "accessory", "Accessory", 13, 2, 2, 14,
            {15, 16, 36, 10, -36, 20, 16, 16, 14, 134, 12, 140}),
    };
    return rows;
}

// Searches the table by value with an exact, case-sensitive match: "set3" gives 3, "Set3" gives 0.
// No set is numbered 0, so that result can't be mistaken for one.
std::int32_t HeroEquipmentState::GroupNumber(std::string_view group) {
    for (const auto& [number, name] : EquipmentGroups())
        if (name == group) return number;
    return 0;
}

// The pointer leads into the constant static table, so callers may keep it but don't own it.
const EquipmentItemSprite* HeroEquipmentState::SlotByItemKey(std::string_view itemKey) {
    for (const EquipmentItemSprite& row : EquipmentConfigurationSettings())
        if (row.Item_key == itemKey) return &row;
    return nullptr;
}

// Matches the server's spelling, not the item key: "BodyArmor" finds the coat row here, while
// "bodyarmor" finds it only through SlotByItemKey.
const EquipmentItemSprite* HeroEquipmentState::SlotByServerKey(std::string_view serverKey) {
    for (const EquipmentItemSprite& row : EquipmentConfigurationSettings())
        if (row.server_key == serverKey) return &row;
    return nullptr;
}

void HeroEquipmentState::UpdateEquipmentState(const EquipmentItemDefinition* eqDefinition,
                                              std::int32_t amount, std::int32_t slotId) {
    if (!eqDefinition) {
        Log::Warning("HeroEquipmentState.UpdateEquipmentState: no definition; nothing added");
        return;
    }
    if (amount < 0) {
        Log::Warning("HeroEquipmentState.UpdateEquipmentState: {} copies of piece {}; skipped",
                     amount, eqDefinition->EquipmentId);
        return;
    }
    // An owned piece only gains copies. Its level, worn flag and slot stay as they are, and
    // `slotId` is ignored. This check also keeps a second entry with the same id out of the list.
    if (const auto piece = FindItem(eqDefinition->EquipmentId)) {
        piece->UpdateOwnedItems(AddClamped(piece->ItemsOwned, amount));
        return;
    }
    auto piece = std::make_shared<EquipmentItemState>();
    piece->Init(eqDefinition->EquipmentId, 1, amount, false, slotId);
    CurrentEquipmentItems.push_back(std::move(piece));
}

// Returns the shared piece itself, so a change made through the result shows up in the owned list.
// Null entries are passed over.
std::shared_ptr<EquipmentItemState> HeroEquipmentState::FindItem(std::int32_t equipmentId) const {
    for (const auto& piece : CurrentEquipmentItems)
        if (piece && piece->EquipmentId == equipmentId) return piece;
    return nullptr;
}

std::vector<std::int32_t> HeroEquipmentState::AvailableEquipmentIds(std::string_view itemType) {
    std::vector<std::int32_t> ids;
    for (const auto& definition : Game::Instance().AvailableEquipmentItems)
        if (definition && definition->ItemType == itemType) ids.push_back(definition->EquipmentId);
    return ids;
}

// Clears what the previous edit left before recording anything. With accessory A worn in slot 1
// and B in slot 2, a call for slot 2 records the states of both but takes B as the piece already
// worn. For other types `slotId` plays no part in that choice.
void HeroEquipmentState::StoreInitialState(std::string_view itemTypeKey, std::int32_t slotId) {
    ItemJustEquiped = nullptr;
    equipedItemWasUnequipped = false;
    ItemAlreadyEquiped = nullptr;
    InitialWornStates.clear();
    // Only the accessories share an item key between two slots.
    const bool bySlot = itemTypeKey == "accessory";
    for (const auto& piece : CurrentEquipmentItems) {
        if (!piece || piece->ItemTypeKey != itemTypeKey) continue;
        InitialWornStates.push_back({piece, piece->IsEquipped, piece->SlotId});
        if (!ItemAlreadyEquiped && piece->IsEquipped && (!bySlot || piece->SlotId == slotId))
            ItemAlreadyEquiped = piece;
    }
}

void HeroEquipmentState::EquipItem(const std::shared_ptr<EquipmentItemState>& itemState,
                                   std::int32_t slotId) {
    if (!itemState) return;
    // The slot is set before the loop, so an owned piece also takes itself off there, and Equip
    // must therefore come last. Moving A from slot 1 to slot 2, where B is worn, takes both off
    // and then puts A on, leaving slot 1 empty.
    itemState->SlotId = slotId;
    for (const auto& piece : CurrentEquipmentItems)
        if (piece && piece->ItemTypeKey == itemState->ItemTypeKey && piece->SlotId == slotId)
            piece->Unequip();
    itemState->Equip();
    ItemJustEquiped = itemState;
}

void HeroEquipmentState::RemoveItem(const std::shared_ptr<EquipmentItemState>& itemState,
                                    std::int32_t /*slotId*/) {
    if (!itemState) return;
    itemState->Unequip();
    // Only taking off the piece worn at the start counts as a removal to report. A piece tried on
    // during the edit doesn't set the flag.
    if (ItemAlreadyEquiped && ItemAlreadyEquiped->EquipmentId == itemState->EquipmentId)
        equipedItemWasUnequipped = true;
}

// Writes both fields straight into the recorded pieces. Pieces that joined the list after the edit
// began have no record and stay untouched.
void HeroEquipmentState::RestoreWornStates(const std::vector<WornState>& states) {
    for (const WornState& state : states) {
        if (!state.piece) continue;
        state.piece->IsEquipped = state.IsEquipped;
        state.piece->SlotId = state.SlotId;
    }
}

void HeroEquipmentState::CommitModifiedState(bool isPreset) {
    // Taken and cleared before any return, so neither a preset commit nor a repeated one can leave
    // this equip to be sent later.
    const auto justEquipped = std::exchange(ItemJustEquiped, nullptr);
    if (isPreset) return;
    // With piece 7 worn at the start, ending on 9 sends an equip of 9 alone, taking 7 off sends an
    // unequip of 7, and taking 7 off and putting it on again sends nothing.
    const bool equip = justEquipped && (!ItemAlreadyEquiped || ItemAlreadyEquiped->EquipmentId !=
                                                                   justEquipped->EquipmentId);
    const bool unequip = !equip && ItemAlreadyEquiped && !justEquipped && equipedItemWasUnequipped;
    if (!equip && !unequip) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        Log::Warning("HeroEquipmentState.CommitModifiedState: no hub runs; nothing sent");
        return;
    }
    // The states are copied because the next StoreInitialState clears the member, possibly before
    // the restore runs. The copy also keeps the pieces alive if the owned list is replaced
    // meanwhile, and the lambda doesn't hold `this`.
    auto restore = [states = InitialWornStates] { RestoreWornStates(states); };
    if (equip)
        hub->EquipEquipment(justEquipped->EquipmentId, justEquipped->SlotId, std::move(restore));
    else
        hub->UnequipEquipment(ItemAlreadyEquiped->EquipmentId, ItemAlreadyEquiped->SlotId,
                              std::move(restore));
}

// Two worn pieces giving 5 and 2.5 of the type make 7.5; an owned piece that isn't worn adds
// nothing. With no current equipment the result is 0.
float HeroEquipmentState::GetEquippedBonus(std::int32_t bonusType) const {
    const auto& current = Game::Instance().HeroCurrentEquipment;
    if (!current) return 0;
    float sum = 0;
    for (const auto& piece : current->CurrentEquipmentItems) {
        if (!piece || !piece->IsEquipped) continue;
        const auto definition = piece->GetItemDefinition();
        const EquipmentLevel* level =
            definition ? definition->LevelRecord(piece->CurrentLevel) : nullptr;
        if (!level) continue;
        for (const auto& [type, value] : level->BonusesList)
            if (type == bonusType) sum += value;
    }
    return sum;
}

}  // namespace zolt
