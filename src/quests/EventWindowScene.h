// `EventWindowScene`: what the game events window adds to the game scene, after the history tab:
// on the game events window (`uiWindows.eventWindow`, "EventWindow", made when none is there) its
// title, the current-event tab `UIGameEventWindow` (`uiScripts.uiGameEvent`) with the scroll
// view its blocks stack in and the templates of the blocks, the two tab toggles, and the windows
// it opens (how the event earns points, the members' points); the events list ("EventsListing",
// `UIEventsListing`) with one button per kind of event; and on the main screen's events button
// (`uiComponents.eventsButton`) the `UIGameEventMainScreenButton` that opens the list and that
// the hub checks after every login. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class EventWindowScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
