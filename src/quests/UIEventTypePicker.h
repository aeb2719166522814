// `UIEventTypePicker`: on an event button of the events list; its click picks its kind of event
// in the hub's game events window (`uiScripts.uiGameEvent`). The same button shows the window
// after the click (its window button waits for the end of the frame), so the window is filled
// from the layout the pick built. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Events.h"
#include "quests/GameEvent.h"

namespace zolt {

class UIEventTypePicker : public engine::Component, public engine::widgets::EventReceiver {
public:
    GameEvent::EventType GameEventType = GameEvent::EventType::UserEvent;

    void OnClick(const engine::widgets::PointerEvent& e) override;
};

}  // namespace zolt
