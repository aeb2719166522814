// The configuration message applied to the model root from any JSON document, as a whole and
// under each key the parse reads: none of it may crash, the requirements front is always
// replaced, and the derived values keep their ranges.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Game.h"
#include "core/ServerConfiguration.h"
#include "engine/Json.h"
#include "engine/Log.h"

using zolt::Game;
using zolt::ServerConfiguration;
using zolt::engine::Json;

namespace {

// Loads one message into the Game singleton and aborts if a derived value is out of range. The
// singleton outlives the call, so state carries over from one message and one input to the next.
void ApplyAndCheck(const zolt::engine::JsonPtr& message) {
    Game& game = Game::Instance();
    // Cleared first, so that a front found after the load must come from this message and not from
    // an earlier one.
    game.Requirements = nullptr;
    ServerConfiguration::LoadDataFromConfig(message);
    // Only an object has to yield a front; after an array or a scalar the pointer may stay null.
    if (message->IsObject() && !game.Requirements) std::abort();
    if (game.MaxTroopsTierLevel < 0) std::abort();
    // Kinds 0 to 9 inclusive and levels from 0 up are accepted; an empty map passes.
    for (const auto& [kind, level] : game.AttackableTilesLevels)
        if (kind < 0 || kind > 9 || level < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off), true);
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    // Shared because the load takes a shared pointer; the same document is cloned again for each
    // key below.
    const auto document = zolt::engine::Share(std::move(parsed.value));
    ApplyAndCheck(document);

    // The document under each key, so that every step meets every kind of node.
    static constexpr std::string_view kKeys[] = {"storePacksExternalIds",
                                                 "storePacks",
                                                 "rateMyAppVersion",
                                                 "disableCoupons",
                                                 "specialEvent",
                                                 "forceGooglePlaySignIn",
                                                 "newMonsters",
                                                 "monsters",
                                                 "kingdoms",
                                                 "blackMarketStore",
                                                 "buildings",
                                                 "researches",
                                                 "heroEquipment",
                                                 "supplies",
                                                 "researchesMaxLevel",
                                                 "vipLevels",
                                                 "instantBuild",
                                                 "landmarkRadius",
                                                 "landmarkTypes",
                                                 "referralRewards",
                                                 "hero",
                                                 "appsflyerEvents",
                                                 "troops",
                                                 "videoAds",
                                                 "attackableResourceTiles"};
    // Larger inputs stop after the single whole load, since the loop clones and loads the document
    // 25 more times. An input of 4096 bytes still goes through it.
    if (size > 4096) return 0;
    for (const auto key : kKeys) {
        Json message = Json::Object();
        // Each message owns its own copy, leaving the document intact for the next key. The
        // wrapper is an object even when the document is not: input 5 becomes {"troops": 5} on
        // that key's turn, so the check for a new front applies to every one of these loads.
        message.Set(std::string(key), document->Clone());
        ApplyAndCheck(zolt::engine::Share(std::move(message)));
    }
    return 0;
}
