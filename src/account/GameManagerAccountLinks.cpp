// The hub's account-link requests: link the game account to a social-network or game-services
// account, pick which game account to keep when that account already belongs to another one,
// switch to the game-services account's game account, and disconnect. The server decides every
// link; a reply naming another account ("msg"."facebook" or "msg"."googlePlay") goes to the
// caller's success callback, which offers the choice.
//
// A link fails on code 500 and on code 0 (the request was not sent, its connection closed, or the
// reply had no "code"): no link was made then. Every other code is the server's success. Error
// lines carry the server's message only, never a token or an auth code.
#include "account/AccountManager.h"
#include "account/UIConnectivityOptions.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/SocialNetwork.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "session/PomeloManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Used by the link, choice and switch requests; the disconnects test for Response::OK instead, so
// a code that is neither OK, 500 nor 0 completes a link but not a disconnect.
bool IsLinkFailure(const Response& response) {
    return response.Code == Response::FAIL || response.Code == 0;
}

// Gives an empty string when the reply had no message, so the error lines can be written without a
// null check.
std::string MessageText(const Response& response) {
    return response.Message ? response.Message->Write() : std::string();
}

// The body both selectAccount requests send: the game account the player chose to keep.
Json AccountBody(std::string account) {
    Json body = Json::Object();
    body.Set("account", Json::String(std::move(account)));
    return body;
}

// Tested repeatedly by FacebookLinkAccount's wait, so it has to cope with both a session that
// doesn't exist yet and one without a client.
bool HasClient() {
    const PomeloManager* session = PomeloManager::Instance();
    return session && session->Client();
}

// A switch to, or choice of, the game-services account's game account: on record once the server
// made it; the caller reloads into it.
void FinishGooglePlayChoice(const Response& response, const GameManager::LinkFailed& failed,
                            const GameManager::LinkReload& succeeded) {
    if (IsLinkFailure(response)) {
        if (failed) failed();
        return;
    }
    // Set before the callback runs, because the caller may reload at once and the flag must be on
    // record by then.
    AccountManager::IsGPAuthentificated(true);
    if (succeeded) succeeded(true);
}

}  // namespace

// Links the game account to a Facebook user. Exactly one of the two callbacks is called once the
// reply is in, provided it is not empty. Success means that the server accepted the request; the
// message may still name another game account, in which case the player's choice goes on to
// IChooseFacebookLinkAccount.
void GameManager::FacebookLinkAccount(std::string fbUserId, std::string fbUserAccessToken,
                                      LinkFailed FailedResponse, LinkSucceeded SuccesfulResponse) {
    // The lambda captures nothing and takes its data as parameters: a coroutine copies parameters
    // into its frame, while captures would die with the temporary lambda at the first suspension.
    StartRoutine([](std::string userId, std::string token, LinkFailed failed,
                    LinkSucceeded succeeded) -> engine::Routine {
        // A link can be asked for before the session has a client; the request is held back until
        // there is one. No time limit applies here.
        co_await engine::Until(&HasClient);
        Json body = Json::Object();
        body.Set("facebookUserId", Json::String(std::move(userId)));
        body.Set("facebookAccessToken", Json::String(std::move(token)));
        Response response;
        co_await RequestManager::Instance().Send("city.facebookHandler.connect", std::move(body),
                                                 response);
        if (IsLinkFailure(response)) {
            Log::Error("Facebook link account error: {}", MessageText(response));
            if (failed) failed();
            co_return;
        }
        AccountManager::IsFbAuthentificated(true);
        // The false marks a first link, with the server's message for the callback to inspect;
        // IChooseFacebookLinkAccount passes a null message and true instead.
        if (succeeded) succeeded(response.Message, false);
        // Reached on success alone, so failed links are not counted as connect events.
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::connectFacebook);
    }(std::move(fbUserId), std::move(fbUserAccessToken), std::move(FailedResponse),
                                         std::move(SuccesfulResponse)));
}

// Sends the player's choice after a link whose reply named another account. The routine is handed
// back to the caller instead of being passed to StartRoutine, so the caller can wait for it. The
// callbacks are taken by value and so outlive the request.
engine::Routine GameManager::IChooseFacebookLinkAccount(std::string account,
                                                        LinkFailed FailedResponse,
                                                        LinkSucceeded SuccesfulResponse) {
    Response response;
    co_await RequestManager::Instance().Send("city.facebookHandler.selectAccount",
                                             AccountBody(std::move(account)), response);
    if (IsLinkFailure(response)) {
        if (FailedResponse) FailedResponse();
        co_return;
    }
    AccountManager::IsFbAuthentificated(true);
    // No message goes along here, so a success callback shared with FacebookLinkAccount must check
    // for null before it reads one.
    if (SuccesfulResponse) SuccesfulResponse(nullptr, true);
}

// Asks the server first and changes local state only after its OK. On any other code the flag, the
// window and the social session stay as they were, which keeps the client in step with the
// server's link.
void GameManager::DisconnectFacebookAccount() {
    StartRoutine([]() -> engine::Routine {
        Response response;
        co_await RequestManager::Instance().Send("city.facebookHandler.disconnect", Json::Object(),
                                                 response);
        if (response.Code != Response::OK) co_return;
        // Cleared before the window is refreshed, so a refresh that reads the flag sees the new
        // state.
        AccountManager::IsFbAuthentificated(false);
        if (UIConnectivityOptions* window = UIConnectivityOptions::Instance())
            window->RefreshFacebookOptions();
        using Social = engine::sdk::SocialNetwork;
        // The access token is asked for only when the social SDK is initialized; the hub is looked
        // up again because this code runs after a wait and holds no `this`.
        if (Social::IsInitialized())
            if (GameManager* hub = GameManager::Instance())
                hub->RemovePermissionsAndLogout(Social::CurrentAccessToken());
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               std::string("Facebook account disconnected"),
                               std::string("You have successfully disconnected your Facebook account"),
                               std::string("fb_icon_round"));
    }());
}

// Counterpart of FacebookLinkAccount for the game services, with three differences: it doesn't
// wait for a session client, it tracks no event, and it sets no IsGPAuthentificated flag itself.
// The value sent as googlePlayAccessToken is the one-time server auth code the SDK gave, not a
// token.
void GameManager::GooglePlayLinkAccount(std::string gpUserId, std::string gpUserAccessToken,
                                        LinkFailed FailedResponse,
                                        LinkSucceeded SuccesfulResponse) {
    // Captureless for the same reason as in FacebookLinkAccount: the data must live in the
    // coroutine's frame.
    StartRoutine([](std::string userId, std::string code, LinkFailed failed,
                    LinkSucceeded succeeded) -> engine::Routine {
        Json body = Json::Object();
        body.Set("googlePlayUserId", Json::String(std::move(userId)));
        body.Set("googlePlayAccessToken", Json::String(std::move(code)));
        Response response;
        co_await RequestManager::Instance().Send("city.googlePlayHandler.connect", std::move(body),
                                                 response);
        if (IsLinkFailure(response)) {
            Log::Error("Google Play  link account error: {}", MessageText(response));
            if (failed) failed();
            co_return;
        }
        if (succeeded) succeeded(response.Message, false);
    }(std::move(gpUserId), std::move(gpUserAccessToken), std::move(FailedResponse),
                                         std::move(SuccesfulResponse)));
}

// Moves to the game account already tied to the signed-in game-services account. The body is empty
// because no account is chosen here; on success the callback gets true.
engine::Routine GameManager::ISwitchGooglePlayAccount(LinkFailed FailedResponse,
                                                      LinkReload SuccesfulResponse) {
    Response response;
    co_await RequestManager::Instance().Send("city.googlePlayHandler.switchAccount",
                                             Json::Object(), response);
    FinishGooglePlayChoice(response, FailedResponse, SuccesfulResponse);
}

// Like the switch, but names the account to keep. Both end in FinishGooglePlayChoice, so flag and
// callbacks behave the same.
engine::Routine GameManager::IChooseGooglePlayLinkAccount(std::string account,
                                                          LinkFailed FailedResponse,
                                                          LinkReload SuccesfulResponse) {
    Response response;
    co_await RequestManager::Instance().Send("city.googlePlayHandler.selectAccount",
                                             AccountBody(std::move(account)), response);
    FinishGooglePlayChoice(response, FailedResponse, SuccesfulResponse);
}

// The server half of the disconnect: the local half below runs only after an OK, so a request that
// was not sent (code 0) leaves the player connected.
engine::Routine GameManager::IDisconectGooglePlayAccount() {
    Response response;
    co_await RequestManager::Instance().Send("city.googlePlayHandler.disconnect", Json::Object(),
                                             response);
    if (response.Code == Response::OK) DisconnectGooglePlayAccount();
}

// The local half of the disconnect; it sends no request itself, so it can also be called when the
// server's side is already settled.
void GameManager::DisconnectGooglePlayAccount() {
    AccountManager::IsGPAuthentificated(false);
    if (UIConnectivityOptions* window = UIConnectivityOptions::Instance())
        window->RefreshGooglePlayOptions();
    // SocialSignOut also writes the sign-out preferences, so these stay untouched when no SDK
    // session is open.
    if (isSocialAuthenticated()) SocialSignOut();
    ActionExtensions::Fire(HubHooks::ShowNotification,
                           std::string("Google Play account disconnected"),
                           std::string("You have successfully disconnected your Goole Play account"),
                           std::string("google_play_services_button"));
}

}  // namespace zolt
