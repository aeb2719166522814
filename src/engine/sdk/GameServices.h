// `GameServices`: the stand-in for the outside game-services SDK: configuration (whether to ask
// for a server auth code, with or without a forced refresh), sign-in of the local user, the
// signed-in user's id and display name, the server auth code of the last sign-in and another one
// on request, the player statistics, achievement progress, leaderboard scores, the platform's
// own leaderboard and achievement views, and sign-out.
//
// As on a phone, the answers of sign-in, another auth code and the statistics arrive on another
// thread (a thread of the engine's pool; on the caller's thread when no App runs or the driver
// asks for `Delivery::Inline`); progress and score callbacks likewise. The driver and tests
// script the sign-in outcome, the user, the auth codes the SDK hands out, the statistics, and an
// outside sign-out (the player signing out in the platform's own view). Every call is recorded in
// order with its argument.
//
// The server auth codes and the user id are secrets of the player's account: nothing here logs
// them; they are only recorded in memory for the tests. Process-wide; safe from any thread (one
// mutex, released before a callback runs).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

class GameServices {
public:
    // The platform's reading of the player; each value may be absent.
    struct PlayerStats {
        std::optional<float> averageSessionLength;
        std::optional<float> churnProbability;
        std::optional<int> daysSinceLastPlayed;
        std::optional<int> numberOfPurchases;
        std::optional<int> numberOfSessions;
        std::optional<float> sessionPercentile;
        std::optional<float> spendPercentile;
        std::optional<float> spendProbability;
        std::optional<float> highSpenderProbability;
    };
    // 0 success, -1 success from the cache, 1 and more a failure.
    static constexpr int kStatsSuccess = 0;
    static constexpr int kStatsSuccessCached = -1;

    struct Call {
        // "Configure", "Initialize", "Activate", "Authenticate", "GetAnotherServerAuthCode",
        // "LoadPlayerStats", "ReportProgress", "ReportScore", "ShowLeaderboardUI",
        // "ShowAchievementsUI", "SignOut"
        std::string method;
        // Configure: "authCode" or "authCode,forceRefresh" (or empty); ReportProgress: the
        // achievement id and the percentage ("id 100"); ReportScore: the leaderboard id and the
        // score ("id 42"); empty for the others.
        std::string argument;
    };
    enum class Delivery { OtherThread, Inline };

    // --- the SDK
    static void Configure(bool requestServerAuthCode, bool forceRefresh);
    static void Initialize();
    // Makes it the engine's active social platform.
    static void Activate();
    static void Authenticate(std::function<void(bool success)> callback);
    static bool IsAuthenticated();
    // Empty while signed out.
    static std::string UserId();
    static std::string UserDisplayName();
    static std::string GetServerAuthCode();
    static void GetAnotherServerAuthCode(bool reAuthenticate,
                                         std::function<void(std::string code)> callback);
    static void LoadPlayerStats(std::function<void(int status, const PlayerStats&)> callback);
    static void ReportProgress(std::string_view achievementId, double percent,
                               std::function<void(bool)> callback);
    static void ReportScore(std::uint64_t score, std::string_view leaderboardId,
                            std::function<void(bool)> callback);
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    static void SignOut();

    // --- the driver's and tests' scripts and records
    static constexpr std::string_view kDefaultUserId = "g0123456789";
    static constexpr std::string_view kDefaultDisplayName = "Player One";
    static constexpr std::string_view kDefaultAuthCode = "4/0AX-test-auth-code";
    static void SetDelivery(Delivery delivery);
    // The outcome of the next sign-ins (true until scripted otherwise).
    static void ScriptSignIn(bool success);
    static void ScriptUser(std::string userId, std::string displayName);
    // The codes the next sign-in and the next requests for another code hand out, in order;
    // once used up, every one is `kDefaultAuthCode`.
    static void ScriptAuthCodes(std::vector<std::string> codes);
    static void ScriptStats(int status, PlayerStats stats);
    // The player signed out in the platform's own view: the SDK is signed out, nothing called.
    static void SignOutFromOutside();
    static std::vector<Call> Calls();
    static int CountCalls(std::string_view method);
    static void ClearCalls();
    static void Reset();
};

}  // namespace zolt::engine::sdk
