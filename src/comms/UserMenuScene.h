// `UserMenuScene`: the user menu overlay and the blocked-players list of the more windows, built in
// code in place of the scene editor, and the alliance slot through which a member row opens the
// menu. Called once where the game scene is built; the panels it needs are made when the scene
// has none. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class UserMenuScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
