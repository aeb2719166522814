// `UIGameEventMainScreenButton`: the main screen's events button
// (`uiScripts.eventsMainScreenButton`): whether an event is upcoming or running, with the countdown
// to its start or finish, and a seasonal icon in place of the normal icon and backgrounds while the
// shown event has a season. It shows the first event that has started, else the first of the list.
// `CheckEvents` (the hub, after every login) starts its one-second step; the step stops at the
// event's finish (status hidden, the event's points zeroed) and when the button is hidden, and only
// `CheckEvents` starts it again. "Now" is UTC plus `Game.TimeOffset`. Fields are set where the
// scene is built; main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "quests/GameEvent.h"

#include <memory>

namespace zolt {

class UIGameEventMainScreenButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> eventStatus;
    engine::Ref<engine::widgets::Label> statusLabel;
    engine::Ref<engine::widgets::Label> timerLabel;
    engine::Ref<engine::GameObject> normalEventIcon;
    engine::Ref<engine::GameObject> halloweenEventIcon;
    engine::Ref<engine::GameObject> normalEventBackground;
    engine::Ref<engine::GameObject> normalEventTimerBackground;

    DateTime currentTime = kZeroDateTime;
    std::shared_ptr<GameEvent> eventToShow;
    TimeSpan timerTime{};
    TimeSpan expireTime{};

    void CheckEvents();
    void UpdateTimer();

protected:
    void OnDisable() override;

private:
    void ShowStatus(bool shown);
};

}  // namespace zolt
