// `AccountScene`: what the account adds to the game scene: the slots of the earlier subsystems
// that open its windows (the account overlay on its new-account view). Main thread only.
#pragma once

namespace zolt {

class GameManager;

class AccountScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
