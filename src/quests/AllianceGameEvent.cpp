/*
 * The base is built first, because Details is constructed from the Node() it provides.
 */
#include "quests/AllianceGameEvent.h"

namespace zolt {

AllianceGameEvent::AllianceGameEvent(const engine::Json& json) : GameEvent(json), Details(Node()) {
    GameEventType = EventType::AllianceEvent;
    Details.AddTopPrizes("prizesTop10");
    Details.AddRewards("prizes");
}

}  // namespace zolt
