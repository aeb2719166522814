// `AccountManager`: which account the player is signed in with, as the client knows it: the
// e-mail address of an e-mail account, and whether the game account is linked to the social
// network and to game services on this device. Static state for the whole run, empty and false
// at the start; the hub's data reset empties it before every login (`ResetData`), the login
// data fills it, and the link, sign-in and registration results change it while the session
// runs. Main thread only, like every reader and writer of it.
//
// The account operations start a login with a variant (sign in, new account: the hub's
// re-login, which reloads the whole state) or send an account request through the hub
// (register, log out). The e-mail and password go into the request or login body only; nothing
// here logs them. A log-out reply other than 200 changes nothing and shows the failure toast.
#pragma once

#include <functional>
#include <string>

namespace zolt {

class Response;

class AccountManager {
public:
    // The e-mail address of the player's e-mail account; empty when none is known.
    static inline std::string accountEmail;

    // The game account is linked to the social network.
    static bool IsFbAuthentificated() { return mIsFBAuthentificated; }
    static void IsFbAuthentificated(bool linked) { mIsFBAuthentificated = linked; }
    // The game account is linked to game services on this device.
    static bool IsGPAuthentificated() { return mIsGPAuthentificated; }
    static void IsGPAuthentificated(bool linked) { mIsGPAuthentificated = linked; }

    // Signed in with any account: either link, or an e-mail address on record.
    static bool IsLoggedIn();
    // Empties the e-mail address and clears both link flags.
    static void ResetData();

    // Logs in with the e-mail account (the hub's re-login with that variant).
    static void SignInAccount(std::string email, std::string password);
    // Logs in with a fresh game account: the window history emptied, "PresetIndex" and
    // "playerSideSelectionDisplayed" deleted (in a test-automation build every plain preference
    // first; the enciphered store, with the install id, stays), then the re-login.
    static void StartNewAccount();
    // Registers the e-mail and password for the current account; `callback` gets the reply
    // (code 0 when there is no hub to send it).
    static void CreateNewAccount(std::string email, std::string password,
                                 std::function<void(const Response&)> callback);
    // Logs out; on 200 the clean view with the sign-in overlay on its sign-in view.
    static void LogOutOfAccountWithWindow();
    // Logs out; on 200 the clean view only.
    static void LogOutOfAccount();

    // The log-out reply handlers (public for the tests).
    static void OnLogOutWithWindow(const Response& response);
    static void OnLogOut(const Response& response);

private:
    static inline bool mIsFBAuthentificated = false;
    static inline bool mIsGPAuthentificated = false;
};

}  // namespace zolt
