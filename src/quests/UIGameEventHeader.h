// `UIGameEventHeader`: the event window's header block: the event's title, a button (its text
// and click chosen by the window) and one of two looks, the kill event's or the default one.
// Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventBlock.h"

#include <functional>
#include <optional>
#include <string>

namespace zolt {

class UIGameEventHeader : public UIGameEventBlock {
public:
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Button> gotoButton;
    engine::Ref<engine::GameObject> defaultHolder;
    engine::Ref<engine::GameObject> killHolder;

    // A title or button text not given leaves the label as it is; the button then does exactly
    // `onClick`.
    void SetupVisuals(const std::optional<std::string>& title,
                      const std::optional<std::string>& buttonTitle, std::function<void()> onClick,
                      bool isKillState);
};

}  // namespace zolt
