// Asking the alliance for help on one of the player's running timers, and helping the other
// members with theirs.
#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

// Returns the Send routine instead of waiting on it, so `response` must outlive that routine;
// AskForHelp keeps it in its own frame across the wait.
engine::Routine RequestManager::RequestHelp(std::string type, Response& response) {
    Json body = Json::Object();
    body.Set("type", Json::String(std::move(type)));
    return Send("city.cityHandler.requestHelp", std::move(body), response);
}

engine::Routine RequestManager::HelpUsers(Json users, Response& response) {
    Json body = Json::Object();
    body.Set("helpRequests", std::move(users));
    return Send("city.cityHandler.helpAll", std::move(body), response);
}

engine::Routine RequestManager::HelpAll(Response& response) {
    // Sends a clone because HelpUsers consumes its argument, and the game's own list of help
    // requests must stay intact.
    return HelpUsers(Game::Instance().getHelpRequests().Clone(), response);
}

namespace {

// The model's timer of the asking timer's kind takes the count (a construction: the timer of its
// builder slot).
void StoreHelpsRequested(const QueueTimer& asking, std::uint16_t count) {
    // The asking timer is only read, to find its kind. The count goes to the timer the game holds
    // now, which may have been replaced or cleared during the request, hence the null checks. A
    // timer of any other kind is ignored.
    Game& game = Game::Instance();
    if (const auto* construction = dynamic_cast<const UpgradeBuildingTimer*>(&asking)) {
        // Looked up with find, so that a slot whose timer is gone is not created again as an empty
        // entry.
        const auto slot = game.BuildingTimers.find(construction->Index());
        if (slot != game.BuildingTimers.end() && slot->second)
            slot->second->SetHelpsRequested(count);
    } else if (dynamic_cast<const UpgradeHeroEquipmentTimer*>(&asking)) {
        if (game.UpgradeEquipmentTimer) game.UpgradeEquipmentTimer->HelpsRequested = count;
    } else if (dynamic_cast<const UpgradeHeroSuppliesTimer*>(&asking)) {
        if (game.UpgradeSuppliesTimer) game.UpgradeSuppliesTimer->HelpsRequested = count;
    } else if (dynamic_cast<const ResearchTimer*>(&asking)) {
        if (game.ResearchTimer) game.ResearchTimer->SetHelpsRequested(count);
    } else if (dynamic_cast<const HealTroopsTimer*>(&asking)) {
        if (game.HealTimer) game.HealTimer->SetHelpsRequested(count);
    }
}

// The shared pointer is held by value, which keeps the timer alive through the wait; it is used
// again when the reply arrives.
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
        // Without the key the old count stays, but the request is still tracked as made.
        if (const Json* count =
                response.Message ? response.Message->Find("helps_requested") : nullptr)
            StoreHelpsRequested(*timer, GetValue<std::uint16_t>(count, "helps_requested"));
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::requestHelp);
    }
    GameManager::UnBlockUI();
}

// Works in the background: the interface is not blocked and neither outcome is shown to the
// player.
engine::Routine SendHelp(Json users) {
    Response response;
    co_await RequestManager::Instance().HelpUsers(std::move(users), response);
    // Not sent, or cut off: nobody was helped.
    if (response.Code != Response::FAIL && response.Code != 0)
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::helpAll);
}

}  // namespace

void GameManager::HelpUsers(Json users) {
    if (!users.IsArray()) {
        Log::Warning("GameManager.HelpUsers: not an array; nothing sent");
        return;
    }
    // The player never helps their own requests.
    if (const auto& user = Game::Instance().User) {
        const std::int32_t own = user->Id();
        Json others = Json::Array();
        for (Json& entry : users.Elements()) {
            const Json* owner = entry.IsObject() ? entry.Find("userId") : nullptr;
            // Only an entry known to be the player's own is dropped. With own id 7 and entries for
            // 7, for 9 and one without "userId", the last two are sent.
            if (owner && GetValue<std::int32_t>(owner, "userId") == own) continue;
            // Moving the entries out is fine because `users` is replaced by `others` right after
            // the loop.
            others.Push(std::move(entry));
        }
        users = std::move(others);
    }
    // An array left empty by the filter is still sent.
    StartRoutine(SendHelp(std::move(users)));
}

void GameManager::RequestHelp(std::shared_ptr<QueueTimer> timer) {
    if (!timer) {
        Log::Warning("GameManager.RequestHelp: no timer; nothing sent");
        return;
    }
    StartRoutine(AskForHelp(std::move(timer)));
}

}  // namespace zolt
