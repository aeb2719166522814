// `UIAccountOverlay`: the full-screen account window of the start scene (reached as
// `UIWindows::signInOverlay`, so it outlives the switch to the game scene) with its three views:
// sign in (`signIn`, `UIAccountSignIn`), register an e-mail for the current account
// (`newAccount`, `UINewAccount`) and reset a password (`forgotPassword`, `UIResetPassword`).
// The session shows it on a refused login, the account windows and the log-out open it on a view.
//
// Shown, it unblocks the UI and, until a view has been opened, opens the sign-in view; once one
// has, it shows that one again. While it is shown a pause keeps the session. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
}
}  // namespace engine

class StartSceneManager;
class UIAccountSignIn;
class UINewAccount;
class UIResetPassword;

class UIAccountOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> signIn;
    engine::Ref<engine::GameObject> forgotPassword;
    engine::Ref<engine::GameObject> newAccount;
    // The view last opened; none at the start.
    engine::Ref<engine::GameObject> activeView;
    engine::Ref<engine::widgets::Label> viewTitle;
    // The sign-in view's component.
    engine::Ref<zolt::UIAccountSignIn> accountSignIn;
    engine::Ref<zolt::UINewAccount> accountNewAccount;
    engine::Ref<zolt::UIResetPassword> accountResetPassword;

    // Records `view`, makes the overlay the current window, switches every view off and `view`
    // on at the end of the frame.
    void OpenView(engine::GameObject* view);

    // The overlay on the start scene's account object, or null.
    static UIAccountOverlay* Find();
    // Builds the overlay and its views on `overlay` (the start scene's account object), which it
    // leaves inactive; `signInError` becomes the sign-in view's error label.
    static UIAccountOverlay* Build(engine::GameObject& overlay, engine::widgets::Label* signInError);
    // `Build` on the start scene's account object and error label; the session's refused login
    // then shows its error through the sign-in view.
    static void BuildOnStartScene(StartSceneManager& start);

protected:
    void OnEnable() override;

private:
    engine::Routine ActivateAtEndOfFrame(engine::Ref<engine::GameObject> view);
};

}  // namespace zolt
