// The hub's push registration, its coalesced refreshes and the push part of its frame step.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ProfileHooks.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "session/PomeloManager.h"
#include "session/RequestManager.h"
#include "ui/UIComponents.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

void PushHooks::Reset() {
    DefineGameEventDelegatesTimers = nullptr;
    DefineGameEventDelegatesQuests = nullptr;
    DefineGameEventDelegatesHeroEquipment = nullptr;
    DefineGameEventDelegatesHeroSupplies = nullptr;
    SetHospitalIndicatorForInjuredTroops = nullptr;
    SetEmbassyIndicatorForReinforcements = nullptr;
    UpdateMarchMenuView = nullptr;
    IsRallyWindowCurrent = nullptr;
    GetMonsterFortName = nullptr;
    SetChatPreview = nullptr;
    RefreshStorePacks = nullptr;
    UpdateSideGraphics = nullptr;
    UnlockAchievement = nullptr;
    PostToLeaderboard = nullptr;
    PlayMailSound = nullptr;
}

// ===== Reading

namespace push {

std::string_view KindName(const Json& node) {
    if (node.IsArray()) return "an array";
    if (node.IsObject()) return "an object";
    if (node.IsString()) return "a text";
    if (node.IsBool()) return "a boolean";
    if (node.IsNull()) return "null";
    return "a number";
}

const Json* Message(std::string_view route, const Json& message) {
    if (message.IsObject()) return &message;
    Log::Warning("Push {} dropped: its message is {}, not an object", route, KindName(message));
    return nullptr;
}

const Json* Record(std::string_view route, const Json& record, std::string_view key,
                   Accept accept) {
    const Json* node = record.Find(key);
    if (!node || node->IsNull()) return nullptr;
    if (node->IsObject() || (accept == Accept::ObjectOrArray && node->IsArray())) return node;
    Log::Warning("Push {} dropped: \"{}\" is {}, not an object", route, key, KindName(*node));
    return nullptr;
}

bool OptionalRecord(std::string_view route, const Json& record, std::string_view key,
                    const Json*& out) {
    const Json* node = record.Find(key);
    out = nullptr;
    if (!node || node->IsNull()) return true;
    out = Record(route, record, key);
    return out != nullptr;
}

const Json* Value(std::string_view route, const Json& record, std::string_view key) {
    const Json* node = record.Find(key);
    if (!node || node->IsNull()) return nullptr;
    if (node->IsScalar()) return node;
    Log::Warning("Push {} dropped: \"{}\" is {}, not a value", route, key, KindName(*node));
    return nullptr;
}

bool OptionalValue(std::string_view route, const Json& record, std::string_view key,
                   const Json*& out) {
    const Json* node = record.Find(key);
    out = nullptr;
    if (!node || node->IsNull()) return true;
    out = Value(route, record, key);
    return out != nullptr;
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (HubHooks::ShowNotification) HubHooks::ShowNotification(title, text, icon);
}

std::string Escaped(std::string_view text) {
    return engine::widgets::EscapeSymbols(text);
}

void SetHelpAllButton(const GameManager& hub, bool active) {
    if (ProfileHooks::SetHelpAllButtonActive) {
        ProfileHooks::SetHelpAllButtonActive(active);
        return;
    }
    engine::GameObject* button = hub.uiComponents ? hub.uiComponents->helpAllButton.get() : nullptr;
    if (button && button->activeSelf() != active) button->SetActive(active);
}

}  // namespace push

// ===== Registration

const std::vector<GameManager::PushRoute>& GameManager::GeneralPushRoutes() {
    static const std::vector<PushRoute> routes = {
        {"onFbGoldReceived", &GameManager::OnFbGoldReceived},
        {"onRefreshItems", &GameManager::OnRefreshItems},
        {"onRefreshStamina", &GameManager::OnRefreshStamina},
        {"onReinforcementsReceived", &GameManager::OnReinforcementsReceived},
        {"onReinforcementsReleased", &GameManager::OnReinforcementsReleased},
        {"onRefreshEmbassy", &GameManager::OnRefreshEmbassy},
        {"onRefreshReinforcementsSent", &GameManager::OnRefreshReinforcementsSent},
        {"onReinforcementsSent", &GameManager::OnReinforcementsSent},
        {"onRefreshResearches", &GameManager::OnRefreshResearches},
        {"onHelpRequest", &GameManager::OnHelpRequest},
        {"onHelpReceived", &GameManager::OnHelpReceived},
        {"onRefreshResources", &GameManager::OnRefreshResources},
        {"onRefreshBonuses", &GameManager::OnRefreshBonuses},
        {"onRefreshAlliancePoints", &GameManager::OnRefreshAlliancePoints},
        {"onRefreshEvent", &GameManager::OnRefreshEvent},
        {"onRefreshAllianceEventPoints", &GameManager::OnRefreshAllianceEventPoints},
        {"onRefreshAllianceEvent", &GameManager::OnRefreshAllianceEvent},
        {"onRefreshPower", &GameManager::OnRefreshPower},
        {"onRefreshUser", &GameManager::OnRefreshUser},
        {"onRefreshKingdomPass", &GameManager::OnRefreshKingdomPass},
        {"onRefreshHero", &GameManager::OnRefreshHero},
        {"onNewMessage", &GameManager::OnNewMessage},
        {"onNewReport", &GameManager::OnNewReport},
        {"onRefreshGold", &GameManager::OnRefreshGold},
        {"onRefreshTroops", &GameManager::OnRefreshTroops},
        {"onRefreshTroopsInjured", &GameManager::OnRefreshTroopsInjured},
        {"onRefreshBuildingsCapacities", &GameManager::OnRefreshBuildingsCapacities},
        {"onRefreshUnreadMessages", &GameManager::OnRefreshUnreadMessages},
        {"onChatMessage", &GameManager::OnChatMessage},
        {"onRefreshCounters", &GameManager::OnRefreshCounters},
        {"onRefreshRally", &GameManager::OnRefreshRally},
        {"onRefreshRallyMember", &GameManager::OnRefreshRallyMember},
        {"onRefreshKnight", &GameManager::OnRefreshKnight},
        {"onRemoveKnight", &GameManager::OnRemoveKnight},
        {"onRefreshAllianceGift", &GameManager::OnRefreshAllianceGift},
        {"onRefreshAllianceGiftLevel", &GameManager::OnRefreshAllianceGiftLevel},
        {"onRefreshVip", &GameManager::OnRefreshVip},
        {"onWonderEnteredContestedMode", &GameManager::OnWonderEnteredContestedMode},
        {"onWonderEnteredProtectedMode", &GameManager::OnWonderEnteredProtectedMode},
        {"onRefreshTitle", &GameManager::OnRefreshTitle},
        {"onSubscriptionUpdated", &GameManager::OnSubscriptionUpdated},
        {"onRefreshStorePacks", &GameManager::OnRefreshStorePacks},
        {"onPeaceShieldExpired", &GameManager::OnPeaceShieldExpired},
    };
    return routes;
}

void GameManager::DefineGameEventDelegates() {
    // A login starts afresh: the previous connection's latest resources are not raised, its
    // item refreshes are not counted, and its member pushes no longer wait for their rallies.
    pendingResources_.reset();
    pendingQueuedUpdates_ = false;
    parkedItemRefreshes_ = 0;
    for (const engine::RoutineHandle wait : rallyWaits_) StopRoutine(wait);
    rallyWaits_.clear();
    noOfChecks = 0;

    RequestManager& requests = RequestManager::Instance();
    PomeloManager* session = PomeloManager::TryInstance();
    if (!session || !session->Client()) {
        Log::Warning("Push handlers not registered: there is no connection");
        return;
    }
    DefineGameEventDelegatesTimers();
    DefineGameEventDelegatesMap();
    DefineGameEventDelegatesQuests();
    DefineGameEventDelegatesHeroEquipment();
    DefineGameEventDelegatesHeroSupplies();

    for (const PushRoute& entry : GeneralPushRoutes()) {
        // The hub of the moment handles the push: the client may outlive this one.
        requests.On(std::string(entry.route), [entry](const Json& message) {
            GameManager* hub = Instance();
            if (!hub) {
                Log::Warning("Push {} dropped: there is no hub", entry.route);
                return;
            }
            (hub->*entry.handler)(message);
        });
    }
}

void GameManager::DefineGameEventDelegatesTimers() {
    if (PushHooks::DefineGameEventDelegatesTimers) PushHooks::DefineGameEventDelegatesTimers();
}

void GameManager::DefineGameEventDelegatesQuests() {
    if (PushHooks::DefineGameEventDelegatesQuests) PushHooks::DefineGameEventDelegatesQuests();
}

void GameManager::DefineGameEventDelegatesHeroEquipment() {
    if (PushHooks::DefineGameEventDelegatesHeroEquipment)
        PushHooks::DefineGameEventDelegatesHeroEquipment();
}

void GameManager::DefineGameEventDelegatesHeroSupplies() {
    if (PushHooks::DefineGameEventDelegatesHeroSupplies)
        PushHooks::DefineGameEventDelegatesHeroSupplies();
}

// ===== Refreshes, the resources and the frame step

namespace {

// The latest resources message goes to the top bar, which stores the five resources in the
// model; then the one-shot updates waiting for a resources push run once.
void RaiseLatestResources(GameManager& hub) {
    if (!hub.pendingResources_) return;
    Json message = std::move(*hub.pendingResources_);
    hub.pendingResources_.reset();
    const bool queuedUpdates = std::exchange(hub.pendingQueuedUpdates_, false);
    GameManager::UpdateResources.Raise(message);
    if (queuedUpdates) hub.CallQueuedUpdates();
}

}  // namespace

void GameManager::OnRefreshResources(const Json& message) {
    if (!push::Message("onRefreshResources", message)) return;
    // Only the shown top bar turns a resources push into the model's resources.
    if (!UpdateResources.HasSubscribers()) return;
    pendingResources_ = message.Clone();
    pendingQueuedUpdates_ = pendingQueuedUpdates_ || QueuedUpdates.HasSubscribers();
    // A task already waiting raises this newer message when it runs.
    if (!resourcesTaskWaiting_.expired()) return;
    auto waiting = std::make_shared<bool>(true);
    resourcesTaskWaiting_ = waiting;
    // Refused, the token goes with the task and the frame step raises the message instead.
    TaskQueue().Schedule([waiting] {
        (void)waiting;
        if (GameManager* hub = Instance()) RaiseLatestResources(*hub);
    });
}

void GameManager::ScheduleRefresh(PushRefresh kind, Task task) {
    if (!task || kind >= PushRefresh::Count) return;
    // The queue takes a copy; the original is kept only when the copy was refused.
    if (TaskQueue().Schedule(task)) return;
    parkedRefreshes_[static_cast<std::size_t>(kind)] = std::move(task);
}

void GameManager::ScheduleRefresh(PushRefresh kind, Task task, Task whenRefused) {
    if (!task || !whenRefused || kind >= PushRefresh::Count) return;
    if (TaskQueue().Schedule(std::move(task))) return;
    parkedRefreshes_[static_cast<std::size_t>(kind)] = std::move(whenRefused);
}

void GameManager::PushesFrameStep() {
    if (resourcesTaskWaiting_.expired()) RaiseLatestResources(*this);
    for (; parkedItemRefreshes_ > 0; --parkedItemRefreshes_) CallUpdatePlayerItems();
    for (Task& parked : parkedRefreshes_) {
        if (!parked) continue;
        Task task = std::move(parked);
        parked = nullptr;
        task();
    }
    if (onHelpRequest) {
        onHelpRequest = false;
        // Shown only while a request is open: a later push may have emptied the list again.
        if (Game::Instance().showHelpAll()) push::SetHelpAllButton(*this, true);
    }
}

void GameManager::UpdateUnreadMessagesDelegates() {
    if (!UpdateUnreadMessages.HasSubscribers()) return;
    const Game& game = Game::Instance();
    UpdateUnreadMessages.Raise(game.UnreadConversations + game.UnreadReports +
                               game.UnreadSystemMessages);
}

}  // namespace zolt
