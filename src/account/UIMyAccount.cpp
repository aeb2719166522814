/*
 * Fills the account panel at each showing from the account state, the linked social account and
 * the game-services sign-in, and offers the account actions. The details are written at once,
 * while the social name and picture and a renewed sign-in arrive later through callbacks that
 * check the window still exists. Two flags decide who supplies the picture: the avatar service
 * steps in only when no social picture is expected, and at most once a showing. The actions go
 * through the account overlay or a confirmation dialog.
 */
#include "account/UIMyAccount.h"

#include "account/AccountManager.h"
#include "account/FBUser.h"
#include "account/GoldGifts.h"
#include "account/UIAccountOverlay.h"
#include "account/UINewAccount.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Texture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"

#include <optional>
#include <utility>

namespace zolt {

namespace {

using L = ScriptLocalization;
using Social = engine::sdk::SocialNetwork;
namespace w = engine::widgets;

constexpr int kMaxRetries = 1;  // a retry while no more than this many were spent

// Accepts an unset reference, so a scene may leave out either panel.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a dialog the action does not run: it never goes ahead unconfirmed. Cancelling just
// closes the dialog.
void Confirm(const std::string& header, const std::string& text,
             UIGeneralModalWithConfirmation::Action ok) {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) {
        engine::Log::Warning("UIMyAccount: no confirmation dialog");
        return;
    }
    engine::Ref<UIGeneralModalWithConfirmation> shown(dialog);
    dialog->SetValues(
        std::move(ok),
        [shown] {
            if (shown) shown->CloseModal();
        },
        header, text);
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace

std::string UIMyAccount::AvatarServiceAddress(const std::string& serviceUrl,
                                              const std::string& email) {
    // This check must come first, since `back()` on an empty string is undefined. A missing final
    // slash is added, so "base" and "base/" give the same address.
    if (serviceUrl.empty() || email.empty()) return {};
    std::string address = serviceUrl;
    if (address.back() != '/') address += '/';
    return address + "avatar/" + Utils::HashEmailForGravatar(email) + "?size=100&default=mm&r=x";
}

void UIMyAccount::OnEnable() {
    // Cleared so that this showing may request a picture again; `currentRetries` is deliberately
    // not among them.
    socialPictureExpected_ = false;
    avatarRequested_ = false;
    GameManager* hub = GameManager::Instance();
    if (hub && AccountManager::IsFbAuthentificated())
        hub->CallFBLogin([](bool loggedIn) {
            // The hub is looked up again because the reply comes later, when the earlier pointer
            // may no longer hold.
            if (GameManager* running = GameManager::Instance(); running && loggedIn)
                running->GetFBUserName();
        });
    // The account is marked as linked but there is no live sign-in yet, so the name has to wait
    // for one. The callback can ignore its result because `FillGooglePlayAccount` checks the state
    // itself.
    if (hub && AccountManager::IsGPAuthentificated() && !GameManager::isSocialAuthenticated()) {
        engine::Ref<UIMyAccount> self(this);
        hub->SocialAuthenticate(false, false, [self](bool) {
            if (self) self->FillGooglePlayAccount();
        });
    } else {
        FillGooglePlayAccount();
    }
    const bool known = AccountManager::IsLoggedIn();
    if (known) FillAccountDetails();
    Show(loggedIn, known);
    Show(loggedOut, !known);
}

// Only ever turns the label on; hiding it for an unlinked account is left to `FillAccountDetails`.
void UIMyAccount::FillGooglePlayAccount() {
    if (!GameManager::isSocialAuthenticated() || !googleplayAccount) return;
    googleplayAccount->gameObject().SetActive(true);
    googleplayAccount->SetText(w::EscapeSymbols(engine::sdk::GameServices::UserDisplayName()));
}

void UIMyAccount::FillAccountDetails() {
    const auto& user = Game::Instance().User;
    if (playerName)
        playerName->SetText(user && user->Name() ? w::EscapeSymbols(*user->Name()) : "");
    if (userEmail) userEmail->SetText(w::EscapeSymbols(AccountManager::accountEmail));
    // Offered only while the account has no e-mail.
    if (secureAccountButton)
        secureAccountButton->gameObject().SetActive(AccountManager::accountEmail.empty());

    // The link flag alone is not enough: the query needs the user id from a current token.
    const auto token = Social::CurrentAccessToken();
    if (AccountManager::IsFbAuthentificated() && token) {
        queryUser = token->userId + "/?fields=name,picture";
        // Set before the game-services part below, which may also ask for the avatar picture and
        // must hold back while this query is out.
        socialPictureExpected_ = true;
        SendUserQuery();
    } else {
        if (facebookAccount) facebookAccount->gameObject().SetActive(false);
        LoadAvatarServicePicture();
    }
    if (AccountManager::IsGPAuthentificated()) {
        FillGooglePlayAccount();
    } else {
        if (googleplayAccount) googleplayAccount->gameObject().SetActive(false);
        LoadAvatarServicePicture();
    }
}

void UIMyAccount::SendUserQuery() {
    engine::Ref<UIMyAccount> self(this);
    Social::API(queryUser, Social::HttpMethod::Get, [self](const Social::GraphResult& result) {
        if (!self) return;
        UIMyAccount& window = *self;
        if (!result.error.empty()) {
            // The first failure finds 0 and retries, the second finds 1 and retries, the third
            // finds 2 and gives up: three requests at most. The expectation is cleared before the
            // fallback, which would otherwise return at once.
            if (window.currentRetries > kMaxRetries) {
                window.socialPictureExpected_ = false;
                window.LoadAvatarServicePicture();
                return;
            }
            ++window.currentRetries;
            window.SendUserQuery();
            return;
        }
        const std::optional<FBUser> account = goldgifts::ReadFriend(result.rawResult);
        if (!account) return;
        goldgifts::LoadPicture(account->UserPictureURL(), window.userAvatar);
        if (window.facebookAccount) {
            window.facebookAccount->gameObject().SetActive(true);
            window.facebookAccount->SetText(w::EscapeSymbols(account->UserName()));
        }
        // Stored unescaped; escaping is applied only where the name goes into a label.
        Game::Instance().FBUserName = account->UserName();
    });
}

void UIMyAccount::LoadAvatarServicePicture() {
    // Once a showing, and not while the social network's picture is on its way.
    if (socialPictureExpected_ || avatarRequested_) return;
    const std::string address =
        AvatarServiceAddress(avatarServiceUrl, AccountManager::accountEmail);
    if (address.empty()) return;
    // When neither account is linked, `FillAccountDetails` gets here twice, and this flag stops
    // the second request. It stays unset on an empty address, so a later call can still try.
    avatarRequested_ = true;
    goldgifts::LoadPicture(address, userAvatar);
}

void UIMyAccount::SecureAccount() {
    StartRoutine(ISecureAccount());
}

engine::Routine UIMyAccount::ISecureAccount() {
    UIAccountOverlay* found = UIAccountOverlay::Find();
    if (!found) {
        engine::Log::Warning("UIMyAccount: no account overlay");
        co_return;
    }
    engine::Ref<UIAccountOverlay> overlay(found);
    // The overlay may be destroyed during the wait, so it is checked again through the reference
    // before use.
    co_await engine::EndOfFrame();
    if (!overlay) co_return;
    overlay->OpenView(overlay->newAccount.get());
    // The ordinary new-account view is reused; only its description is replaced, after the view
    // has been opened.
    if (UINewAccount* view = overlay->accountNewAccount.get())
        if (view->description) view->description->SetText(L::SecureAccountDescription());
}

void UIMyAccount::SignInAccount() {
    Confirm(L::GameProgress(), L::AreYouSureSignInOtherAccount(), [] {
        // Looked up when the player confirms, not when the dialog opens, so no stale overlay is
        // held in between.
        if (UIAccountOverlay* overlay = UIAccountOverlay::Find())
            overlay->OpenView(overlay->signIn.get());
    });
}

void UIMyAccount::Logout() {
    Confirm(L::Logout(), L::AreYouSureLogOut(),
            [] { AccountManager::LogOutOfAccountWithWindow(); });
}

}  // namespace zolt
