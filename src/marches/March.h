// `March`: the player's and other players' marches on the world map. This is its first part: the
// kinds of march (`March::Type`), the numbers the server sends under "type" and the bonus rules
// read to pick a march's speed bonus. The marches subsystem completes the record (its fields, its
// reading from the server's march object) on this same enumeration.
#pragma once

#include <cstdint>

namespace zolt {

class March {
public:
    enum class Type : std::int32_t {
        RallyFortStart = -2,  // troop selection only: a rally against a monster fort
        RallyStart = -1,      // troop selection only: a rally against a castle or wonder
        None = 0,
        Attack = 1,
        Return = 2,
        Gather = 3,
        Scout = 4,
        ScoutReturn = 5,
        ReturningAttack = 6,
        Trade = 7,
        ReturningTrade = 8,
        AttackMonster = 9,
        ReturningAttackMonster = 10,
        Reinforce = 11,
        ReturningReinforce = 12,
        RallyJoin = 13,
        Rally = 14,
    };
};

}  // namespace zolt
