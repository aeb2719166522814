// The side window of the game scene, built on its panel (`uiWindows.selectPlayerSide`): the two
// side buttons in their slots, the skip and close buttons, the two state holders, the item line
// and the buy button, and the city view's side flag. Fills the user push's side redraw. Main
// thread only.
#pragma once

namespace zolt {

class GameManager;

class PlayerSideScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
