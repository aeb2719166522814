// What the event history tab reads of the game event window and its ranking prizes window, built
// later in this folder, in slots that those fill when the game scene is built (or a test fills).
// An empty slot does nothing; an empty kind slot reads as no kind (the tab then asks for no
// history). Main thread only.
#pragma once

#include "engine/Json.h"
#include "quests/GameEvent.h"

#include <functional>
#include <string>

namespace zolt {

class EventWindowHooks {
public:
    // `UIGameEventWindow.eventType`: the kind of event the game event window shows.
    static inline std::function<GameEvent::EventType()> EventType;
    // `UIGameEventLeaderboardPrizes.PickEvent(kind, no scoring part, isUserKind)`: the ranking
    // prizes window prepared for a player (user kind) or an alliance ranking of that kind, with
    // its title and description.
    static inline std::function<void(GameEvent::EventType kind, bool isUserKind)> PickEvent;
    // `UIGameEventLeaderboardPrizes.DisplaySinglePrize(position, prizes)` on the hub's prizes
    // view: one winner's prizes alone (`prizes` null: the block without rows).
    static inline std::function<void(const std::string& position, const engine::JsonPtr& prizes)>
        DisplaySinglePrize;

    // The kind shown now, None without the window.
    static GameEvent::EventType ShownKind() {
        return EventType ? EventType() : GameEvent::EventType::None;
    }

    // Empties every slot (tests).
    static void Reset() {
        EventType = nullptr;
        PickEvent = nullptr;
        DisplaySinglePrize = nullptr;
    }
};

}  // namespace zolt
