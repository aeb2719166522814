// `StartScene`: the engine scenes "Start Scene" and "Main" and the wiring of the start scene's
// managers to the session. Main thread only.
// - `Register` registers both builders. The start scene is one root, "Start Scene", holding the
//   reachability verifier (aimed at the environment's gate host), `NetworkConnectionManager` with
//   its connection-problem overlay, `StartSceneManager` with the UI camera, the splash, the no-internet marker, the
//   loading bar and label, the version label, the maintenance screen, the account overlay and the
//   banned screen. Its managers keep the root across scene loads, so all of it lives for the run.
//   "Main" is built by the game's builder (the hub's scene); by default it holds a bare hub.
//   The account overlay's views are the account's (`buildAccountOverlay`, given the manager
//   once its scene references are set); by default the overlay is a bare panel with its error
//   label. The overlay hangs from the root, not the UI camera, so it can be shown over the game.
// - `ConnectSession` links those managers to the session owner: the heartbeat age and the first
//   login for the watchdog, the close report for the kick popup, and the gate's answers for the
//   start scene; it also aims the verifier at the session's own gate host and port.
#pragma once

#include <functional>
#include <string_view>

namespace zolt {

class PomeloManager;
class StartSceneManager;

class StartScene {
public:
    static void Register(std::function<void()> buildMain = {},
                         std::function<void(StartSceneManager&)> buildAccountOverlay = {});
    static void Build();
    static void ConnectSession(PomeloManager& session);
};

}  // namespace zolt
