// `ProfileScene`: what the player's profile adds to the game scene: the country detector and the
// country-flag choice (`uiComponentsSpecific`), the top bar's avatar that opens the profile
// window (`uiScripts.userProfile`) with its avatar panel, flag, name field, side change and
// referral button, the rename modal, the referral window with its three views, and the
// my-account sub-window of the more menu. It fills the slots of the earlier subsystems: the
// alliance profile's flag mode, the preset equip's profile redraw, the user push's redraw and
// the more menu's my-account window. The outside addresses are the edition's settings; empty
// ones make no request. Main thread only.
#pragma once

#include <string>

namespace zolt {

class GameManager;

namespace engine {
class GameObject;
}

class ProfileScene {
public:
    struct Addresses {
        std::string avatarService;  // the my-account window's avatar service
        std::string geolocation;    // the country detection's lookup
    };
    static void Build(GameManager& hub, const Addresses& addresses);
    // The my-account sub-window under the more-windows host; null before `Build`.
    static engine::GameObject* MyAccountWindow();
};

}  // namespace zolt
