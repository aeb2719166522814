// The black market's offers: the one rule by which the login's post-init data and every
// black-market reply rebuild them, and the hub's request for the day's offers.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

void GameManager::SetBlackMarket(const Json& blackMarket, std::string_view where) {
    Game& game = Game::Instance();
    game.BlackMarketItem = {};
    for (const auto& member : blackMarket.Members()) {
        if (member.key == "refreshes") {
            game.BlackMarketRefreshesCount = GetValue<std::uint32_t>(&member.value, "refreshes");
            continue;
        }
        const auto position = ParseBlackMarketPosition(member.key);
        if (!position) {
            Log::Warning("{}: \"blackMarket\" has no position \"{}\"; skipped", where, member.key);
            continue;
        }
        // A fresh record per position, so an item offered twice keeps both positions.
        auto item = game.Items ? game.Items->GetBlackMarketItem(member.value.Text()) : nullptr;
        if (!item) continue;
        item->blackMarketPosition = *position;
        game.BlackMarketItem.push_back(std::move(item));
    }
}

engine::Routine RequestManager::RequestNewBlackMarketItem(Response& response) {
    return Send("city.blackMarketHandler.init", Json::Object(), response);
}

namespace {

engine::Routine NewBlackMarket(bool inBackground, std::function<void()> onComplete) {
    Response response;
    if (!inBackground) GameManager::BlockUI();
    co_await RequestManager::Instance().RequestNewBlackMarketItem(response);
    // Code 0: the request never reached the server, so nothing is rebuilt.
    if (response.Code == Response::FAIL || response.Code == 0) {
        Log::Error("Request new Item not working {}",
                   response.Message ? response.Message->Write() : std::string("null"));
    } else {
        Log::Info("Request new Item working  ");
        const Json* market = response.Message ? response.Message->Find("blackMarket") : nullptr;
        if (market && market->IsObject()) GameManager::SetBlackMarket(*market, "black market");
    }
    if (onComplete) onComplete();
    if (!inBackground) GameManager::UnBlockUI();
}

}  // namespace

void GameManager::RequestNewBlackMarketItem(bool inBackground, std::function<void()> onComplete) {
    StartRoutine(NewBlackMarket(inBackground, std::move(onComplete)));
}

}  // namespace zolt
