// `EventsScene`: what the events add to the game scene: the seasonal badge of player events on
// the main screen's events button (hidden until an event's variant shows it). Main thread only.
#pragma once

namespace zolt {

class GameManager;

class EventsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
