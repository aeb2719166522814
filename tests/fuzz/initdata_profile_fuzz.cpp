// Any JSON document as the init data, as the "player" object, under each key the profile steps
// read, as the post-init data and as the push settings: none of it may crash, and the push
// settings are always the fifteen fixed ones.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "items/ItemsHandler.h"

using zolt::Game;
using zolt::GameManager;
using zolt::engine::Json;

namespace {

// The hub is built on the first call and reused for every later input, so state carries from one
// input to the next unless the callers reset it. An input that is too long or does not parse
// returns before it gets here.
GameManager& Hub() {
    static GameManager* hub = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        // A static inside the initializer: it is constructed once, before the game object below,
        // and lives until the process exits.
        static zolt::engine::App app(zolt::engine::ClockMode::Manual, 1);
        // The preferences the steps write go to a folder of this run's own.
        static char folder[] = "/tmp/initdata_profile_fuzz.XXXXXX";
        // mkdtemp writes the real name over the X's, so the array must be writable. It is also
        // static because the exit handler reads it later without a capture. If no folder can be
        // made, no preferences are opened and no cleanup is registered.
        if (mkdtemp(folder)) {
            zolt::engine::Preferences::Open(folder);
            // Registered after the app was constructed, so it runs before the app's destructor.
            // The preferences are closed before their folder is deleted, and the error_code
            // overload reports a failed removal there instead of throwing, since an exception
            // leaving an exit handler would end the process.
            std::atexit([] {
                zolt::engine::Preferences::Close();
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            });
        }
        Game& game = Game::Instance();
        // Ids 1 and 2 are in both this table and the black market list below, so a document naming
        // either one has a match in both, while other ids have none.
        game.Items->ItemDetails(zolt::engine::Share(
            Json::Parse(R"({"1": {"category": "teleport"}, "2": {"category": "gold"}})").value));
        game.Items->PlayerBlackMarketItems(
            zolt::engine::Share(Json::Parse(R"({"1": 10, "2": 20})").value));
        return &*zolt::engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    }();
    return *hub;
}

// Clones the value, so the caller's document stays intact for the next load. Nested calls build
// from the inside out: Wrap("player", Wrap("vip", doc)) gives {"player": {"vip": doc}}.
Json Wrap(std::string_view key, const Json& value) {
    Json object = Json::Object();
    object.Set(std::string(key), value.Clone());
    return object;
}

// Runs 33 times for each accepted input, so these resets keep one load's gifts, boosts, landmarks
// and user out of the next.
void LoadInitData(const Json& data) {
    Game& game = Game::Instance();
    // The lists the model's reset empties before each login.
    game.PlayerAllianceGifts.clear();
    game.ActiveBoosts.clear();
    game.Landmarks.clear();
    game.User = std::make_shared<zolt::User>(Json::Parse(R"({"id": 7, "k": 12})").value);
    Hub().LoadInitData(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The document is cloned and loaded dozens of times below, so its length multiplies the cost
    // of a run. 8192 bytes still pass, 8193 do not.
    if (size > 8192) return 0;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    const Json& doc = parsed.value;
    Game& game = Game::Instance();

    LoadInitData(doc);
    LoadInitData(Wrap("player", doc));
    static constexpr std::string_view kPlayerKeys[] = {"countryCode",
                                                       "tutorialTypes",
                                                       "promoPackDisplay",
                                                       "showChooseSide",
                                                       "shouldShowRateMyApp",
                                                       "referralCode",
                                                       "storeGroup",
                                                       "referrer",
                                                       "kingdomPass",
                                                       "titles",
                                                       "allianceGiftLevel",
                                                       "allianceGifts",
                                                       "killedMonsterLevel",
                                                       "facebookInviteTokens",
                                                       "onboardingType",
                                                       "counters",
                                                       "boosts",
                                                       "subscriptions",
                                                       "createdAt",
                                                       "vip",
                                                       "helpsRequested",
                                                       "repetitiveQuestsTimer",
                                                       "event",
                                                       "allianceEvent",
                                                       "kingdomEvent",
                                                       "ads",
                                                       "fbUserId",
                                                       "gpUserId",
                                                       "accountEmail"};
    // Puts the document straight at each key, so a short input reaches the step without spelling
    // the path: the input 5 is loaded as {"player": {"vip": 5}}.
    for (const auto key : kPlayerKeys) LoadInitData(Wrap("player", Wrap(key, doc)));
    LoadInitData(Wrap("landmarks", doc));

    // Emptied first, so the count checked below comes from this load alone and not from the
    // earlier ones.
    game.PushSettings.clear();
    LoadInitData(Wrap("device", Wrap("pushNotificationSettings", doc)));
    // Only an object document is held to the count, and even {} must give 15. For an array or a
    // plain value the load just has to return.
    if (doc.IsObject() && game.PushSettings.size() != 15) std::abort();

    Hub().LoadPostInitData(doc);
    Hub().LoadPostInitData(Wrap("bookmarks", doc));
    // Nothing of an earlier input may count: a "blackMarket" of the wrong kind leaves the list.
    game.BlackMarketItem.clear();
    Hub().LoadPostInitData(Wrap("blackMarket", doc));
    // The list may hold fewer entries than the document but never more: {"1": 5, "2": 6} allows
    // two at most.
    if (game.BlackMarketItem.size() > doc.Size()) std::abort();
    return 0;
}
