// `UIFacebookModal`: the social link modal (the hub's `uiModals.facebookModal`): an intro screen
// with the terms and a connect button, the social login and the link request, and, when the
// social account already belongs to another game account, a screen comparing the two and a
// confirmation of the one the player keeps. An unfinished choice (`SelectAccount`, `Confirm`)
// survives a hidden modal and a re-login, so the hub shows the modal again after the next login
// (`ShouldShowPanel`). Every failure unblocks the UI, logs the social SDK out and shows the
// failure toast. The other account's name and kingdom come from the server and are shown as
// written. While shown, a pause keeps the session (the SDK's login dialog). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
}  // namespace engine

class GameManager;

enum class FacebookConnectionStatus { Ready = 0, SelectAccount = 1, Confirm = 2, Failed = 3, Cancel = 4, Succes = 5 };

class UIFacebookModal : public engine::Component {
public:
    using Label = engine::widgets::Label;

    struct FBIntroView {
        engine::Ref<Label> termsTogleLabel;
    };
    struct FBSelectAccountView {
        engine::Ref<Label> mobileUsername, facebookName, mobilePower, facebookPower,
            mobileKingdom, facebookKingdom;
    };
    struct FBConfirmView {
        engine::Ref<Label> title, info1, info2, sourceName;
        engine::Ref<engine::widgets::Sprite> sourceIcon;
    };

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> introView, selectAccountView, confirmView;
    FBIntroView fBIntroView;
    FBSelectAccountView fbSelectAccountView;
    FBConfirmView fbConfirmView;

    FacebookConnectionStatus status = FacebookConnectionStatus::Ready;
    bool isMobileAccount = false;
    bool isConnectedToFacebook = false;
    bool showConnectionFailed = false;
    bool isActive = false;
    engine::JsonPtr selectedAccounts;
    std::string facebookName, facebookPower, facebookKingdom;

    // The modal is hidden and a choice waits.
    bool ShouldShowPanel() const;

    // Button actions.
    void IntroButtonOnClick();
    void SelectMobileAccountOnClick();
    void SelectFacebookAccountOnClick();
    void ConfirmOnClick();
    void OnCloseModal();

    // The link result: the reply's "msg" (or none) and whether the game reloads.
    void OnLinkResult(engine::JsonPtr msg, bool reload);
    void FailurePath();

    // The modal under the hub's modal holder, registered in `uiModals`; null without one.
    static UIFacebookModal* Build(GameManager& hub);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScreen(engine::GameObject* screen);
    void FillSelectScreen();
    void ShowConfirm(bool mobile);
};

}  // namespace zolt
