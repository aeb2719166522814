// `AccountScene`: what the account adds to the game scene: the social link modal (the
// game-services one is built beside it), and the slots of the earlier subsystems that open its
// windows: the account overlay on its new-account view, the link modals (from the connectivity
// button and window, and after a login when a choice was left unfinished), the game-services
// sign-in's answers to its modal, and the pause rule that keeps the session while the social
// modal is shown. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class AccountScene {
public:
    static void Build(GameManager& hub);
    // After a login: each link modal whose choice waits, through the modal stack.
    static void ShowDueLinkModals();
};

}  // namespace zolt
