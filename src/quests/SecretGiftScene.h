// The secret gift of the game scene: the chest on the main screen (a button that opens the
// pop-up through the modal stack) and the pop-up among the modals, whose collect button
// collects the gift. Fills the hub's secret-gift slots. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class SecretGiftScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
