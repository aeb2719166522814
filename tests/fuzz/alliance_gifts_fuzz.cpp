// Any JSON document as the configuration's gift kinds and store packs, and as the reply of a gift
// collect or collect-all, through what the gift windows take from them: the records are built
// leniently, every kind sits under its own type, and nothing crashes.
#include "alliance/AllianceGift.h"
#include "alliance/AllianceGiftItem.h"
#include "alliance/AllianceGiftReplies.h"
#include "alliance/UIAllianceGift.h"
#include "core/Game.h"
#include "core/ServerConfiguration.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/Response.h"
#include "store/StorePackInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using zolt::Game;
using zolt::engine::Json;

namespace {

void Configure(std::string_view key, const Json& node) {
    Json message = Json::Object();
    message.Set(std::string(key), node.Clone());
    zolt::ServerConfiguration::LoadDataFromConfig(zolt::engine::Share(std::move(message)));
    for (const auto& [type, kind] : Game::AllianceGifts)
        if (!kind || kind->Type != type) std::abort();
}

void Reply(const Json& doc) {
    zolt::Response response;
    response.Set(doc.Clone());
    const zolt::AllianceGift opened(doc);
    (void)zolt::UIAllianceGift::RowName(opened.Type);
    (void)zolt::UIAllianceGift::PackText(opened);
    const auto collected = zolt::alliance::CollectedGift(response, opened);
    if (!collected || collected->PackId != opened.PackId) std::abort();
    if (const auto gifts = zolt::alliance::CollectedGifts(response)) {
        for (const auto& gift : *gifts)
            if (!gift) std::abort();
        (void)zolt::alliance::RewardsText(*gifts, 5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off), true);
    (void)quiet;
    if (size > 8192) return 0;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    const Json& doc = parsed.value;

    Configure("allianceGifts", doc);
    Configure("storePacks", doc);
    // The packs the rows name their givers by, from the last configuration.
    Reply(doc);
    for (const auto& member : doc.Members()) Reply(member.value);
    for (const auto& element : doc.Elements()) Reply(element);
    return 0;
}
