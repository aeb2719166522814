/*
 * Hands the base event's node, built before `Details`, to the one scoring part.
 */
#include "quests/UserGameEvent.h"

namespace zolt {

UserGameEvent::UserGameEvent(const engine::Json& json) : GameEvent(json), Details(Node()) {
    GameEventType = EventType::UserEvent;
    Details.AddTopPrizes("prizesTop100");
    Details.AddRewards("prizes");
}

}  // namespace zolt
