// Asking the alliance for help on one of the player's running timers.
#include "city/HealTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "engine/Log.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "services/AppsFlyerManager.h"
#include "session/RecordField.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

engine::Routine RequestManager::RequestHelp(std::string type, Response& response) {
    Json body = Json::Object();
    body.Set("type", Json::String(std::move(type)));
    return Send("city.cityHandler.requestHelp", std::move(body), response);
}

namespace {

// The model's timer of the asking timer's kind takes the count (a construction: the timer of its
// builder slot).
void StoreHelpsRequested(const QueueTimer& asking, std::uint16_t count) {
    Game& game = Game::Instance();
    if (const auto* construction = dynamic_cast<const UpgradeBuildingTimer*>(&asking)) {
        const auto slot = game.BuildingTimers.find(construction->Index());
        if (slot != game.BuildingTimers.end() && slot->second)
            slot->second->SetHelpsRequested(count);
    } else if (dynamic_cast<const UpgradeHeroEquipmentTimer*>(&asking)) {
        if (game.UpgradeEquipmentTimer) game.UpgradeEquipmentTimer->HelpsRequested = count;
    } else if (dynamic_cast<const UpgradeHeroSuppliesTimer*>(&asking)) {
        if (game.UpgradeSuppliesTimer) game.UpgradeSuppliesTimer->HelpsRequested = count;
    } else if (dynamic_cast<const HealTroopsTimer*>(&asking)) {
        if (game.HealTimer) game.HealTimer->SetHelpsRequested(count);
    }
}

engine::Routine AskForHelp(std::shared_ptr<QueueTimer> timer) {
    GameManager::BlockUI();
    Response response;
    std::string type = timer->GetStringType();
    timer->Log();
    co_await RequestManager::Instance().RequestHelp(std::move(type), response);
    if (response.Code == Response::FAIL) {
        if (response.Message)
            Log::Info("help error: {}", response.Message->Write());
        else
            Log::Info("help error with no message");
    } else if (response.Code == 0) {
        // Never reached the server: nothing was asked.
        Log::Warning("help request not answered; nothing changes");
    } else {
        if (const Json* count =
                response.Message ? response.Message->Find("helps_requested") : nullptr)
            StoreHelpsRequested(*timer, GetValue<std::uint16_t>(count, "helps_requested"));
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::requestHelp);
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::RequestHelp(std::shared_ptr<QueueTimer> timer) {
    if (!timer) {
        Log::Warning("GameManager.RequestHelp: no timer; nothing sent");
        return;
    }
    StartRoutine(AskForHelp(std::move(timer)));
}

}  // namespace zolt
