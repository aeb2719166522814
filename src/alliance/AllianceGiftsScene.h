// `AllianceGiftsScene`: what the alliance gifts add to the game scene: the gifts window
// (`UIAllianceGifts` on the window "AllianceGifts", with its row and information templates, its
// clear button and its collect-all control) and the main screen's gifts button, which opens it
// and carries the unopened-gift badge (`UIAllianceGiftsNotify`), which also fills the badge slot
// of the login data and of leaving the alliance. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class AllianceGiftsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
