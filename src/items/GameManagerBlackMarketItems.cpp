// The black market's purchase and redraw, and the secret gift's collection: the hub's routines
// and their requests. The offers are rebuilt by the one rule the login data uses
// (`GameManager::SetBlackMarket`); the bought item, the gold and the counts come by pushes.
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/SocialHooks.h"
#include "data/ActionExtensions.h"
#include "data/SpecialEventType.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/BlackMarketReplies.h"
#include "items/Item.h"
#include "items/ItemOperations.h"
#include "items/ItemsHooks.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

// Gives the log a printable text even when the reply carries no message.
std::string MessageText(const Response& response) {
    return response.Message ? response.Message->Write() : std::string("null");
}

// The result points into the response's message, so it must not be used after the response is
// gone. Null covers both a missing message and a missing key.
const Json* Member(const Response& response, std::string_view key) {
    return response.Message ? response.Message->Find(key) : nullptr;
}

// The item and position are taken by value so that they live in the routine's frame while it waits
// for the reply; the hub is only a reference and must outlive the routine.
engine::Routine IBuyBlackMarketItem(GameManager& hub, std::shared_ptr<Item> item,
                                    std::int32_t price, std::string position) {
    // Recorded before the request is sent, so refused purchases are in the analytics too.
    MetricsManagerHandler::Log_ActionCityView(
        ItemOperations::PurchaseRow(*item, "Bought Black Items"));
    Response response;
    // Each path below runs on to the matching UnBlockUI; an early co_return added in between would
    // leave the interface blocked.
    GameManager::BlockUI();
    const std::int32_t id = ConvertJson::ToInt32(item->Id).value;
    Log::Error("parameters {} price {} position {}", id, price, position);
    co_await RequestManager::Instance().PurchaseBlackMarketItem(response, id, price, position);
    if (!ItemOperations::Accepted(response)) {
        Log::Warning("GameManager.BuyBlackMarketItem: the server answered {} for item {}",
                     RequestManager::CodeName(response.Code), item->Id);
        ItemOperations::NotCompletedDialog(hub);
    } else if (const Json* market = Member(response, "blackMarket")) {
        Log::Error("\n[XXX] Black Market: {}", market->Write());
        // Reached only when the reply has a "blackMarket" member; an accepted reply without one
        // leaves the offers as they are.
        BlackMarketReplies::Rebuild(response);
    }
    // Fired after the rebuild so that listeners find the new offers, and also after a refusal.
    ActionExtensions::Fire(ItemsHooks::OnBlackMarketListRefresh);
    GameManager::UnBlockUI();
}

engine::Routine IRefreshBlackMarketItem(std::int32_t count, std::function<void()> onComplete) {
    Response response;
    GameManager::BlockUI();
    co_await RequestManager::Instance().RefreshBlackMarketItem(response, count);
    if (!ItemOperations::Accepted(response)) {
        Log::Error("Refresh Item not working {}", MessageText(response));
    } else {
        Log::Info("Refresh Item working  ");
        BlackMarketReplies::Rebuild(response);
    }
    // The callback runs after a refusal as well, so it tells the caller that the request ended,
    // not that it worked. On success the offers are already rebuilt, and the interface is still
    // blocked while it runs.
    if (onComplete) onComplete();
    GameManager::UnBlockUI();
}

engine::Routine ICollectSecretGift(GameManager& hub) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().CollectSecretGift(response);
    // Called without checking the code first, because the handler deals with accepted and refused
    // replies itself.
    BlackMarketReplies::SecretGiftCollected(hub, response);
    GameManager::UnBlockUI();
}

}  // namespace

bool BlackMarketReplies::Rebuild(const Response& response) {
    const Json* market = Member(response, "blackMarket");
    // A null, a list or any other non-object value counts as no offers, and the current ones stay
    // untouched.
    if (!market || !market->IsObject()) return false;
    GameManager::SetBlackMarket(*market, "black market");
    return true;
}

void BlackMarketReplies::SecretGiftCollected(GameManager& hub, const Response& response) {
    if (ItemOperations::Accepted(response)) {
        // The reward the widget showed before the reply names the next one.
        const std::shared_ptr<Item> reward =
            SocialHooks::SecretGiftRewardItem ? SocialHooks::SecretGiftRewardItem() : nullptr;
        // Without a hook or a reward the title is empty, but the toast is still shown.
        std::string text = reward ? reward->GetTitle() : std::string();
        if (hub.SpecialEventType() == SpecialEventType::Halloween) text = "2x " + text;
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::CollectSecretGiftConfirmation(), text,
                               std::string("chest_open"));
    } else {
        Log::Warning("GameManager.CollectSecretGift: the server answered {}",
                     RequestManager::CodeName(response.Code));
    }
    // Must stay after the toast: once the widget has the next gift, the reward hook above would
    // name that one instead of the gift just collected.
    if (const Json* next = Member(response, "secretGift"); next && next->IsObject())
        ActionExtensions::Fire(SocialHooks::SetSecretGift, *next);
}

// Not a coroutine itself: it builds the body and hands back the routine from Send. The response is
// filled through the reference, so the caller has to keep it alive until the await ends, as the
// routines above do with a local.
engine::Routine RequestManager::PurchaseBlackMarketItem(Response& response, std::int32_t id,
                                                        std::int32_t price, std::string position) {
    Json body = Json::Object();
    body.Set("itemId", Json::Number(id));
    body.Set("price", Json::Number(price));
    body.Set("position", Json::String(std::move(position)));
    return Send("city.blackMarketHandler.purchaseItem", std::move(body), response);
}

engine::Routine RequestManager::RefreshBlackMarketItem(Response& response, std::int32_t count) {
    Json body = Json::Object();
    body.Set("count", Json::Number(count));
    return Send("city.blackMarketHandler.refresh", std::move(body), response);
}

engine::Routine RequestManager::CollectSecretGift(Response& response) {
    // The request has no parameters, so the body is an empty object.
    return Send("city.cityHandler.collectSecretGift", Json::Object(), response);
}

void GameManager::BuyBlackMarketItem(std::shared_ptr<Item> item, std::int32_t price,
                                     std::string position) {
    // The routine dereferences the item in its first statement, so a null one is dropped here and
    // nothing is sent.
    if (!item) return;
    StartRoutine(IBuyBlackMarketItem(*this, std::move(item), price, std::move(position)));
}

void GameManager::RefreshBlackMarketItem(std::int32_t count, std::function<void()> onComplete) {
    // Returns at once, before any reply; the outcome reaches the caller only through the callback,
    // which may be empty.
    StartRoutine(IRefreshBlackMarketItem(count, std::move(onComplete)));
}

void GameManager::CollectSecretGift() {
    StartRoutine(ICollectSecretGift(*this));
}

}  // namespace zolt
