// `CollapsableGridHeader`: the header of a collapsible section (of the push-notification
// settings): whether it is collapsed, its arrow (turned while collapsed) and the callback run
// after each change of state. A click on the header toggles `IsCollapsed` and applies it; a
// new section starts collapsed. What applying adds or removes is the section's
// (`onApply`, given the new state); the callback runs one frame end later, once the layout has
// settled. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Events.h"

#include <functional>

namespace zolt {

class CollapsableGridHeader : public engine::Component, public engine::widgets::EventReceiver {
public:
    static constexpr float kArrowTurn = 0.2f;
    static constexpr float kCollapsedAngle = -90;

    bool IsCollapsed = true;
    engine::Ref<engine::GameObject> arrow;
    std::function<void()> callback;
    // The section's own part of applying a state (its rows added or removed, its edge anchored).
    std::function<void(bool collapsed)> onApply;

    void SetCollapsedState();
    void OnClick(const engine::widgets::PointerEvent&) override;

private:
    engine::Routine AfterLayout();
};

}  // namespace zolt
