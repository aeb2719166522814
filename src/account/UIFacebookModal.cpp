/*
 * Drives the account link from the connect button to its outcome and builds the modal it runs in.
 * Connecting logs in to the social network, sends the link request and hands the reply to
 * `OnLinkResult`, which either finishes the link or opens the comparison of the two accounts. A
 * choice there leads to the confirm screen, whose request comes back to `OnLinkResult` as well.
 * Login and request failures meet in `FailurePath`. `status` decides which screen a new showing
 * opens with, and the flags set in `OnLinkResult` tell `OnCloseModal` whether to undo the login
 * and show a toast.
 */
#include "account/UIFacebookModal.h"

#include "account/AccountManager.h"
#include "account/AccountTerms.h"
#include "account/AccountViews.h"
#include "account/UIConnectivityOptions.h"
#include "city/CityHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UINotification.h"
#include "ui/UIWindow.h"

#include <charconv>
#include <utility>

namespace zolt {
namespace {

namespace w = engine::widgets;
using engine::GameObject;
using Status = FacebookConnectionStatus;

void SetText(const engine::Ref<w::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}




using Social = engine::sdk::SocialNetwork;

void RefreshSocialBlock() {
    if (UIConnectivityOptions* window = UIConnectivityOptions::Instance())
        window->RefreshFacebookOptions();
}

void LogOutOfSocialNetwork() {
    if (GameManager* hub = GameManager::Instance())
        hub->RemovePermissionsAndLogout(Social::CurrentAccessToken());
}

void ShowFailureToast() {
    if (auto* toasts = UINotification::Instance())
        toasts->Show(ScriptLocalization::FailedConnectedFacebook(),
                     ScriptLocalization::FacebookFailToConnectfulInfo1(), "error_icon");
}

}  // namespace

// `OnEnable` and `OnDisable` keep `isActive`, so a modal already on screen is not asked for again.
// `Failed`, `Cancel`, `Succes` and `Ready` leave nothing to resume.
bool UIFacebookModal::ShouldShowPanel() const {
    return !isActive && (status == Status::SelectAccount || status == Status::Confirm);
}

// Clears the flags of the last showing but keeps `status`, the stored texts and `isMobileAccount`,
// from which a waiting choice is rebuilt.
void UIFacebookModal::OnEnable() {
    isConnectedToFacebook = false;
    showConnectionFailed = false;
    isActive = true;
    for (GameObject* screen : {introView.get(), selectAccountView.get(), confirmView.get()})
        if (screen) screen->SetActive(false);
    if (status == Status::Confirm) {
        // Goes through `ShowConfirm` rather than `ShowScreen` alone, because the icon and texts
        // depend on the side chosen earlier and are filled in again.
        ShowConfirm(isMobileAccount);
    } else if (status == Status::SelectAccount) {
        ShowScreen(selectAccountView.get());
        FillSelectScreen();
    } else {
        ShowScreen(introView.get());
        SetText(fBIntroView.termsTogleLabel, AccountTerms::Text(TermsPlace::LinkModal));
        // Any other outcome starts over at the intro: after `Failed` or `Cancel`, for example, the
        // player has to connect again.
        status = Status::Ready;
    }
}

void UIFacebookModal::OnDisable() { isActive = false; }

void UIFacebookModal::ShowScreen(GameObject* screen) {
    accountviews::ShowScreen(gameObject(), {introView.get(), selectAccountView.get(), confirmView.get()},
                             screen);
}

void UIFacebookModal::IntroButtonOnClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The login and link replies arrive later, when the modal may be gone, so the callbacks hold a
    // `Ref` and test it instead of using `this`.
    engine::Ref<UIFacebookModal> self(this);
    hub->CallFBLogin([self](bool loggedIn) {
        GameManager* running = GameManager::Instance();
        if (!self || !running) return;
        if (!loggedIn) {
            self->FailurePath();
            return;
        }
        running->GetFBUserName();
        // Blocked only once the login has succeeded and the link request is about to go out;
        // `FailurePath` and `OnLinkResult` do the unblocking.
        GameManager::BlockUI();
        const auto token = Social::CurrentAccessToken();
        running->FacebookLinkAccount(
            token ? token->userId : std::string(), token ? token->tokenString : std::string(),
            [self] { if (self) self->FailurePath(); },
            [self](engine::JsonPtr msg, bool reload) {
                if (self) self->OnLinkResult(std::move(msg), reload);
            });
    });
}

// Takes the reply of both the link request and the confirmed choice. A "facebook" entry in `msg`
// describes the other game account and calls for a choice; a missing `msg` or entry means the link
// is done.
void UIFacebookModal::OnLinkResult(engine::JsonPtr msg, bool reload) {
    // Set before the outcome is known: if the player closes the comparison without choosing,
    // `OnCloseModal` shows the failure toast. On success `isConnectedToFacebook` takes precedence
    // there.
    showConnectionFailed = true;
    selectedAccounts = msg;
    const engine::Json* other = msg ? msg->Find("facebook") : nullptr;
    if (!other) {
        isConnectedToFacebook = true;
        status = Status::Succes;
        RefreshSocialBlock();
        if (reload) {
            if (GameManager* hub = GameManager::Instance()) hub->InitGame(std::nullopt, true);
        } else {
            AccountManager::IsFbAuthentificated(true);
            // Repeated because the authentication flag has changed since the refresh above.
            RefreshSocialBlock();
            GameManager::UnBlockUI();
        }
        if (auto* toasts = UINotification::Instance())
            toasts->Show(ScriptLocalization::SuccesfulConnectedFacebook(),
                         ScriptLocalization::ConnectedSuccesfulInfo1(), "fb_icon_round");
        UIWindow::ShowClean(nullptr, true);
        return;
    }
    ShowScreen(selectAccountView.get());
    GameManager::UnBlockUI();
    status = Status::SelectAccount;
    // Emptied first, so a field absent from this reply shows as blank instead of keeping the value
    // of an earlier one.
    facebookName.clear();
    facebookPower.clear();
    facebookKingdom.clear();
    if (const engine::Json* name = other->Find("name")) facebookName = ConvertJson::ToString(name);
    if (const engine::Json* power = other->Find("power"))
        facebookPower = Utils::FormatNumber(ConvertJson::ToInt64(power).value_or(0));
    // Power that can't be read as a number becomes a formatted 0, while a reply without "power"
    // leaves the text empty.
    if (const engine::Json* kingdom = other->Find("k")) facebookKingdom = ConvertJson::ToString(kingdom);
    FillSelectScreen();
}

// The mobile side is read from the running game at each call and the other side from the strings
// kept by `OnLinkResult`, so the screen can be refilled after a re-login without a new reply.
void UIFacebookModal::FillSelectScreen() {
    const auto& user = Game::Instance().User;
    SetText(fbSelectAccountView.mobileUsername,
            user ? w::EscapeSymbols(user->Name().value_or("")) : std::string());
    SetText(fbSelectAccountView.mobilePower, user ? Utils::FormatNumber(user->Power()) : std::string());
    SetText(fbSelectAccountView.mobileKingdom,
            user ? std::to_string(user->DisplayKingdomId()) : std::string());
    // The stored strings stay raw and are escaped where they are shown, here and in `ShowConfirm`.
    // Escaping them on storage too would escape them twice.
    SetText(fbSelectAccountView.facebookName, w::EscapeSymbols(facebookName));
    SetText(fbSelectAccountView.facebookPower, w::EscapeSymbols(facebookPower));
    SetText(fbSelectAccountView.facebookKingdom, accountviews::OtherKingdomName(facebookKingdom));
}

void UIFacebookModal::SelectMobileAccountOnClick() { ShowConfirm(true); }
void UIFacebookModal::SelectFacebookAccountOnClick() { ShowConfirm(false); }

// Records the side before filling the screen: `OnEnable` reads `isMobileAccount` to resume here,
// and `ConfirmOnClick` turns it into the "mobile" or "facebook" sent to the server.
void UIFacebookModal::ShowConfirm(bool mobile) {
    status = Status::Confirm;
    isMobileAccount = mobile;
    ShowScreen(confirmView.get());
    const auto& user = Game::Instance().User;
    if (fbConfirmView.sourceIcon)
        fbConfirmView.sourceIcon->SetSpriteName(mobile ? "mobile_round_icon" : "fb_icon_round");
    SetText(fbConfirmView.title, mobile ? ScriptLocalization::SelectAccountMobileConfirm()
                                        : ScriptLocalization::SelectAccountFacebookConfirm());
    SetText(fbConfirmView.sourceName,
            w::EscapeSymbols(mobile ? (user ? user->Name().value_or("") : std::string())
                                    : facebookName));
    SetText(fbConfirmView.info1, mobile ? ScriptLocalization::SelectAccountMobileInfo1()
                                        : ScriptLocalization::SelectAccountFacebookInfo1());
    SetText(fbConfirmView.info2, mobile ? ScriptLocalization::SelectAccountMobileFacebookInfo2()
                                        : ScriptLocalization::SelectAccountConnectivityInfo2());
}

void UIFacebookModal::ConfirmOnClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    GameManager::BlockUI();
    engine::Ref<UIFacebookModal> self(this);
    // Runs on the hub, not on this modal, so the request is not tied to the modal staying active.
    // The reply may again carry a "facebook" entry, which leads back to the comparison.
    hub->StartRoutine(hub->IChooseFacebookLinkAccount(
        isMobileAccount ? "mobile" : "facebook", [self] { if (self) self->FailurePath(); },
        [self](engine::JsonPtr msg, bool reload) {
            if (self) self->OnLinkResult(std::move(msg), reload);
        }));
}

// Shared end of a refused login, a failed link and a failed confirmation. `Failed` drops any
// waiting choice, so `ShouldShowPanel` stays false and the next showing begins at the intro.
void UIFacebookModal::FailurePath() {
    GameManager::UnBlockUI();
    status = Status::Failed;
    ShowFailureToast();
    UIWindow::ShowClean(nullptr, true);
    LogOutOfSocialNetwork();
}

void UIFacebookModal::OnCloseModal() {
    // Closing with the button gives the choice up: `Cancel` replaces `SelectAccount` or `Confirm`,
    // so the modal is not offered again after the next login.
    status = Status::Cancel;
    if (isConnectedToFacebook) return;
    AccountManager::IsFbAuthentificated(false);
    RefreshSocialBlock();
    // The SDK is asked for its login state only once it is initialized; with no session there is
    // nothing to log out of.
    if (Social::IsInitialized() && Social::IsLoggedIn()) LogOutOfSocialNetwork();
    // Closing an untouched intro stays silent; closing after a link reply that left the accounts
    // unlinked shows the toast.
    if (showConnectionFailed) ShowFailureToast();
}

// Both hub holders are checked before anything is created, so a null result leaves no half-built
// objects behind.
UIFacebookModal* UIFacebookModal::Build(GameManager& hub) {
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder || !hub.uiModals) return nullptr;
    GameObject& view = GameObject::Create("FacebookModal", holder);
    // Hidden before the component is added, since the screens and labels it works with are only
    // created below.
    view.SetActive(false);
    view.AddComponent<w::Panel>()->SetDepth(12);
    auto* modal = view.AddComponent<UIFacebookModal>();
    engine::Ref<UIFacebookModal> self(modal);
    GameObject& container = GameObject::Create("Container", &view);
    modal->container = engine::Ref<GameObject>(&container);

    GameObject& intro = GameObject::Create("Intro", &container);
    modal->fBIntroView.termsTogleLabel = engine::Ref<w::Label>(accountviews::MakeLabel("Terms", intro));
    accountviews::MakeButton("Connect", intro, [self] { if (self) self->IntroButtonOnClick(); });

    GameObject& select = GameObject::Create("SelectAccount", &container);
    auto& s = modal->fbSelectAccountView;
    s.mobileUsername = engine::Ref<w::Label>(accountviews::MakeLabel("MobileName", select));
    s.mobilePower = engine::Ref<w::Label>(accountviews::MakeLabel("MobilePower", select));
    s.mobileKingdom = engine::Ref<w::Label>(accountviews::MakeLabel("MobileKingdom", select));
    s.facebookName = engine::Ref<w::Label>(accountviews::MakeLabel("FacebookName", select));
    s.facebookPower = engine::Ref<w::Label>(accountviews::MakeLabel("FacebookPower", select));
    s.facebookKingdom = engine::Ref<w::Label>(accountviews::MakeLabel("FacebookKingdom", select));
    accountviews::MakeButton("Mobile", select, [self] { if (self) self->SelectMobileAccountOnClick(); });
    accountviews::MakeButton("Facebook", select, [self] { if (self) self->SelectFacebookAccountOnClick(); });

    GameObject& confirm = GameObject::Create("Confirm", &container);
    auto& c = modal->fbConfirmView;
    c.title = engine::Ref<w::Label>(accountviews::MakeLabel("Title", confirm));
    c.info1 = engine::Ref<w::Label>(accountviews::MakeLabel("Info1", confirm));
    c.info2 = engine::Ref<w::Label>(accountviews::MakeLabel("Info2", confirm));
    c.sourceName = engine::Ref<w::Label>(accountviews::MakeLabel("SourceName", confirm));
    c.sourceIcon = engine::Ref<w::Sprite>(
        GameObject::Create("SourceIcon", &confirm).AddComponent<w::Sprite>());
    accountviews::MakeButton("Confirm", confirm, [self] { if (self) self->ConfirmOnClick(); });

    // Placed under `view` rather than in one of the screens, so it stays available whichever
    // screen is showing. `OnCloseModal` settles the state before the modal is hidden.
    accountviews::MakeButton("Close", view, [self] {
        if (!self) return;
        self->OnCloseModal();
        UIModal::Hide(&self->gameObject(), 0);
    });
    for (GameObject* screen : {&intro, &select, &confirm}) screen->SetActive(false);
    modal->introView = engine::Ref<GameObject>(&intro);
    modal->selectAccountView = engine::Ref<GameObject>(&select);
    modal->confirmView = engine::Ref<GameObject>(&confirm);

    hub.uiModals->facebookModal = self;
    engine::Ref<GameObject> shown(view);
    CityHooks::FacebookModal = [shown] { return shown.get(); };
    return modal;
}

}  // namespace zolt
