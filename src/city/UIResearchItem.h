// `UIResearchItem`: one research of a research tree, a direct child of its tree root, with a
// button. `UpdateItem` shows its level out of the maximum with a level bar, the lock while its
// level-1 research prerequisites are not met, and the availability indicator while its next level
// can be started now; at the maximum its taps are removed and its collider disabled until the
// window is rebuilt. A research whose maximum is 0 shows an empty bar. Main thread only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace zolt {

class UIResearchItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::GameObject> lockSprite;
    engine::Ref<engine::widgets::Label> researchNameLabel;
    engine::Ref<engine::widgets::ProgressBar> levelProgressBar;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::GameObject> availableIndicator;
    ResearchTypes::Type researchType = ResearchTypes::Type::None;

    void UpdateItem();
    // Every level-1 research prerequisite of the research is met (none: met).
    static bool areTreeRequirementsMet(std::int32_t researchType);
    // The next level (`currentLevel` + 1) can be started now: no research runs, the level is
    // below the maximum, and its research, building and resource prerequisites are met.
    bool ResearchAvailable(std::int32_t selectedType, std::int32_t currentLevel) const;
    // Authoring: the indicator "Research Available" found or made under the item, a 30 by 30
    // "plus_indicator" badge in the icon's lower right corner.
    void SetIndicator();
};

}  // namespace zolt
