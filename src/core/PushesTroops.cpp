// The pushes about troops away from their barracks: reinforcements received in the player's
// embassy and sent to others, rallies and their members, and the hired knights.
#include "city/EmbassyBuildingDetails.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/Knight.h"
#include "marches/ActiveReinforcement.h"
#include "ui/ScriptLocalization.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;

namespace {

constexpr const char* kReinforceIcon = "reinforce_icon";

void RaiseReinforcements() {
    if (GameManager::UpdateReinforcements.HasSubscribers())
        GameManager::UpdateReinforcements.Raise();
}

// The embassy's marker and the reinforcement views.
void RedrawEmbassy() {
    GameManager::SetEmbassyIndicatorForReinforcements();
    RaiseReinforcements();
}

void RaiseMarchMenu() {
    if (GameManager::UpdateMarchMenu.HasSubscribers()) GameManager::UpdateMarchMenu.Raise();
}

void RaiseKnight() {
    if (GameManager::UpdateKnight.HasSubscribers()) GameManager::UpdateKnight.Raise();
}

// The embassy pushes' record replaces the held one.
bool StoreEmbassy(std::string_view route, const Json& message) {
    if (!push::Message(route, message)) return false;
    Game::Instance().EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(message);
    return true;
}

// The knight of a knight push, with its id; null without "knight" (or with one of another kind,
// logged) and when its "id" or "finishAt" is not a plain value (logged).
const Json* KnightOf(std::string_view route, const Json& message, std::uint32_t& id) {
    if (!push::Message(route, message)) return nullptr;
    const Json* knight = push::Record(route, message, "knight");
    if (!knight) return nullptr;
    const Json* idValue = nullptr;
    const Json* finishAt = nullptr;
    if (!push::OptionalValue(route, *knight, "id", idValue) ||
        !push::OptionalValue(route, *knight, "finishAt", finishAt))
        return nullptr;
    id = GetValue<std::uint32_t>(idValue, "knight.id");
    return knight;
}

}  // namespace

void GameManager::OnReinforcementsReceived(const Json& message) {
    if (!StoreEmbassy("onReinforcementsReceived", message)) return;
    ScheduleRefresh(
        PushRefresh::Reinforcements,
        [] {
            push::Toast(ScriptLocalization::ReinforcementReceivedMessageTitle(),
                        ScriptLocalization::ReinforcementReceivedMessage(), kReinforceIcon);
            RedrawEmbassy();
        },
        [] { RedrawEmbassy(); });
}

void GameManager::OnReinforcementsReleased(const Json& message) {
    if (!StoreEmbassy("onReinforcementsReleased", message)) return;
    ScheduleRefresh(
        PushRefresh::Reinforcements,
        [] {
            push::Toast(ScriptLocalization::ReinforcementsSentHomeTitle(),
                        ScriptLocalization::ReinforcementsSentHomeMessage(), kReinforceIcon);
            RedrawEmbassy();
        },
        [] { RedrawEmbassy(); });
}

void GameManager::OnRefreshEmbassy(const Json& message) {
    if (!StoreEmbassy("onRefreshEmbassy", message)) return;
    // Refused, it waits as the kind's whole redraw, the marker included.
    ScheduleRefresh(
        PushRefresh::Reinforcements, [] { RaiseReinforcements(); }, [] { RedrawEmbassy(); });
}

void GameManager::OnRefreshReinforcementsSent(const Json& message) {
    if (!push::Message("onRefreshReinforcementsSent", message)) return;
    auto reinforcement = std::make_shared<ActiveReinforcement>(message);
    auto& reinforcements = Game::Instance().ActiveReinforcements;
    // No troops left there: the reinforcement has come home.
    if (reinforcement->Troops != 0)
        reinforcements.insert_or_assign(reinforcement->PlayerID, std::move(reinforcement));
    else
        reinforcements.erase(reinforcement->PlayerID);
    ScheduleRefresh(PushRefresh::MarchMenu, [] { RaiseMarchMenu(); });
}

void GameManager::OnReinforcementsSent(const Json& message) {
    if (!push::Message("onReinforcementsSent", message)) return;
    auto reinforcement = std::make_shared<ActiveReinforcement>(message);
    Game::Instance().ActiveReinforcements.insert_or_assign(reinforcement->PlayerID,
                                                           std::move(reinforcement));
    ScheduleRefresh(
        PushRefresh::MarchMenu,
        [] {
            push::Toast(ScriptLocalization::ReinforcementSentMessageTitle(),
                        ScriptLocalization::ReinforcementSentMessage(), kReinforceIcon);
            RaiseMarchMenu();
        },
        [] { RaiseMarchMenu(); });
}

void GameManager::OnRefreshRally(const Json& message) {
    constexpr std::string_view route = "onRefreshRally";
    if (!push::Message(route, message)) return;
    const Json* owner = nullptr;
    if (!push::OptionalRecord(route, message, "owner", owner)) return;
    // A rally is held under its owner's id: one without an owner would be a rally of id 0.
    if (!owner && !message.Has("cancelled")) {
        engine::Log::Warning("Push {} dropped: the rally has no \"owner\"", route);
        return;
    }
    RefreshRally(message);
}

void GameManager::OnRefreshRallyMember(const Json& message) {
    constexpr std::string_view route = "onRefreshRallyMember";
    if (!push::Message(route, message)) return;
    const Json* member = nullptr;
    const Json* rallyId = nullptr;
    if (!push::OptionalRecord(route, message, "member", member) ||
        !push::OptionalValue(route, message, "rallyId", rallyId))
        return;
    RefreshRallyMember(message);
}

void GameManager::OnRefreshKnight(const Json& message) {
    std::uint32_t id = 0;
    const Json* knight = KnightOf("onRefreshKnight", message, id);
    if (!knight) return;
    auto& knights = Game::Instance().Knights;
    if (const auto found = knights.find(id); found != knights.end() && found->second) {
        found->second->IsHired = true;
        // A hire end that does not read keeps the one held.
        if (const auto end = Utils::GetDateValue(knight->Find("finishAt")))
            found->second->ExpireTime = *end;
    }
    ScheduleRefresh(PushRefresh::Knight, [] { RaiseKnight(); });
}

void GameManager::OnRemoveKnight(const Json& message) {
    std::uint32_t id = 0;
    if (!KnightOf("onRemoveKnight", message, id)) return;
    auto& knights = Game::Instance().Knights;
    if (const auto found = knights.find(id); found != knights.end() && found->second)
        found->second->IsHired = false;
    ScheduleRefresh(PushRefresh::Knight, [] { RaiseKnight(); });
}

}  // namespace zolt
