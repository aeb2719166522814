// `HeroEquipmentState`: the hero's equipment, every owned piece in login order with later pieces
// appended. The model root makes an empty one with itself and each login's "equipment" replaces
// it (`Game.HeroCurrentEquipment`); the chests, the equipment pushes and windows change the pieces
// in place.
//
// Static tables: `EquipmentGroups` (set number 1 to 6 to its name "set1" to "set6") and
// `EquipmentConfigurationSettings`, the seven-row paper-doll slot table; lookups by item key take
// the first matching row, so "accessory" always finds the slot-1 row.
//
// An edit of one slot runs from `StoreInitialState` (the equipment window opens on a slot) to
// `CommitModifiedState` (it closes): `EquipItem` and `RemoveItem` change the worn flags and slots
// at once, and the commit sends at most one request. The start of the edit keeps the worn flag and
// slot of every owned piece of that item type, so a refused request puts them back: the worn set
// and its bonuses stay the server's.
//
// `GetEquippedBonus` is the equipment's share of one bonus type that the bonus rules add: the
// sum, over the worn pieces of the model's current equipment (`Game.HeroCurrentEquipment`,
// whichever state it is called on), of that type's values at each piece's level. A piece whose
// catalogue row or level record is missing adds nothing (the level logged once per piece).
//
// Main thread, like the model.
#pragma once

#include "heroes/EquipmentItemSprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class EquipmentItemDefinition;
class EquipmentItemState;

class HeroEquipmentState {
public:
    using Items = std::vector<std::shared_ptr<EquipmentItemState>>;

    // The worn flag and slot of one piece when an edit began.
    struct WornState {
        std::shared_ptr<EquipmentItemState> piece;
        bool IsEquipped = false;
        std::int32_t SlotId = 1;
    };

    static const std::map<std::int32_t, std::string>& EquipmentGroups();
    static const std::vector<EquipmentItemSprite>& EquipmentConfigurationSettings();
    // The set number of a set name; 0 for none of the six.
    static std::int32_t GroupNumber(std::string_view group);
    // The first slot-table row of an item key, or of a server "type"; null when none fits.
    static const EquipmentItemSprite* SlotByItemKey(std::string_view itemKey);
    static const EquipmentItemSprite* SlotByServerKey(std::string_view serverKey);

    // Makes `items` the owned pieces.
    void ReloadEquipment(Items items) { CurrentEquipmentItems = std::move(items); }
    // Chest pieces: `amount` more copies of the owned piece of that id, or a new piece (level 1,
    // not worn, in `slotId`) appended. Null or a negative amount: nothing (logged).
    void UpdateEquipmentState(const EquipmentItemDefinition* eqDefinition, std::int32_t amount,
                              std::int32_t slotId);
    // The owned piece of an id; null when none.
    std::shared_ptr<EquipmentItemState> FindItem(std::int32_t equipmentId) const;
    // The ids of the catalogue's definitions of an item type, in catalogue order.
    static std::vector<std::int32_t> AvailableEquipmentIds(std::string_view itemType);

    // Begins the edit of the slot `slotId` of an item type: records the piece worn there (the
    // first in list order; a piece of type "accessory" must also sit in that slot) and the worn
    // state of every owned piece of the type.
    void StoreInitialState(std::string_view itemTypeKey, std::int32_t slotId = 1);
    // Puts the piece in `slotId`: every owned piece of its type in that slot comes off first.
    void EquipItem(const std::shared_ptr<EquipmentItemState>& itemState, std::int32_t slotId);
    // Takes the piece off (the slot argument is not used).
    void RemoveItem(const std::shared_ptr<EquipmentItemState>& itemState, std::int32_t slotId);
    // Ends the edit: unless `isPreset`, the equip of the newly worn piece, or else the unequip of
    // the piece taken off, through the hub (a refusal restores the edit's worn states).
    void CommitModifiedState(bool isPreset);
    // Puts back the worn flags and slots an edit began with.
    static void RestoreWornStates(const std::vector<WornState>& states);

    float GetEquippedBonus(std::int32_t bonusType) const;

    Items CurrentEquipmentItems;
    std::shared_ptr<EquipmentItemState> ItemJustEquiped;
    std::shared_ptr<EquipmentItemState> ItemAlreadyEquiped;
    bool equipedItemWasUnequipped = false;
    // The worn states of the pieces of the edited type when the edit began.
    std::vector<WornState> InitialWornStates;
};

}  // namespace zolt
