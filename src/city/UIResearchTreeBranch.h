// `UIResearchTreeBranch`: the line between two items of a research tree, drawn enabled while the
// tree requirements of `condition` are met and disabled otherwise, chosen each time it is
// enabled. `UIResearchCategory` marks an object with a research category. Main thread only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class UIResearchTreeBranch : public engine::Component {
public:
    engine::Ref<engine::GameObject> enabledBranch;
    engine::Ref<engine::GameObject> disabledBranch;
    ResearchTypes::Type condition = ResearchTypes::Type::None;

    // Shows the drawing that the condition's tree requirements choose.
    void UpdateBranch();

protected:
    void OnEnable() override { UpdateBranch(); }
};

class UIResearchCategory : public engine::Component {
public:
    ResearchTypes::Category category = ResearchTypes::Category::None;
};

}  // namespace zolt
