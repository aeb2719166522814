/*
 * Moves the player through connecting a game-services account, with `status` holding the choice
 * that is still pending between showings. A sign-in enters at `GooglePlayLoginCallback`, which
 * starts a plain login, reports a failure or asks the hub to link; the link reply goes to
 * `OnLinkResult`, which finishes or puts up a screen with a choice. Linking and switching both end
 * in `ShowConnectWindow` or `ShowFailedConnectWindow`. The candidate id waits in
 * `googleplayTempUserId` and becomes `googlePlayUserID` only on success, so the callback must have
 * stored it before `ShowConnectWindow` runs. Callbacks handed to the hub hold a checked `Ref`, as
 * the modal may be gone when they fire.
 */
#include "account/UIGooglePlayModal.h"

#include "account/AccountManager.h"
#include "account/AccountTerms.h"
#include "account/AccountViews.h"
#include "account/LoginParams.h"
#include "account/UIConnectivityOptions.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "map/KingdomsHandler.h"
#include "quests/QuestHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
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
using Status = GooglePlayConnectionStatus;


// Tests the whole hierarchy, so an overlay under a hidden parent counts as closed, as does a
// missing one. The answer decides whether a sign-in logs in or links.
bool OverlayShown() {
    w::Panel* overlay = UIHooks::SignInOverlay();
    return overlay && overlay->gameObject().activeInHierarchy();
}


// Both callers change the authenticated flag first and refresh afterwards.
void RefreshGameServicesBlock() {
    if (UIConnectivityOptions* window = UIConnectivityOptions::Instance())
        window->RefreshGooglePlayOptions();
}

void ShowFailureToast() {
    if (auto* toasts = UINotification::Instance())
        toasts->Show(ScriptLocalization::FailedConnectedGooglePlay(),
                     ScriptLocalization::GooglePlayFailToConnectfulInfo1(), "error_icon");
}

}  // namespace

// With the modal hidden, `SwitchAccount` gives true; once `OnCloseModal` has set `Cancel` the same
// modal gives false. `Ready`, `Failed` and `Succes` leave nothing to resume either.
bool UIGooglePlayModal::ShouldShowPanel() const {
    return !IsActive && (status == Status::NewGame || status == Status::SwitchAccount ||
                         status == Status::LoseAccount);
}

// The two result flags belong to one showing and start afresh, while `status` is carried over from
// the last one and picks the screen.
void UIGooglePlayModal::OnEnable() {
    isConnectedToGooglePlay = false;
    showConnectionFailed = false;
    IsActive = true;
    for (GameObject* s : {introView.get(), newGameView.get(), switchAccountView.get(),
                          loseAccountView.get()})
        if (s) s->SetActive(false);
    switch (status) {
        case Status::NewGame:
            ShowScreen(newGameView.get());
            break;
        case Status::SwitchAccount:
            ShowScreen(switchAccountView.get());
            // The name and kingdom were kept by `OnLinkResult`, so the text can be rebuilt without
            // asking the server again.
            if (switchLabelDesc) switchLabelDesc->SetText(SwitchDescription());
            break;
        case Status::LoseAccount:
            ShowScreen(loseAccountView.get());
            break;
        // `Failed`, `Cancel` and `Succes` land here along with `Ready`: a finished attempt starts
        // over at the intro.
        default:
            ShowScreen(introView.get());
            if (gpIntroView.termsTogleLabel)
                gpIntroView.termsTogleLabel->SetText(AccountTerms::Text(TermsPlace::LinkModal));
            status = Status::Ready;
    }
}

void UIGooglePlayModal::OnDisable() { IsActive = false; }

void UIGooglePlayModal::ShowScreen(GameObject* screen) {
    accountviews::ShowScreen(
        gameObject(),
        {introView.get(), newGameView.get(), switchAccountView.get(), loseAccountView.get()},
        screen);
}

// No completion callback is passed; a successful sign-in comes back through
// `GooglePlayLoginCallback`.
void UIGooglePlayModal::IntroButtonOnClick() {
    if (GameManager* hub = GameManager::Instance()) hub->SocialAuthenticate(false, true, nullptr);
}

void UIGooglePlayModal::GooglePlayLoginCallback(const std::string& userId,
                                                const std::string& tokenId, bool isLogin) {
    // With the account overlay open the sign-in is a login, not a link: the game is initialised
    // with these credentials, and the return leaves the link ids untouched.
    if (OverlayShown()) {
        LoginParams params;
        params.SetGoogleInfo(userId, tokenId);
        AccountManager::IsGPAuthentificated(true);
        if (GameManager* hub = GameManager::Instance()) hub->InitGame(std::move(params), true);
        return;
    }
    // Only a sign-in with neither id nor token is a failure; one of the two is enough to go on.
    if (userId.empty() && tokenId.empty()) {
        ShowFailedConnectWindow();
        return;
    }
    // Stored before the asynchronous link or switch starts, because `ShowConnectWindow` reads it
    // when the answer arrives.
    googleplayTempUserId = userId;
    // A silent sign-in never starts a link. With "A" on record, a silent "A" confirms the
    // connection without a reload; a silent "B" only leaves the flag set, and closing the modal
    // then shows the failure toast.
    if (!isLogin) {
        showConnectionFailed = true;
        if (googlePlayUserID == userId) ShowConnectWindow(false);
        return;
    }
    // The account is already the linked one, so there is nothing to send. An empty record does not
    // count as a match, which lets a first link through.
    if (!googlePlayUserID.empty() && googlePlayUserID == userId) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    engine::Ref<UIGooglePlayModal> self(this);
    hub->GooglePlayLinkAccount(
        userId, tokenId, [self] { if (self) self->ShowFailedConnectWindow(); },
        [self](engine::JsonPtr msg, bool reload) {
            if (self) self->OnLinkResult(std::move(msg), reload);
        });
}

// A reply without a "googlePlay" entry means no other game account holds this sign-in: it
// completes the link, unless a different id is on record, which needs the player's decision. With
// the entry, the player is offered the switch.
void UIGooglePlayModal::OnLinkResult(engine::JsonPtr msg, bool reload) {
    selectedAccounts = msg;
    const engine::Json* other = msg ? msg->Find("googlePlay") : nullptr;
    if (!other) {
        if (!googlePlayUserID.empty()) {
            // Already linked to another game-services account.
            ShowScreen(newGameView.get());
            // Remembered so that `ShouldShowPanel` can bring this choice back. The UI must be
            // unblocked as well, since the screen waits for a click.
            status = Status::NewGame;
            GameManager::UnBlockUI();
            return;
        }
        ShowConnectWindow(reload);
        return;
    }
    if (const engine::Json* name = other->Find("name")) googleplayName = ConvertJson::ToString(name);
    if (const engine::Json* kingdom = other->Find("k"))
        googleplayKingdom = ConvertJson::ToString(kingdom);
    ShowScreen(switchAccountView.get());
    if (switchLabelDesc) switchLabelDesc->SetText(SwitchDescription());
    GameManager::UnBlockUI();
    status = Status::SwitchAccount;
}

std::string UIGooglePlayModal::SwitchDescription() const {
    std::string text = ScriptLocalization::ConnectToGoogleOtherAccountDescription();
    const auto replace = [&text](std::string_view placeholder, const std::string& with) {
        // The search resumes behind the inserted text, so a name that itself contains the
        // placeholder cannot loop forever. In "Hi {PLAYER_NAME}!" the match is at 3; after
        // inserting "Ann" the next search starts at 6.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + with.size()))
            text.replace(at, placeholder.size(), with);
    };
    // The name is another player's text, so markup in it is escaped before it reaches the label.
    replace("{PLAYER_NAME}", w::EscapeSymbols(googleplayName));
    replace("{FRONT_NUMBER}", accountviews::OtherKingdomName(googleplayKingdom));
    return text;
}

// A logged-in account or a linked id gives a way back to the current game, so the switch starts at
// once. With neither, the warning screen comes first, and its confirm button calls `Login`.
void UIGooglePlayModal::SwitchAccounts() {
    if (AccountManager::IsLoggedIn() || !googlePlayUserID.empty()) {
        Login();
        return;
    }
    status = Status::LoseAccount;
    ShowScreen(loseAccountView.get());
}

void UIGooglePlayModal::Login() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Stays blocked until one of the two outcome handlers below runs. The routine is started on
    // the hub, so it does not depend on this modal staying active.
    GameManager::BlockUI();
    engine::Ref<UIGooglePlayModal> self(this);
    hub->StartRoutine(hub->ISwitchGooglePlayAccount(
        [self] { if (self) self->ShowFailedConnectWindow(); },
        [self](bool reload) { if (self) self->ShowConnectWindow(reload); }));
}

void UIGooglePlayModal::ShowConnectWindow(bool reloadScene) {
    // Tells `OnCloseModal` to leave the sign-in alone; without it, closing would clear the
    // authenticated flag and sign out.
    isConnectedToGooglePlay = true;
    AccountManager::IsGPAuthentificated(true);
    // The candidate id becomes the id on record and is written to the preferences before a reload
    // can start.
    googlePlayUserID = googleplayTempUserId;
    engine::Preferences::SetString(GameManager::kGoogleProgressSavedKey, googlePlayUserID);
    engine::Preferences::Save();
    RefreshGameServicesBlock();
    GameManager* hub = GameManager::Instance();
    // With a reload the game is initialised again without login parameters and the UI is not
    // unblocked here; without one, this is where the block ends.
    if (reloadScene) {
        if (hub) hub->InitGame(std::nullopt, true);
    } else {
        GameManager::UnBlockUI();
    }
    status = Status::Succes;
    if (auto* toasts = UINotification::Instance())
        toasts->Show(ScriptLocalization::SuccesfulConnectedGooglePlay(),
                     ScriptLocalization::ConnectedSuccesfulInfo1(), "google_play_services_button");
    UIWindow::ShowClean(nullptr, true);
    if (hub) hub->CheckCompletedAchievments();
    const auto& user = Game::Instance().User;
    // Past the first steps of the game a linked player has no use for the tutorial.
    if (user && user->Power() > 37) ActionExtensions::Fire(HubHooks::CloseOnboarding);
}

// Shared end of an empty sign-in, a failed link and a failed switch. `Failed` is not a pending
// choice, so the modal is not offered again by itself and its next showing starts at the intro.
void UIGooglePlayModal::ShowFailedConnectWindow() {
    GameManager::UnBlockUI();
    status = Status::Failed;
    ShowFailureToast();
    UIWindow::ShowClean(nullptr, true);
    if (GameManager* hub = GameManager::Instance()) hub->SocialSignOut();
}

// Closing drops a pending choice, unlike merely hiding the modal, which keeps `status`. If no
// connection was made, the sign-in is undone too.
void UIGooglePlayModal::OnCloseModal() {
    status = Status::Cancel;
    if (isConnectedToGooglePlay) return;
    AccountManager::IsGPAuthentificated(false);
    RefreshGameServicesBlock();
    if (GameManager::isSocialAuthenticated())
        if (GameManager* hub = GameManager::Instance()) hub->SocialSignOut();
    if (showConnectionFailed) ShowFailureToast();
}


// Returns null, with no hook set, when the modal holder or the modal registry is missing.
UIGooglePlayModal* UIGooglePlayModal::Build(GameManager& hub) {
    GameObject* holder = hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
    if (!holder || !hub.uiModals) return nullptr;
    GameObject& view = GameObject::Create("GooglePlayModal", holder);
    // Kept inactive while the screens and references below are filled in; `ShowGooglePlayModal`
    // shows it later.
    view.SetActive(false);
    view.AddComponent<w::Panel>()->SetDepth(12);
    auto* modal = view.AddComponent<UIGooglePlayModal>();
    engine::Ref<UIGooglePlayModal> self(modal);
    GameObject& container = GameObject::Create("Container", &view);
    modal->container = engine::Ref<GameObject>(&container);
    GameObject& intro = GameObject::Create("Intro", &container);
    modal->gpIntroView.termsTogleLabel = engine::Ref<w::Label>(accountviews::MakeLabel("Terms", intro));
    accountviews::MakeButton("Connect", intro, [self] { if (self) self->IntroButtonOnClick(); });
    // The new-game screen offers the switch and the close button.
    GameObject& newGame = GameObject::Create("NewGame", &container);
    accountviews::MakeButton("Login", newGame, [self] { if (self) self->Login(); });
    GameObject& switching = GameObject::Create("SwitchAccount", &container);
    modal->switchLabelDesc = engine::Ref<w::Label>(accountviews::MakeLabel("Description", switching));
    accountviews::MakeButton("Switch", switching, [self] { if (self) self->SwitchAccounts(); });
    GameObject& lose = GameObject::Create("LoseAccount", &container);
    // Confirming the loss runs the same switch as the new-game screen's button.
    accountviews::MakeButton("Confirm", lose, [self] { if (self) self->Login(); });
    // The button hangs on the view itself, not on one screen, so it serves whichever screen is up.
    // `OnCloseModal` runs before the hide, so `status` is settled by then.
    accountviews::MakeButton("Close", view, [self] {
        if (!self) return;
        self->OnCloseModal();
        UIModal::Hide(&self->gameObject(), 0);
    });
    for (GameObject* screen : {&intro, &newGame, &switching, &lose}) screen->SetActive(false);
    modal->introView = engine::Ref<GameObject>(&intro);
    modal->newGameView = engine::Ref<GameObject>(&newGame);
    modal->switchAccountView = engine::Ref<GameObject>(&switching);
    modal->loseAccountView = engine::Ref<GameObject>(&lose);

    hub.uiModals->GooglePlayModal = self;
    engine::Ref<GameObject> shown(view);
    // The hooks outlive this call and may outlive the view, so they capture checked references and
    // do nothing once the view is gone.
    QuestHooks::ShowGooglePlayModal = [shown] {
        if (shown) UIModal::Show(shown.get(), 0, true);
    };
    ProfileHooks::SetGooglePlayUserID = [self](const std::string& userId) {
        if (self) self->googlePlayUserID = userId;
    };
    return modal;
}

}  // namespace zolt
