// `ConnectivityScene`: the game scene's account-link views: the connectivity button on the city
// view (`uiScripts.uiConnectivityButton`) and the connectivity window, a sub-window of the more
// menu's panel (`uiWindows.moreWindows`), each with its blocks and buttons; and the slots of the
// earlier parts they fill: the castle drawing's and the login's connectivity refresh (with the
// due link dialogs and the game-services statistics after a login). Main thread only.
#pragma once

namespace zolt {

class GameManager;

class ConnectivityScene {
public:
    // Nothing of a part whose holder the hub lacks.
    static void Build(GameManager& hub);
};

}  // namespace zolt
