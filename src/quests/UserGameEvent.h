// `UserGameEvent`: the player's own running event ("event" of the login data): the base event
// and one scoring part built from the same object, with the ranking prizes "prizesTop100" and the
// point tiers "prizes". The event-point push writes `Details.Points`. Main thread.
#pragma once

#include "quests/GameEvent.h"
#include "quests/GameEventComponent.h"

namespace zolt {

class UserGameEvent : public GameEvent {
public:
    explicit UserGameEvent(const engine::Json& json);

    void ResetPoints() override { Details.Points = 0; }

    GameEventComponent Details;
};

}  // namespace zolt
