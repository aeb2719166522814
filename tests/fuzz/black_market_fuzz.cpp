// Any JSON document as a black-market reply's "msg" (whole, and as its "blackMarket"), as the
// post-init "blackMarket" object, and as a collected secret gift's reply under each code the
// routines tell apart: none of it may crash, and every offer kept is a priced item in one of the
// four positions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/SocialHooks.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/BlackMarketReplies.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "session/Response.h"

using zolt::Game;
using zolt::GameManager;
using zolt::engine::Json;

namespace {

// Built on the first call only. The static pointer and the static App live until the process ends,
// so every later input runs on the same hub and sees the game state that earlier ones left.
GameManager& Hub() {
    static GameManager* hub = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        static zolt::engine::App app(zolt::engine::ClockMode::Manual, 1);
        Game& game = Game::Instance();
        // The catalogue and the price list below name the same two ids, "1" and "2". CheckOffers
        // accepts exactly these, so a change to one of the three places has to be made in the
        // others too.
        game.Items->ItemDetails(zolt::engine::Share(
            Json::Parse(
                R"({"1": {"category": "teleport"}, "2": {"category": "gold", "amount": 5}})")
                .value));
        game.Items->PlayerBlackMarketItems(
            zolt::engine::Share(Json::Parse(R"({"1": 10, "2": 20})").value));
        // The reward is item "2" whatever the reply says, so a collected gift leads to an item the
        // catalogue holds.
        zolt::SocialHooks::SecretGiftRewardItem = [] {
            return Game::Instance().Items->GetItem("2");
        };
        // Writing the gift out walks the whole value, nested parts included; the text itself is
        // dropped.
        zolt::SocialHooks::SetSecretGift = [](const Json& gift) { (void)gift.Write(); };
        zolt::HubHooks::ShowNotification = [](const std::string&, const std::string&,
                                              const std::string&) {};
        return &*zolt::engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    }();
    return *hub;
}

// Traps on a null offer, an id outside the catalogue or a position outside 0 to 3. An empty list
// passes. The position is compared as a plain number, so an enum value that names no position is
// caught as well.
void CheckOffers() {
    for (const auto& offer : Game::Instance().BlackMarketItem) {
        if (!offer || (offer->Id != "1" && offer->Id != "2")) __builtin_trap();
        const auto position = static_cast<std::int32_t>(offer->blackMarketPosition);
        if (position < 0 || position > 3) __builtin_trap();
    }
}

// The message is cloned, so each response owns its copy and the caller can use the same document
// for the next code.
zolt::Response Reply(int code, const Json& message) {
    zolt::Response response;
    response.Code = code;
    response.Message = zolt::engine::Share(message.Clone());
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    const Json& doc = parsed.value;
    GameManager& hub = Hub();

    // A document that is no object is not given to SetBlackMarket, yet the check still runs, over
    // the offers already in the game.
    if (doc.IsObject()) GameManager::SetBlackMarket(doc, "fuzz");
    CheckOffers();
    Json wrapped = Json::Object();
    wrapped.Set("blackMarket", doc.Clone());
    wrapped.Set("secretGift", doc.Clone());
    // Three codes times two messages make six replies for each input. The cast gives both pointers
    // the one type that the initializer list needs.
    for (const int code : {200, 500, 0}) {
        for (const Json* message : {&doc, static_cast<const Json*>(&wrapped)}) {
            const zolt::Response response = Reply(code, *message);
            zolt::BlackMarketReplies::Rebuild(response);
            CheckOffers();
            zolt::BlackMarketReplies::SecretGiftCollected(hub, response);
        }
    }
    return 0;
}
