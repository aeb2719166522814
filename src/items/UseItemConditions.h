// `UseItemConditions`: the checks an item must pass before it is used, beyond its own. Today the
// peace shield's: no shield while any of the player's attacks, scouts, reinforcements (on the
// way or returning), offensive rallies on a castle or wonder that take one of the player's march
// slots, their start countdowns or active reinforcements is out; none for the holder of the
// King title. Gathering, trade, return and monster marches and rallies on a fort do not block
// it. A refusal shows the general dialog saying why. Main thread, like the model.
#pragma once

namespace zolt {

class Item;

class UseItemConditions {
public:
    // True when the item may be used now; false after the player was told why.
    static bool CanUseBoost(const Item& item);
};

}  // namespace zolt
