// `EventHistoryScene`: what the event history adds to the game scene: the game events window
// (`uiWindows.eventWindow`, "EventWindow") when none is there yet, and under it, hidden, the
// history tab `UIEventHistory` with its loading indicator, its table of sections and the
// templates of a section's header (plain and kingdom against kingdom), winners grid, ranking
// title and winner row. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class EventHistoryScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
