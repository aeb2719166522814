// `HeroEquipmentState`: the hero's equipment, every owned piece in login order with later pieces
// appended. The login data makes a new one (`Game.HeroCurrentEquipment`) and hands it the list;
// the equipment pushes and windows change the pieces in place.
//
// `GetEquippedBonus` is the equipment's share of one bonus type that the bonus rules add: the
// sum, over the worn pieces of the model's current equipment (`Game.HeroCurrentEquipment`,
// whichever state it is called on), of that type's values at each piece's level. A piece whose
// catalogue row or level record is missing adds nothing.
//
// This is the state as the bonus rules and the login data need it; the heroes subsystem adds its
// edit and commit operations and its paper-doll tables. Main thread, like the model.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zolt {

class EquipmentItemState;

class HeroEquipmentState {
public:
    using Items = std::vector<std::shared_ptr<EquipmentItemState>>;

    // Makes `items` the owned pieces.
    void ReloadEquipment(Items items) { CurrentEquipmentItems = std::move(items); }
    float GetEquippedBonus(std::int32_t bonusType) const;

    Items CurrentEquipmentItems;
};

}  // namespace zolt
