// `FriendsScene`: what the social friends add to the game scene: the gold mine's panel of the
// building details (the friends who play and their gifts) and the invitations window, with their
// row templates. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class FriendsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
