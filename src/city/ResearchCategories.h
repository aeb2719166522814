// `ResearchCategories`: the research-trees window's category panels, one per research category
// (Economy 1, Military 2, Combat 3, Supply 4). A plain holder set where the scene is built.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class ResearchCategories {
public:
    engine::Ref<engine::GameObject> Economy;
    engine::Ref<engine::GameObject> Military;
    engine::Ref<engine::GameObject> Combat;
    engine::Ref<engine::GameObject> Supplies;
};

}  // namespace zolt
