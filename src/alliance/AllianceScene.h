// `AllianceScene`: what the alliance adds to the game scene: the help window (`UIHelpRequestsView`
// on the window `uiWindows.helpRequests`, with its row template, points display, empty-list
// container and help-all control), opened by the main screen's help-all button; the gifts
// (`AllianceGiftsScene`), the store (`AllianceStoreScene`), the wonder's windows (`WonderScene`),
// the entry windows (`AllianceEntryScene`) and the member windows and rows (`MembersScene`). Main
// thread only.
#pragma once

namespace zolt {

class GameManager;

class AllianceScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
