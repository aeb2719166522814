// The hub's game services: the platform's activation, the sign-in with its preference flags, the
// player statistics forwarded to the server, achievements and leaderboard scores, the catch-up of
// achievements earned before a sign-in, and the sign-out.
//
// The SDK answers on its own threads. Each answer is posted to the engine's inbox, which runs it
// on the main thread at the start of a frame and loses nothing; the hub's task queue (bounded,
// dropping when full) would lose the flags, the statistics or the link. The user id and the
// auth codes are handed on, never logged.
#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "account/UIConnectivityMenuButton.h"
#include "account/UIConnectivityOptions.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "engine/sdk/GameServices.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "quests/QuestAchievements.h"
#include "services/GooglePlayServicesManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIScripts.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;
using engine::Preferences;
using Sdk = engine::sdk::GameServices;

namespace {

// Compared with >=, so a power of 999 unlocks nothing and 1000 does.
constexpr std::uint32_t kPowerForAchievement = 1000;
constexpr std::int32_t kHeroLevelForAchievement = 3;

// Runs `work` on the main thread through the inbox, with the hub if it still runs.
void OnMain(std::function<void(GameManager&)> work) {
    // The hub is looked up when the work runs, not when it is posted: it may have gone in between,
    // and the work is then dropped. Callers therefore use the hub they are handed and capture no
    // pointer to it.
    engine::App::PostToMain([work = std::move(work)] {
        if (GameManager* hub = GameManager::Instance()) work(*hub);
    });
}

void RefreshGooglePlayBlock() {
    if (UIConnectivityOptions* window = UIConnectivityOptions::Instance())
        window->RefreshGooglePlayOptions();
}

// Both the scripts holder and the button can be absent, for instance when the city view's part was
// not built.
void HandleConnectivity(const GameManager& hub) {
    if (hub.uiScripts && hub.uiScripts->uiConnectivityButton)
        hub.uiScripts->uiConnectivityButton->HandleConnectivity();
}

// The sign-in's outcome in the preferences (and the connectivity window).
void SignInResult(bool success) {
    // The connected key and the declined key exclude each other: each outcome sets one and deletes
    // the other. Success also deletes the sign-out key, which SocialSignOut sets, so an earlier
    // sign-out no longer counts.
    if (success) {
        RefreshGooglePlayBlock();
        Preferences::SetInt(GameManager::kGooglePlayConnectedKey, 1);
        Preferences::DeleteKey(GameManager::kDeclinedGooglePlayConnectKey);
        Preferences::DeleteKey(GameManager::kSignOutGooglePlayConnectKey);
    } else {
        Preferences::DeleteKey(GameManager::kGooglePlayConnectedKey);
        Preferences::SetInt(GameManager::kDeclinedGooglePlayConnectKey, 1);
        Log::Warning("Failed to sign in with Google Play Games.");
    }
    // Saved at once for both outcomes, before the link dialog or a reload can follow.
    Preferences::Save();
}

// The user id and auth code to the link dialog; an empty code is asked for once more.
void HandOverAuthCode(bool isLogin) {
    std::string userId = Sdk::UserId();
    std::string code = Sdk::GetServerAuthCode();
    if (!code.empty()) {
        ActionExtensions::Fire(AccountHooks::GooglePlayLoginCallback, userId, code, isLogin);
        return;
    }
    // This answer comes on an SDK thread, so the hook is fired through OnMain. A second empty code
    // ends in the failure window; there is no third try.
    Sdk::GetAnotherServerAuthCode(false, [userId = std::move(userId), isLogin](std::string code) {
        OnMain([userId, code = std::move(code), isLogin](GameManager&) {
            if (code.empty()) {
                ActionExtensions::Fire(AccountHooks::ShowFailedConnectWindow);
                return;
            }
            ActionExtensions::Fire(AccountHooks::GooglePlayLoginCallback, userId, code, isLogin);
        });
    });
}

// An absent statistic leaves its key out of the body, so the server can tell "not known" from 0.
void Put(Json& stats, std::string key, const std::optional<float>& value) {
    if (value) stats.Set(std::move(key), Json::Number(*value));
}
void Put(Json& stats, std::string key, const std::optional<int>& value) {
    if (value) stats.Set(std::move(key), Json::Number(*value));
}

}  // namespace

// Asks the SDK each time and keeps no copy; the achievement, leaderboard and sign-out paths depend
// on this answer.
bool GameManager::isSocialAuthenticated() {
    return Sdk::IsAuthenticated();
}

// Prepares the SDK without signing in. The second Configure argument is what SocialAuthenticate
// passes as forceToken; here it is false.
void GameManager::ActivateGooglePlayPlatform() {
    Sdk::Configure(true, false);
    Sdk::Initialize();
    Sdk::Activate();
}

// Signs in and, on success, starts the statistics and hands the auth code to the link dialog. A
// call made while signed in or while another sign-in runs is ignored, and its callback is not
// called, so callers must not wait for it.
void GameManager::SocialAuthenticate(bool isLogin, bool forceToken,
                                     std::function<void(bool)> callback) {
    if (isSocialAuthenticated() || mAuthenticating) {
        Log::Warning("Ignoring repeated call to Authenticate().");
        return;
    }
    // Set before the SDK is asked, so a second tap during the sign-in is turned away; the answer
    // or SocialSignOut clears it.
    mAuthenticating = true;
    Sdk::Configure(true, forceToken);
    Sdk::Initialize();
    // Mutable, because the callback is moved out of the capture into the main-thread work.
    Sdk::Authenticate([isLogin, callback = std::move(callback)](bool success) mutable {
        OnMain([isLogin, success, callback = std::move(callback)](GameManager& hub) {
            mAuthenticating = false;
            // The preferences are written first, so the statistics, the link dialog and the
            // callback all run with the outcome on record.
            SignInResult(success);
            if (success) {
                hub.GetGooglePlayerStats();
                HandOverAuthCode(isLogin);
            }
            if (callback) callback(success);
        });
    });
}

// Collects the statistics into the hub's `stats` object and sends them once loaded. The id is
// stored right away, but it leaves the device only with a successful load.
void GameManager::GetGooglePlayerStats() {
    stats.Set("googlePlayId", Json::String(Sdk::UserId()));
    Sdk::LoadPlayerStats([](int status, const Sdk::PlayerStats& read) {
        // A status of 1 or more ends here: nothing is merged and nothing is sent.
        if (status >= 1) return;
        // `read` is copied, since the reference is the SDK's and the work runs later on another
        // thread; `stats` is thus touched on the main thread only.
        OnMain([read](GameManager& hub) {
            Json& stats = hub.stats;
            Put(stats, "averageSessionLength", read.averageSessionLength);
            Put(stats, "churnProbability", read.churnProbability);
            Put(stats, "daysSinceLastPlayed", read.daysSinceLastPlayed);
            Put(stats, "numberOfPurchases", read.numberOfPurchases);
            Put(stats, "numberOfSessions", read.numberOfSessions);
            Put(stats, "sessionPercentile", read.sessionPercentile);
            Put(stats, "spendPercentile", read.spendPercentile);
            if (read.highSpenderProbability)
                stats.Set("spendProbability", Json::Number(read.spendProbability.value_or(0.0f)));
            hub.StartRoutine(hub.ISendGooglePlayerStats());
        });
    });
}

engine::Routine GameManager::ISendGooglePlayerStats() {
    Response response;
    // Sends a clone, so the hub keeps its object and a later load can go on filling it.
    co_await RequestManager::Instance().Send("city.trackingHandler.logGooglePlayServices",
                                             stats.Clone(), response);
    if (response.Code != Response::OK)
        Log::Debug("Game services: the statistics were answered with code {}", response.Code);
}

// Reports an achievement as complete (100 percent). Ids already recorded are skipped, so
// ICheckCompletedAchievments can go over the same quests again without repeating reports. Without
// a sign-in nothing is recorded, which leaves the id open for a later catch-up.
void GameManager::UnlockAchievement(std::string_view achId) {
    if (!isSocialAuthenticated()) return;
    std::string id(achId);
    if (mUnlockedAchievements.contains(id)) return;
    Sdk::ReportProgress(id, 100.0, [](bool) {});
    mUnlockedAchievements.emplace(std::move(id), true);
}

// Scores are not recorded locally: one posted while signed out is dropped, and the same score may
// be posted again.
void GameManager::PostToLeaderboard(std::string_view leaderboardHash, std::uint32_t score) {
    if (!isSocialAuthenticated()) return;
    Sdk::ReportScore(score, leaderboardHash, [](bool) {});
}

void GameManager::ShowLeaderboardUI() {
    if (isSocialAuthenticated()) Sdk::ShowLeaderboardUI();
}

void GameManager::ShowAchievementsUI() {
    if (isSocialAuthenticated()) Sdk::ShowAchievementsUI();
}

void GameManager::CheckCompletedAchievments() {
    StartRoutine(ICheckCompletedAchievments());
}

// Catches up on achievements earned before the sign-in, from three sources: completed quests, the
// player's power and the hero's level. The last two are checked even when the quest request fails.
engine::Routine GameManager::ICheckCompletedAchievments() {
    // Game data is read further down, so the routine waits until initialisation is over.
    co_await engine::Until([] { return !isInitialising; });
    Response response;
    co_await RequestManager::Instance().GetCompletedQuests(response);
    if (response.Code == Response::OK) {
        const Json* quests = response.Message ? response.Message->Find("quests") : nullptr;
        if (quests && quests->IsArray()) {
            for (const Json& quest : quests->Elements()) {
                // An entry that is no object or has no id is skipped and the rest of the list
                // still counts.
                const Json* id = quest.IsObject() ? quest.Find("id") : nullptr;
                if (!id) continue;
                // Quests without an achievement give a null pointer and are passed over; -1 is the
                // fallback for an id that cannot be read.
                if (const std::string* achievement = QuestAchievements::AchievementOfQuest(
                        GetValue<std::int64_t>(id, "getCompletedQuests.quests.id", -1)))
                    UnlockAchievement(*achievement);
            }
        } else {
            Log::Warning("Game services: the completed quests reply carries no quest list");
        }
    }
    const Game& game = Game::Instance();
    // Read after the waits, so the current values count; a player or hero not loaded simply
    // unlocks nothing.
    if (game.User && game.User->Power() >= kPowerForAchievement)
        UnlockAchievement(GooglePlayServicesManager::Achievements().IncreaseYourPower);
    if (game.HeroHandler && game.HeroHandler->Hero &&
        game.HeroHandler->Hero->Level >= kHeroLevelForAchievement)
        UnlockAchievement(GooglePlayServicesManager::Achievements().ExperiencedHero);
}

// Ends the SDK session and records that the player signed out. It sends no request, so the
// server's link is untouched; IDisconectGooglePlayAccount is the path that removes it.
void GameManager::SocialSignOut() {
    Sdk::SignOut();
    RefreshGooglePlayBlock();
    // Lets a new SocialAuthenticate through even if an earlier sign-in was never answered.
    mAuthenticating = false;
    HandleConnectivity(*this);
    AccountManager::IsGPAuthentificated(false);
    // Kept apart from the declined key, so a deliberate sign-out can be told from a failed
    // sign-in; the next successful sign-in deletes it.
    Preferences::SetInt(kSignOutGooglePlayConnectKey, 1);
    Preferences::DeleteKey(kGooglePlayConnectedKey);
    Preferences::DeleteKey(kGoogleProgressSavedKey);
    // Stored as the text "true", not as a number, so readers must use the string form.
    // SignInResult does not remove this key.
    Preferences::SetString(Game::kDisableGooglePlaySilentAuthKey, "true");
    Preferences::Save();
}

}  // namespace zolt
