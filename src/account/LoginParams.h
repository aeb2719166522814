// `LoginParams`: the login variant of the next connector login, a plain record made fresh by the
// account windows for one login. Each variant replaces, for that login, the device's own
// identity: the signed-in social-network account (`SetForFacebookLogIn`), a game-services
// account (`SetGoogleInfo`), an e-mail account (`SetForEmailSignIn`), or a fresh game account
// (`SetForNewAccount`). When several are set, the first of that order applies (`Variant`).
//
// `AddLoginKeys` appends the keys of the variant that applies to the connector login body, after
// its fixed keys; with no variant it appends none and the server logs the device's own account
// in. A record is meant for one login message: the session hands it over through a
// `LoginParamsSlot`, whose `Take` gives it once.
//
// Secrets (the e-mail password, the access tokens and the game-services auth code) go into the
// body only; nothing here logs, and `Variant` / `ToString` name a variant without its data.
// A plain value type; a record is used on one thread at a time.
#pragma once

#include "account/EmailSignIn.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

enum class LoginVariant { None = 0, Facebook = 1, GooglePlay = 2, Email = 3, NewAccount = 4 };

// "none", "facebook", "googlePlay", "email", "newAccount": safe to log.
std::string_view ToString(LoginVariant variant);

// The social-network SDK's current access token: its user id and its text.
struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
};

class LoginParams {
public:
    bool forceFbSignUp = false;    // log in with the signed-in social-network account
    bool forceGooglePlay = false;  // log in with a game-services account
    std::optional<EmailSignIn> emailSignIn;
    bool startNewAccount = false;  // ask the server for a new game account on this device
    std::string googleId;          // the game-services user id
    std::string accesToken;        // the game-services server auth code that goes with it

    void SetForFacebookLogIn() { forceFbSignUp = true; }
    void SetGoogleInfo(std::string id, std::string token);
    void SetForNewAccount() { startNewAccount = true; }
    void SetForEmailSignIn(std::string email, std::string password);

    // The variant that applies: social network, game services, e-mail, new account, in this order.
    LoginVariant Variant() const;

    // Appends to the connector login body (an object) the keys of the variant that applies:
    //   Facebook:   "loginType" "facebook", "loginId", "accessToken" (from `socialToken`),
    //               "windowLocationHref" (`FBcanvas::windowLocationHref`);
    //   GooglePlay: "loginType" "googlePlay", "loginId" `googleId`, "accessToken" `accesToken`;
    //   Email:      "loginType" "email", "email", "password";
    //   NewAccount: "startNewAccount" true (a JSON boolean);
    //   None:       nothing.
    // A social-network login without a current access token (`socialToken` null) still asks for
    // that account, with an empty id and token, so the server refuses it and the player signs in
    // again; it never falls back to another account. Logs a warning in that case, nothing else.
    void AddLoginKeys(engine::Json& body, const SocialAccessToken* socialToken) const;
};

}  // namespace zolt
