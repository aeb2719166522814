// `UICastle`: the castle's panel of the building details window. When enabled it sums up the five
// resources, in the order food, silver, wood, iron, stone, each in its block: the hourly income,
// the food's hourly upkeep, the amount owned and the city's capacity, every one a term, ": " and
// the number with group separators. It does not follow later changes while shown. The blocks'
// labels sit on descendants named "Overal Income", "Upkeep" (food only), "You Own" and "City
// Capacity". Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class UICastle : public engine::Component {
public:
    engine::Ref<engine::GameObject> foodGridItem;
    engine::Ref<engine::GameObject> silverGridItem;
    engine::Ref<engine::GameObject> woodGridItem;
    engine::Ref<engine::GameObject> ironGridItem;
    engine::Ref<engine::GameObject> stoneGridItem;
    engine::Ref<engine::GameObject> combatGridItem;  // scene content only

protected:
    void OnEnable() override;
};

}  // namespace zolt
