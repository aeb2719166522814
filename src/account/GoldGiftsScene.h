// `GoldGiftsScene`: the friends' gold gifts in the game scene: the collect-gold button on the
// city's "Collect Gold Button" object (`uiScripts.uiCollectGoldButton`, filling the countdown
// slot the login data and the gift push call), and the collect-gold window on a window panel of
// its own (`uiWindows.collectGold`, `uiScripts.uiCollectGold`) with its row template. Main
// thread only.
#pragma once

namespace zolt {

class GameManager;

class GoldGiftsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
