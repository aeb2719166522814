// `AccountManager`: which account the player is signed in with, as the client knows it: the
// e-mail address of an e-mail account, and whether the game account is linked to the social
// network and to game services on this device. Static state for the whole run, empty and false
// at the start; the hub's data reset empties it before every login (`ResetData`), the login
// data fills it, and the link, sign-in and registration results change it while the session
// runs. Main thread only, like every reader and writer of it.
//
// The operations that start a login with a variant or send an account request (sign in, new
// account, register, log out) join it once the hub's re-login and the account requests exist.
#pragma once

#include <string>

namespace zolt {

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

private:
    static inline bool mIsFBAuthentificated = false;
    static inline bool mIsGPAuthentificated = false;
};

}  // namespace zolt
