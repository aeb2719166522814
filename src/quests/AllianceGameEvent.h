// `AllianceGameEvent`: the alliance's running event ("allianceEvent" of the login data, or the
// alliance-event push): the base event and the alliance's scoring part built from the same object,
// with the ranking prizes "prizesTop10" and the point tiers "prizes". The alliance event-point
// push writes `Details.Points`. Main thread.
#pragma once

#include "quests/GameEvent.h"
#include "quests/GameEventComponent.h"

namespace zolt {

class AllianceGameEvent : public GameEvent {
public:
    explicit AllianceGameEvent(const engine::Json& json);

    void ResetPoints() override { Details.Points = 0; }

    GameEventComponent Details;
};

}  // namespace zolt
