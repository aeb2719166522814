// `UIGameEventPoints`: the event window's points block: the progress bar over the three point
// tiers and either the default look with a description or the titled one. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "quests/UIGameEventBlock.h"

#include <optional>
#include <string>

namespace zolt {

class UIGameEventPoints : public UIGameEventBlock {
public:
    engine::Ref<engine::GameObject> defaultParent;
    engine::Ref<engine::GameObject> titleParent;
    engine::Ref<engine::widgets::Label> defaultDescriptionLabel;
    engine::Ref<engine::widgets::ProgressBar> eventProgressBar;
    engine::Ref<engine::widgets::Label> step1Points;
    engine::Ref<engine::widgets::Label> step2Points;
    engine::Ref<engine::widgets::Label> step3Points;

    // A description not given leaves the label as it is; in a right-to-left language it is
    // broken into lines of 40 characters.
    void SetUpVisuals(bool isDefault, const std::optional<std::string>& description);
};

}  // namespace zolt
