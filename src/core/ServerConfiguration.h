// `ServerConfiguration::LoadDataFromConfig`: applies the server's configuration message (the
// gate's "config", or the cached "config.json") to the model root: the tuning values of `Game`,
// the monster, kingdom, VIP, instant-finish, landmark, referral, hero, equipment and supplies
// tables, the attackable tiles and, always last, the construction and research requirements. The
// hub calls it (`GameManager.LoadDataFromConfig`) for every configuration value that is not null,
// before the login data.
//
// Contract: nothing is required. A missing key, or one whose value is null, leaves its
// destination as it was, without a log, except for the defaults: "rateMyAppVersion" 2,
// "rateMyAppGold" 500, "connectivityPriority" 2, "forceGooglePlaySignIn" false, and the last
// step, which always runs: `Game.Requirements` becomes a new front over "buildings" and
// "researches" (an empty table for either one missing) and `Game.constructionMaxLevel` the
// castle's number of levels there (0 without "buildings"). A key (or a member the parse reads)
// whose value has another JSON kind than expected (an object where a number is wanted, an array
// where an object is wanted, ...) is skipped with one warning line naming it; so is an id-keyed
// member whose name is not an unsigned decimal number. Unknown keys are ignored. Numbers go through
// `ReadField`/`ReadValue` (rounded half to even, clamped to the field with one line).
//
// Records that later subsystems own (store packs, forts, item tables, alliance gifts, kingdom
// titles, research records) are not built here: their nodes go to `Game::Configuration`
// (aliasing the shared document), and the steps that reach outside the model go through
// `Hooks`, which those subsystems fill; an empty hook does nothing. The knights are built into
// `Game.Knights` (their node is kept as well), as the login data marks the hired ones, and the
// troop definitions into `GameManager::troops` (the node kept in `Game::Configuration` too). The
// attribution actions replace `Game.AppsFlyerEvents` (an action name that is no action is
// skipped) and "threshold" sets `AppsFlyerManager::ThresholdValue`.
//
// Only when debug lines are kept (a development build's level) is the message written to the
// log ("[XXX] Config: "), and with it "gameItems" and "storeItems"; otherwise nothing of it is
// formatted.
//
// Main thread only, like the model root (called elsewhere it logs and changes nothing). Applying
// twice without the reset in between replaces the entries of the id-keyed tables that are already
// there.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <functional>

namespace zolt {

class ServerConfiguration {
public:
    struct Hooks {
        // Once per research type id of "researchesMaxLevel", in rising id order.
        std::function<void(std::int32_t researchType, std::int32_t maxLevel)> SetResearchMaxLevel;
        // After "researchesMaxLevel": the queue view refreshes its idle research row.
        std::function<void()> SetResearchAvailable;
    };

    // The class-wide hooks; set them at start-up (or in a test).
    static Hooks& GetHooks();

    // Applies `config` (a JSON object; anything else is logged and changes nothing).
    static void LoadDataFromConfig(const engine::JsonPtr& config);

    // Does nothing; nothing calls it.
    static void GetCONFIGJsonSpecific(const engine::JsonPtr&) {}
};

}  // namespace zolt
