// `AccountLinkSlots`: what the link modals and the log-outs need of the social-network sign-in,
// game services, the link requests, the connectivity window and the onboarding, as slots that
// those fill when the game scene starts. Each empty slot is skipped and reads as the neutral
// answer noted beside it (no user, not signed in, a failure for the requests). Main thread only.
#pragma once

#include "account/LoginParams.h"
#include "engine/Json.h"

#include <functional>
#include <string>

namespace zolt {

struct AccountLinkSlots {
    // --- the social-network SDK and sign-in
    // A user is logged in to the social network (empty: false).
    static inline std::function<bool()> IsSocialLoggedIn;
    // The SDK's current access token (empty: none, an empty id and text).
    static inline std::function<SocialAccessToken()> CurrentAccessToken;
    // `GameManager.CallFBLogin(callback)`: a user logged in, then `callback(loggedIn)`.
    // Empty: `callback(false)`.
    static inline std::function<void(std::function<void(bool)>)> CallFBLogin;
    // `GameManager.GetFBUserName`.
    static inline std::function<void()> GetFBUserName;
    // `GameManager.RemovePermissionsAndLogout` with the current access token.
    static inline std::function<void()> RemovePermissionsAndLogout;
    // `GameManager.LogInWithFacebook(loginParams)`.
    static inline std::function<void(LoginParams)> LogInWithFacebook;

    // --- game services
    // `GameManager.SocialAuthenticate(isLogin, forceToken, none)`.
    static inline std::function<void(bool isLogin, bool forceToken)> SocialAuthenticate;
    // `GameManager.SocialSignOut`.
    static inline std::function<void()> SocialSignOut;
    // `GameManager.CheckCompletedAchievments`.
    static inline std::function<void()> CheckCompletedAchievments;

    // --- the link requests: `failed` on a failure, else `succeeded` (empty: `failed`)
    using Failed = std::function<void()>;
    using Linked = std::function<void(engine::JsonPtr msg, bool reload)>;
    static inline std::function<void(std::string userId, std::string token, Failed, Linked)>
        FacebookLinkAccount;
    static inline std::function<void(std::string account, Failed, Linked)>
        ChooseFacebookLinkAccount;
    static inline std::function<void(std::string userId, std::string token, Failed, Linked)>
        GooglePlayLinkAccount;
    static inline std::function<void(Failed, std::function<void(bool reload)>)>
        SwitchGooglePlayAccount;

    // --- the connectivity window's blocks, and the onboarding closed
    static inline std::function<void()> RefreshFacebookOptions;
    static inline std::function<void()> RefreshGooglePlayOptions;
    // `SkipOnboarding.CloseOnboarding`.
    static inline std::function<void()> CloseOnboarding;

    // Empties every slot (tests).
    static void Reset() {
        IsSocialLoggedIn = nullptr;
        CurrentAccessToken = nullptr;
        CallFBLogin = nullptr;
        GetFBUserName = nullptr;
        RemovePermissionsAndLogout = nullptr;
        LogInWithFacebook = nullptr;
        SocialAuthenticate = nullptr;
        SocialSignOut = nullptr;
        CheckCompletedAchievments = nullptr;
        FacebookLinkAccount = nullptr;
        ChooseFacebookLinkAccount = nullptr;
        GooglePlayLinkAccount = nullptr;
        SwitchGooglePlayAccount = nullptr;
        RefreshFacebookOptions = nullptr;
        RefreshGooglePlayOptions = nullptr;
        CloseOnboarding = nullptr;
    }
};

}  // namespace zolt
