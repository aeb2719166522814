// `UIGameEventEventLeaders`: the event window's leaders block, used twice: the first place's
// prizes (a `UIGameEventRewardDisplay` of ranking prize rows) and, built from the participation
// template, the alliance's best members. Titles, subtitle, footer and a button; it takes the
// rows of its list at the list's row height, and 417 more. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventBlock.h"
#include "quests/UIGameEventRewardDisplay.h"

#include <functional>
#include <optional>
#include <string>

namespace zolt {

class UIGameEventEventLeaders : public UIGameEventBlock {
public:
    // What the block takes besides its rows.
    static constexpr float kFrame = 417;

    engine::ObjectTemplate rowTemplate;
    engine::Ref<UIGameEventRewardDisplay> rewardDisplay;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Label> subtitleLabel;
    engine::Ref<engine::widgets::Label> footerLabel;
    engine::Ref<engine::widgets::Button> button;

    float BlockHeight() const override;
    // Texts not given leave their labels as they are; a subtitle in a right-to-left language is
    // broken into lines of 40 characters. The button then does exactly `onClick`.
    void SetupVisuals(const std::optional<std::string>& title,
                      const std::optional<std::string>& subtitle,
                      const std::optional<std::string>& footer, std::function<void()> onClick);
};

}  // namespace zolt
