/*
 * Carries one daily collect from request to toast. `Start` puts the routine on the hub, `ICollect`
 * blocks the UI around the request, and the reply code alone decides whether the local record is
 * marked. The caller hears the outcome last, after the record and the toast.
 */
#include "store/SubscriptionCollect.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "store/Subscription.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {

engine::Routine RequestManager::CollectDailySubscription(Response& response, std::string packId) {
    // The pack id travels as a JSON string, so 12 is sent as "12".
    engine::Json body = engine::Json::Object();
    body.Set("packId", engine::Json::String(std::move(packId)));
    return Send("city.cityHandler.collectDailySubscription", std::move(body), response);
}

engine::Routine SubscriptionCollect::ICollect(std::int32_t packId,
                                              std::function<void(bool collected)> onDone) {
    GameManager::BlockUI();
    // Lives in the coroutine's frame, so the reference given to the request stays valid across the
    // wait.
    Response response;
    co_await RequestManager::Instance().CollectDailySubscription(response, std::to_string(packId));
    // Comes before either branch, so a refused collect frees the UI as well.
    GameManager::UnBlockUI();
    const bool collected = IsCollectedCode(response.Code);
    if (collected) {
        // Looked up only after the wait, because the map may have changed meanwhile. A missing
        // record is just logged; the collect still counts as done.
        const auto& held = Game::Instance().PlayerSubscriptions;
        if (const auto found = held.find(packId); found != held.end() && found->second)
            found->second->IsCollected = true;
        else
            engine::Log::Warning("subscription collect: pack {} is not held any more", packId);
        const GameManager* hub = GameManager::Instance();
        // Without a hub the ordinary chest icon is used.
        const bool halloween = hub && hub->SpecialEventType() == SpecialEventType::Halloween;
        ActionExtensions::Fire(HubHooks::ShowNotification, std::string("Success!"),
                               ScriptLocalization::SubscriptionPackCollectedNotification(),
                               std::string(halloween ? "monthly_chest_halloween" : "monthly_chest"));
    } else {
        engine::Log::Warning("subscription collect of pack {}: the server answered {}", packId,
                             RequestManager::CodeName(response.Code));
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(),
                               std::string("error_icon"));
    }
    if (onDone) onDone(collected);
}

void SubscriptionCollect::Start(std::int32_t packId, std::function<void(bool collected)> onDone) {
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("subscription collect of pack {}: no game scene; nothing sent", packId);
        // Also called on this path, so a window waiting for the outcome is not left hanging.
        if (onDone) onDone(false);
        return;
    }
    hub->StartRoutine(ICollect(packId, std::move(onDone)));
}

}  // namespace zolt
