/*
 * Records how the next login should identify the player and writes the matching keys into the
 * login body. The setters only store data and flags, Variant picks one variant by a fixed
 * priority, and AddLoginKeys switches on that choice. Data left from a lower-ranked variant
 * therefore stays out of the body.
 */
#include "account/LoginParams.h"

#include "account/FBcanvas.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <utility>

namespace zolt {

using engine::Json;

std::string_view ToString(LoginVariant variant) {
    switch (variant) {
        case LoginVariant::None:
            return "none";
        case LoginVariant::Facebook:
            return "facebook";
        case LoginVariant::GooglePlay:
            return "googlePlay";
        case LoginVariant::Email:
            return "email";
        case LoginVariant::NewAccount:
            return "newAccount";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. The switch has no
    // default, so compilers can warn when a new variant lacks a case.
    return "none";
}

void LoginParams::SetGoogleInfo(std::string id, std::string token) {
    googleId = std::move(id);
    accesToken = std::move(token);
    forceGooglePlay = true;
}

void LoginParams::SetForEmailSignIn(std::string email, std::string password) {
    // A second call replaces the earlier address and password.
    emailSignIn.emplace(std::move(email), std::move(password));
}

// The order of these tests is the priority. With both forceGooglePlay and startNewAccount set, the
// second test matches first and the result is GooglePlay, so no new account is requested.
LoginVariant LoginParams::Variant() const {
    if (forceFbSignUp) return LoginVariant::Facebook;
    if (forceGooglePlay) return LoginVariant::GooglePlay;
    if (emailSignIn) return LoginVariant::Email;
    if (startNewAccount) return LoginVariant::NewAccount;
    return LoginVariant::None;
}

void LoginParams::AddLoginKeys(Json& body, const SocialAccessToken* socialToken) const {
    switch (Variant()) {
        case LoginVariant::Facebook:
            if (!socialToken)
                engine::Log::Warning(
                    "[LoginParams] Social-network login without a current access token");
            body.Set("loginType", Json::String("facebook"));
            body.Set("loginId", Json::String(socialToken ? socialToken->userId : std::string()));
            body.Set("accessToken",
                     Json::String(socialToken ? socialToken->tokenString : std::string()));
            body.Set("windowLocationHref", Json::String(FBcanvas::windowLocationHref()));
            break;
        case LoginVariant::GooglePlay:
            body.Set("loginType", Json::String("googlePlay"));
            body.Set("loginId", Json::String(googleId));
            body.Set("accessToken", Json::String(accesToken));
            break;
        case LoginVariant::Email:
            body.Set("loginType", Json::String("email"));
            // The optional is read without a check because Variant returns Email only when it
            // holds a value.
            body.Set("email", Json::String(emailSignIn->em));
            body.Set("password", Json::String(emailSignIn->pas));
            break;
        case LoginVariant::NewAccount:
            body.Set("startNewAccount", Json::Bool(true));
            break;
        case LoginVariant::None:
            break;
    }
}

}  // namespace zolt
