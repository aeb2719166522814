// `UIEventsListing`: the events list: one button per kind of event (the player's, the alliance's,
// kingdom against kingdom), each enabled while such an event is held and showing the time to its
// start or finish; each button picks its kind in the game events window and then shows it. A
// player outside any alliance is sent to the join-alliance window by the alliance button instead.
// Shown, it sets the buttons and counts down once a second (UTC plus `Game.TimeOffset`); when an
// event's finish comes it zeroes the event's points and returns to the root window. Hidden, it
// stops. Fields are set where the scene is built; main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace zolt {

class UIEventsListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> userEventTimeLeftLabel;
    engine::Ref<engine::widgets::Label> allianceEventTimeLeftLabel;
    engine::Ref<engine::widgets::Label> kvkEventTimeLeftLabel;
    engine::Ref<engine::widgets::Button> userEventButton;
    engine::Ref<engine::widgets::Button> allianceEventButton;
    engine::Ref<engine::widgets::Button> kvkEventButton;

    DateTime currentTime = kZeroDateTime;

    void UpdateTimers();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
