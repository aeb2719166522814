// `UIConnectivityOptions`: the more menu's connectivity window: for the social network and for
// game services, whether the game account is linked (a logged-in or a logged-out block, each with
// its button: the link dialog, or the disconnect), and the social account's name. While shown it
// checks once a second whether the player signed out of game services in the platform's own view,
// and records that sign-out in the preferences. The refresh operations run whether the window is
// shown or not (every link change calls them). One window per scene (`Instance`). Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <optional>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
}
}  // namespace engine

class UIConnectivityOptions : public engine::Component {
public:
    struct FacebookOption {
        engine::Ref<engine::GameObject> loggedInState;
        engine::Ref<engine::GameObject> loggedOutState;
        engine::Ref<engine::widgets::Label> loggedInUserName;
    };
    struct GooglePlayOptions {
        engine::Ref<engine::GameObject> loggedInState;
        engine::Ref<engine::GameObject> loggedOutState;
    };

    // The window of the running scene; null when none was built.
    static UIConnectivityOptions* Instance() { return instance_.get(); }
    // The scene's window (its builder registers it, shown or not).
    static void Register(UIConnectivityOptions* window) { instance_ = window; }

    FacebookOption facebookOptions;
    GooglePlayOptions googlePlayOptions;
    // The game-services sign-in state seen at the last refresh; unset before the first.
    std::optional<bool> initialGoogleSignInState;

    void RefreshFacebookOptions();
    void RefreshGooglePlayOptions();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckGoogleSignOut();

    static inline engine::Ref<UIConnectivityOptions> instance_;
};

}  // namespace zolt
