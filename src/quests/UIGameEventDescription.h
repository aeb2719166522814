// `UIGameEventDescription`: the event window's description block: a text and a button whose
// click the window chooses. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventBlock.h"

#include <functional>
#include <string>

namespace zolt {

class UIGameEventDescription : public UIGameEventBlock {
public:
    engine::Ref<engine::widgets::Label> textLabel;
    engine::Ref<engine::widgets::Button> button;

    void SetupVisuals(const std::string& text);
    // The button then does exactly `onClick` (nothing when empty).
    void SetupVisuals(std::function<void()> onClick);
};

}  // namespace zolt
