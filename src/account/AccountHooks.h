// What the game-services sign-in and the connectivity button call of the views built after them
// (the two link dialogs, the more menu's sub-window host), in slots those views fill when the
// game scene is built (or a test fills). An empty slot does nothing. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}

class AccountHooks {
public:
    // --- the game-services link dialog (`UIGooglePlayModal`)
    // `GooglePlayLoginCallback(userId, code, isLogin)`: a signed-in user's id and server auth
    // code, for the link or the login. Both are secrets: the slot must not log them.
    static inline std::function<void(const std::string& userId, const std::string& code,
                                     bool isLogin)>
        GooglePlayLoginCallback;
    // `ShowFailedConnectWindow()`: no auth code came even on the second ask.
    static inline std::function<void()> ShowFailedConnectWindow;

    // --- the link dialogs, shown through the modal stack with the dim overlay
    static inline std::function<void()> ShowFacebookLinkModal;    // `UIFacebookModal`
    static inline std::function<void()> ShowGooglePlayLinkModal;  // `UIGooglePlayModal`
    // After every login's load: each link dialog whose `ShouldShowPanel` holds, shown.
    static inline std::function<void()> ShowDueLinkModals;

    // --- the more menu
    // `UIMoreMenu.OpenWindow(subwindow)`: the more menu's host shows that sub-window.
    static inline std::function<void(engine::GameObject& subwindow)> OpenMoreWindow;

    // Empties every slot (tests).
    static void Reset() {
        GooglePlayLoginCallback = nullptr;
        ShowFailedConnectWindow = nullptr;
        ShowFacebookLinkModal = nullptr;
        ShowGooglePlayLinkModal = nullptr;
        ShowDueLinkModals = nullptr;
        OpenMoreWindow = nullptr;
    }
};

}  // namespace zolt
