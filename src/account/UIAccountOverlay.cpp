/*
 * Builds the account overlay, with its sign-in, new-account and password-reset views, and switches
 * between them. `Build` creates and wires everything while the overlay is off, so no view is
 * enabled half made. `OpenView` then shows the overlay as the current window, turns the views off
 * and lets a routine turn the chosen one on at the end of the frame. `activeView` remembers the
 * choice and is shared with `OnEnable`, which falls back to the sign-in view when there is none.
 * On the start scene the overlay also takes over the display of sign-in errors.
 */
#include "account/UIAccountOverlay.h"

#include "account/AccountViews.h"
#include "account/UIAccountSignIn.h"
#include "account/UINewAccount.h"
#include "account/UIResetPassword.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Toggle.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"

#include <string>
#include <utility>

namespace zolt {
namespace {

namespace w = engine::widgets;
using accountviews::MakeButton;
using accountviews::MakeLabel;
using engine::GameObject;


w::Input* MakeInput(std::string name, GameObject& parent, w::InputType type) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    o.AddComponent<w::Label>();
    o.AddComponent<w::BoxCollider>();
    auto* input = o.AddComponent<w::Input>();
    input->SetInputType(type);
    return input;
}

w::Toggle* MakeToggle(GameObject& parent) {
    GameObject& o = GameObject::Create("TermsToggle", &parent);
    o.AddComponent<w::BoxCollider>();
    return o.AddComponent<w::Toggle>();
}


GameObject& MakeView(std::string name, GameObject& overlay) {
    GameObject& view = GameObject::Create(std::move(name), &overlay);
    // Off before the caller adds its component, so that component is not enabled until its fields
    // are set and the view is opened.
    view.SetActive(false);
    return view;
}

}  // namespace

// The overlay is found through the panel registered in `UIHooks`. The result is null when no panel
// is registered, and also when that panel's object carries no overlay component.
UIAccountOverlay* UIAccountOverlay::Find() {
    w::Panel* panel = UIHooks::SignInOverlay();
    return panel ? panel->gameObject().GetComponent<UIAccountOverlay>() : nullptr;
}

void UIAccountOverlay::OpenView(GameObject* view) {
    // Stored before the window is shown, because showing it can run `OnEnable`, which takes an
    // empty `activeView` as a call for the sign-in view. Set later, opening `newAccount` first
    // would bring up the sign-in form.
    activeView = engine::Ref<GameObject>(view);
    if (auto* panel = gameObject().GetComponent<w::Panel>()) UIWindow::Show(panel, true);
    // The chosen view is switched off as well, so reopening the view that is already visible
    // disables and enables it again. With a null `view` the overlay is left with no view on.
    for (GameObject* each : {signIn.get(), forgotPassword.get(), newAccount.get()})
        if (each) each->SetActive(false);
    if (view && gameObject().activeInHierarchy())
        StartRoutine(ActivateAtEndOfFrame(engine::Ref<GameObject>(view)));
}

// The reference is taken by value so that the routine owns it across the wait, and it is tested
// afterwards because the view may have gone by the end of the frame.
engine::Routine UIAccountOverlay::ActivateAtEndOfFrame(engine::Ref<GameObject> view) {
    co_await engine::EndOfFrame();
    if (view) view->SetActive(true);
}

void UIAccountOverlay::OnEnable() {
    GameManager::UnBlockUI();
    if (!activeView) {
        OpenView(signIn.get());
        // `OpenView` has already shown the panel as the window, so the step below is not needed on
        // this path.
        return;
    }
    // Shown by the session as an object: it becomes the current window too, so a clean view
    // that is still switching it off does not take it away again.
    auto* panel = gameObject().GetComponent<w::Panel>();
    // Without the comparison the panel would be shown again each time it is enabled, even when
    // `UIWindow` itself had just made it current.
    if (panel && UIWindow::current() != panel) UIWindow::Show(panel, true);
}

UIAccountOverlay* UIAccountOverlay::Build(GameObject& overlay, w::Label* signInError) {
    // An overlay that comes with its own panel keeps it. `OpenView` and `OnEnable` both look the
    // panel up on this object, so one has to exist.
    if (!overlay.GetComponent<w::Panel>()) overlay.AddComponent<w::Panel>();
    overlay.SetActive(false);  // shown by whoever needs it
    auto* made = overlay.AddComponent<UIAccountOverlay>();
    made->viewTitle = engine::Ref<w::Label>(MakeLabel("Title", overlay));

    GameObject& signInView = MakeView("SignIn", overlay);
    auto* signIn = signInView.AddComponent<UIAccountSignIn>();
    signIn->email = engine::Ref<w::Input>(MakeInput("Email", signInView, w::InputType::Standard));
    signIn->password =
        engine::Ref<w::Input>(MakeInput("Password", signInView, w::InputType::Password));
    // A label supplied by the caller is moved into the sign-in view, so it appears and disappears
    // with that view while the caller's pointer still names the same object. Otherwise a new one
    // is made.
    if (signInError) {
        signInError->gameObject().SetParent(&signInView);
    } else {
        signInError = MakeLabel("SignInError", signInView);
    }
    signInError->gameObject().SetActive(false);
    signIn->infoData = engine::Ref<w::Label>(signInError);
    signIn->termsTogle = engine::Ref<w::Toggle>(MakeToggle(signInView));
    signIn->termsTogleLabel = engine::Ref<w::Label>(MakeLabel("Terms", signInView));
    engine::Ref<UIAccountSignIn> signInRef(signIn);
    MakeButton("LogIn", signInView, [signInRef] { if (signInRef) signInRef->LogIn(); });
    MakeButton("Facebook", signInView, [signInRef] { if (signInRef) signInRef->SubmitFacebook(); });
    MakeButton("GooglePlay", signInView,
               [signInRef] { if (signInRef) signInRef->SubmitGooglePlay(); });
    MakeButton("StartNewAccount", signInView,
               [signInRef] { if (signInRef) signInRef->StartNewAccount(); });

    GameObject& newAccountView = MakeView("NewAccount", overlay);
    auto* fresh = newAccountView.AddComponent<UINewAccount>();
    fresh->description = engine::Ref<w::Label>(MakeLabel("Description", newAccountView));
    fresh->description->SetText(ScriptLocalization::EmailRegistrationDescription());
    fresh->email = engine::Ref<w::Input>(MakeInput("Email", newAccountView, w::InputType::Standard));
    fresh->password =
        engine::Ref<w::Input>(MakeInput("Password", newAccountView, w::InputType::Password));
    fresh->passwordRetype =
        engine::Ref<w::Input>(MakeInput("PasswordRetype", newAccountView, w::InputType::Password));
    fresh->verificationInfo = engine::Ref<w::Label>(MakeLabel("Error", newAccountView));
    fresh->verificationInfo->gameObject().SetActive(false);
    fresh->termsTogle = engine::Ref<w::Toggle>(MakeToggle(newAccountView));
    fresh->termsTogleLabel = engine::Ref<w::Label>(MakeLabel("Terms", newAccountView));
    engine::Ref<UINewAccount> freshRef(fresh);
    MakeButton("Submit", newAccountView, [freshRef] { if (freshRef) freshRef->Submit(); });
    // The validation layer is a child of the new-account view, so it cannot stay visible after
    // that view is switched off.
    GameObject& validation = GameObject::Create("Validation", &newAccountView);
    validation.AddComponent<w::Panel>();
    validation.SetActive(false);
    fresh->validationOverlay = engine::Ref<GameObject>(&validation);
    fresh->validationOverlayBody = engine::Ref<w::Label>(MakeLabel("Body", validation));
    MakeButton("Continue", validation, [freshRef] { if (freshRef) freshRef->ContinueGame(); });

    GameObject& resetView = MakeView("ForgotPassword", overlay);
    auto* reset = resetView.AddComponent<UIResetPassword>();
    reset->account = engine::Ref<w::Input>(MakeInput("Email", resetView, w::InputType::Standard));
    reset->outputDisplay = engine::Ref<w::Label>(MakeLabel("Output", resetView));
    engine::Ref<UIResetPassword> resetRef(reset);
    // This button is kept, unlike the other buttons made here, because the component has a field
    // for it.
    reset->actionButton = engine::Ref<w::Button>(MakeButton(
        "Reset", resetView, [resetRef] { if (resetRef) resetRef->GoResetAccountPassword(); }));

    // The way from the sign-in view to the other two.
    engine::Ref<UIAccountOverlay> self(made);
    engine::Ref<GameObject> newRef(&newAccountView);
    engine::Ref<GameObject> resetObject(&resetView);
    engine::Ref<GameObject> signInObject(&signInView);
    MakeButton("Register", signInView, [self, newRef] { if (self) self->OpenView(newRef.get()); });
    MakeButton("ForgotPassword", signInView,
               [self, resetObject] { if (self) self->OpenView(resetObject.get()); });
    // Both side views lead back to the sign-in view, which needs no Back button itself. A further
    // view has to be added to this list, and also to the loop in `OpenView` that turns views off.
    for (GameObject* view : {&newAccountView, &resetView})
        MakeButton("Back", *view,
                   [self, signInObject] { if (self) self->OpenView(signInObject.get()); });

    // These three fields hold the view objects that `OpenView` switches, and the `account` fields
    // below hold the components on them. The local `signIn` is the component, so the view is
    // assigned from `signInObject`.
    made->signIn = signInObject;
    made->newAccount = newRef;
    made->forgotPassword = resetObject;
    made->accountSignIn = signInRef;
    made->accountNewAccount = freshRef;
    made->accountResetPassword = resetRef;
    return made;
}

void UIAccountOverlay::BuildOnStartScene(StartSceneManager& start) {
    if (!start.AccountOverlay) return;
    UIAccountOverlay* overlay = Build(*start.AccountOverlay, start.accountSignInError);
    // The handler captures the form's reference by itself, so an error text goes straight to the
    // form and is dropped if the form no longer exists.
    engine::Ref<UIAccountSignIn> signIn = overlay->accountSignIn;
    start.showSignInError = [signIn](const std::string& text) {
        if (signIn) signIn->ShowError(text);
    };
}

}  // namespace zolt
