// The hub's contact with the social-network SDK for the player's own account: initialisation on
// first need, the login with one recovery, the display name, the game login with the social
// account, and revocation with log-out. The SDK answers on the main thread. Login results and
// graph paths that carry the token never reach the log.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/sdk/SocialNetwork.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt {

using engine::Log;
using Sdk = engine::sdk::SocialNetwork;

namespace {

const std::vector<std::string>& ReadPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email"};
    return permissions;
}

constexpr std::string_view kNameQuery = "me?fields=name";
constexpr int kNameQueryRetries = 2;

// Prefers the running app's clock, so expiry checks follow the engine's time, and falls back to
// the system clock when no app is running.
std::chrono::system_clock::time_point UtcNow() {
    if (engine::App* app = engine::App::TryCurrent()) return app->clock().UtcNow();
    return std::chrono::system_clock::now();
}

// Asks for the display name and calls itself again on an error, counting in the static
// GameManager::currentRetries. Starting from 0, the first and second failures raise it to 1 and 2
// and send again, and the third finds 2 and stops: three requests at most.
void SendNameQuery() {
    Sdk::API(kNameQuery, Sdk::HttpMethod::Get, [](const Sdk::GraphResult& result) {
        // Only a reported error uses up a retry. A reply that arrives without a usable name is
        // logged and not asked for again.
        if (result.error.empty()) {
            const engine::JsonResult parsed = engine::Json::TryParse(result.rawResult);
            const engine::Json* name =
                parsed.value.IsObject() ? parsed.value.Find("name") : nullptr;
            if (name && name->IsString()) {
                Game::Instance().FBUserName = name->Text();
            } else {
                Log::Warning("Social network: the name reply carries no name");
            }
            return;
        }
        if (GameManager::currentRetries >= kNameQueryRetries) {
            Log::Warning("Social network: the name query failed; no retries left");
            return;
        }
        ++GameManager::currentRetries;
        Log::Warning("Social network: the name query failed; retrying");
        SendNameQuery();
    });
}

}  // namespace

// When the player is already signed in, the callback runs before this method returns; otherwise it
// runs from a later SDK answer. Callers must cope with both orders.
void GameManager::CallFBLogin(std::function<void(bool)> callbackLogin) {
    if (Sdk::IsInitialized()) {
        if (Sdk::IsLoggedIn()) {
            if (callbackLogin) callbackLogin(true);
            return;
        }
        FBLoginLogic(std::move(callbackLogin));
        return;
    }
    // The hub may be destroyed before the SDK is ready, so the lambda holds a reference it can
    // test instead of `this`. If the hub is gone, no login starts and the callback is never
    // called.
    engine::Ref<GameManager> self(this);
    Sdk::Init([self, callbackLogin = std::move(callbackLogin)]() mutable {
        if (GameManager* hub = self.get()) hub->FBLoginLogic(std::move(callbackLogin));
    });
}

// Ends in one of three ways: signed in gives true, no token gives false, and a token without a
// signed-in user leads to a revocation and one more login whose outcome is final. An empty
// callback is allowed.
void GameManager::FBLoginLogic(std::function<void(bool)> callback) {
    Sdk::LogInWithReadPermissions(ReadPermissions(), [callback = std::move(callback)](
                                                         const Sdk::LoginResult& result) mutable {
        // The SDK's own state decides success; the result is only looked at for its token when
        // that state says no.
        if (Sdk::IsLoggedIn()) {
            if (callback) callback(true);
            return;
        }
        if (!result.accessToken) {
            if (callback) callback(false);
            return;
        }
        // Permissions granted but no user: revoke them and try once more.
        Log::Info("Social network: login without a user; revoking and logging in again");
        const std::string revoke = "me/permissions?access_token=" + result.accessToken->tokenString;
        // The revocation's result is ignored, so the second login runs whether or not it worked.
        // That login answers the callback directly and does not come back to FBLoginLogic, which
        // keeps the recovery from looping.
        Sdk::API(revoke, Sdk::HttpMethod::Delete,
                 [callback = std::move(callback)](const Sdk::GraphResult&) mutable {
                     Sdk::LogInWithReadPermissions(
                         ReadPermissions(),
                         [callback = std::move(callback)](const Sdk::LoginResult&) {
                             if (callback) callback(Sdk::IsLoggedIn());
                         });
                 });
    });
}

// A player already signed in goes through ReInitGame, while a fresh sign-in goes through InitGame
// once the login has succeeded. A failed login shows a toast and starts neither.
void GameManager::LogInWithFacebook(LoginParams loginParams) {
    if (Sdk::IsInitialized() && Sdk::IsLoggedIn()) {
        ReInitGame(std::move(loginParams));
        return;
    }
    engine::Ref<GameManager> self(this);
    // The lambda is mutable because it moves the login parameters onward, so it can serve only one
    // run. The hub is tested again at each stage, since both initialisation and login may outlast
    // it.
    auto login = [self, loginParams = std::move(loginParams)]() mutable {
        GameManager* hub = self.get();
        if (!hub) return;
        hub->FBLoginLogic([self, loginParams = std::move(loginParams)](bool loggedIn) mutable {
            GameManager* hub = self.get();
            if (!hub) return;
            if (loggedIn) {
                hub->InitGame(std::move(loginParams), true);
                return;
            }
            ActionExtensions::Fire(HubHooks::ShowNotification,
                                   ScriptLocalization::FailedConnectedFacebook(),
                                   ScriptLocalization::FacebookFailToConnectfulInfo1(),
                                   std::string("error_icon"));
        });
    };
    if (Sdk::IsInitialized())
        login();
    else
        Sdk::Init(std::move(login));
}

void GameManager::GetFBUserName() {
    const auto& name = Game::Instance().FBUserName;
    // An empty stored name counts as unknown and is asked for again.
    if (name && !name->empty()) return;
    SendNameQuery();
}

void GameManager::RemovePermissionsAndLogout(std::optional<Sdk::AccessToken> token) {
    // A token still valid has its permissions revoked; an expired one grants nothing to revoke.
    if (token && token->expirationTime > UtcNow())
        Sdk::API("me/permissions?access_token=" + token->tokenString, Sdk::HttpMethod::Delete,
                 [](const Sdk::GraphResult&) {});
    // Log-out does not wait for the revocation's answer; that request carries the token in its own
    // path.
    Sdk::LogOut();
}

void GameManager::CallFBLogout() {
    Sdk::LogOut();
}

// Does nothing when the SDK is already initialised, not even the name query. Otherwise
// initialisation leads into CallFBLogin, which may open a login, and the name is fetched only
// after that succeeds.
void GameManager::CheckFBInitStatus() {
    if (Sdk::IsInitialized()) return;
    engine::Ref<GameManager> self(this);
    Sdk::Init([self] {
        GameManager* hub = self.get();
        if (!hub) return;
        hub->CallFBLogin([self](bool loggedIn) {
            if (GameManager* hub = self.get(); hub && loggedIn) hub->GetFBUserName();
        });
    });
}

}  // namespace zolt
