// The hub's operations that the profile steps of the login data share with the pushes: the
// other members' help requests, the events buttons and the VIP displays.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "quests/GameEvent.h"

#include <algorithm>
#include <optional>

namespace zolt {

using engine::Json;
using engine::Log;

void GameManager::SetHelpRequests(const Json& helpRequests) {
    if (!Game::OnMainThread("GameManager.SetHelpRequests")) return;
    Game& game = Game::Instance();
    // Without the player's record the own entries cannot be told apart: all stay.
    std::optional<std::int32_t> ownId;
    if (game.User) ownId = game.User->Id();
    Json others = Json::Array();
    if (!helpRequests.IsArray()) {
        Log::Warning("help requests: not an array; none kept");
    } else {
        others.Reserve(helpRequests.Size());
        std::size_t index = 0;
        for (const Json& entry : helpRequests.Elements()) {
            if (!entry.IsObject()) {
                Log::Warning("help requests: element {} is not an object; skipped", index);
            } else if (!ownId || GetField<std::int32_t>(entry, "userId") != *ownId) {
                others.Push(entry.Clone());
            }
            ++index;
        }
    }
    game.setHelpsRequested(std::move(others));
    ActionExtensions::Fire(ProfileHooks::SetHelpAllButtonActive, game.showHelpAll());
}

void GameManager::UpdateEventsInterface() {
    const auto& events = Game::Instance().GameEvents;
    const bool any = std::any_of(events.begin(), events.end(),
                                 [](const auto& event) { return event != nullptr; });
    const bool kingdomEvent = std::any_of(events.begin(), events.end(), [](const auto& event) {
        return event && event->GameEventType == GameEvent::EventType::KVKEvent;
    });
    ActionExtensions::Fire(ProfileHooks::SetEventsButtonActive, any);
    ActionExtensions::Fire(ProfileHooks::SetJumpToKvKButtonActive, kingdomEvent);
}

void GameManager::UpdateVIPInterface() {
    if (!Game::Instance().VipState) return;
    ActionExtensions::Fire(ProfileHooks::UpdateVIPInterface);
}

}  // namespace zolt
