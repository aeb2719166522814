// `SocialNetwork`: the stand-in for the outside social-network SDK: initialisation, the login
// with read permissions, the current access token, graph queries and the app-request dialog to
// friends. Headless and scripted: initialisation completes at once; a login ends with the result
// scripted for it (by default a granted token and a logged-in user); a graph query ends with the
// result scripted for its path (one script per answer, used in order; an unscripted path answers
// the error "no answer", except the friends' graph paths below); an app request ends with its
// scripted result (by default cancelled).
// Every callback runs before the call returns, on the caller's thread, as the SDK delivers them
// on the main thread. Every call is recorded in order with its argument (tests read them).
//
// The access token's text is a secret: nothing here logs it, and graph paths (which may carry it)
// and login results are only recorded, never logged. Process-wide; safe from any thread (one
// mutex, released before a callback runs), since the session reads the current token from the
// thread that builds the login.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

class SocialNetwork {
public:
    struct AccessToken {
        std::string userId;
        std::string tokenString;
        std::chrono::system_clock::time_point expirationTime;
    };
    struct LoginResult {
        std::string rawResult;
        std::optional<AccessToken> accessToken;  // when one was granted
        std::string error;                       // empty: none
        // Whether the SDK reports a logged-in user once the result arrives (scripts).
        bool loggedIn = true;
    };
    struct GraphResult {
        std::string rawResult;
        std::string error;  // empty: none
    };
    struct AppRequestResult {
        std::string rawResult;  // "request" and "to" when sent, "cancelled" when cancelled
        std::string error;
    };
    enum class HttpMethod { Get, Delete };
    struct Call {
        // "Init", "LogInWithReadPermissions", "API", "LogOut", "AppRequest"
        std::string method;
        // The permissions joined by ",", the graph method and path ("GET me?fields=name"), the
        // app request's recipients joined by ","; empty for the others.
        std::string argument;
    };

    // --- the SDK
    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static bool IsLoggedIn();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> callback);
    static void API(std::string_view query, HttpMethod method,
                    std::function<void(const GraphResult&)> callback);
    static void LogOut();
    // None while nobody is logged in.
    static std::optional<AccessToken> CurrentAccessToken();
    static void AppRequest(std::string_view message, const std::vector<std::string>& to,
                           std::string_view title,
                           std::function<void(const AppRequestResult&)> callback);

    // --- the driver's and tests' scripts and records
    // The token a scripted login grants by default (valid for a day from the call).
    static constexpr std::string_view kDefaultUserId = "10001";
    static constexpr std::string_view kDefaultToken = "EAAB-test-token";
    // The results of the next logins, in order; once used up, logins grant the default token.
    static void ScriptLogin(LoginResult result);
    // The next answers to the query path, in order.
    static void ScriptGraph(std::string query, GraphResult result);
    static void ScriptAppRequest(AppRequestResult result);
    // A user logged in with that token (as if from an earlier run), the SDK initialised.
    static void SetLoggedIn(AccessToken token);

    // --- the friends' graph: replies built from two scripted rosters, for the paths no script
    // answers. "me/friends?fields=id,name,picture" lists the playing friends, and a user id
    // followed by "/?fields=name,picture" gives one of them (an unknown id is an error). The
    // invitable-friends query, "me/invitable_friends?fields=..." with "&limit=N" and
    // "&excluded_ids=['a','b']" (each id percent-encoded), lists the friends who don't play, in
    // order, leaving out the excluded ids and stopping at the limit; a malformed limit or
    // exclusion list is an error, as the graph answers it. A friend's picture is
    // {"data": {"is_silhouette", "url"}}.
    struct Friend {
        std::string id;  // for a friend who doesn't play, the invite token
        std::string name;
        std::string pictureUrl;
        bool silhouette = false;
    };
    static void SetPlayingFriends(std::vector<Friend> friends);
    static void SetInvitableFriends(std::vector<Friend> friends);
    static std::vector<Call> Calls();
    static int CountCalls(std::string_view method);
    static void ClearCalls();
    static void Reset();

    // --- the app-request dialog's scripts and records
    // What a dialog ends with when scripted by outcome: sent (the raw result names a request id,
    // "req-" and a running number, and the recipients the dialog was opened with under "to"),
    // cancelled ({"cancelled":true}) or failed (the error text "dialog failed").
    enum class AppRequestOutcome { Sent, Cancelled, Failed };
    static void ScriptAppRequest(AppRequestOutcome outcome);
    // A sent result naming `requestId` and `to`, as the SDK writes it.
    static AppRequestResult AppRequestSent(std::string_view requestId,
                                           const std::vector<std::string>& to);
    struct AppRequestDialog {
        std::string message;
        std::string title;
        std::vector<std::string> to;
    };
    // Every dialog opened since the last reset, in order.
    static std::vector<AppRequestDialog> AppRequestDialogs();
};

}  // namespace zolt::engine::sdk
