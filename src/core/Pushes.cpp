// The hub's push registration, its coalesced refreshes and the push part of its frame step.
#include "comms/ChatMessage.h"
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
    OnFinishTrainTimer = nullptr;
    OnRefreshTrainTimer = nullptr;
    OnRefreshHealTroopsTimer = nullptr;
    OnFinishHealTroopsTimer = nullptr;
    UpdateMarchMenuView = nullptr;
    IsRallyWindowCurrent = nullptr;
    SetChatPreview = nullptr;
    UpdateSideGraphics = nullptr;
    RedrawUserProfile = nullptr;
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

void Bind(const std::vector<GameManager::PushRoute>& routes) {
    RequestManager& requests = RequestManager::Instance();
    for (const GameManager::PushRoute& entry : routes) {
        requests.On(std::string(entry.route), [entry](const Json& message) {
            GameManager* hub = GameManager::Instance();
            if (!hub) {
                Log::Warning("Push {} dropped: there is no hub", entry.route);
                return;
            }
            (hub->*entry.handler)(message);
        });
    }
}

const Json* MemberValue(std::string_view route, const engine::JsonMember& member) {
    if (member.value.IsNull()) return nullptr;
    if (member.value.IsScalar()) return &member.value;
    Log::Warning("Push {}: \"{}\" skipped: it is {}, not a value", route, member.key,
                 KindName(member.value));
    return nullptr;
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

    push::Bind(GeneralPushRoutes());
}

// ===== Refreshes, the resources and the frame step

namespace {

// The waiting resources go to the top bar, which stores the five resources in the model; then
// the one-shot updates waiting for a resources push run once.
void RaiseLatestResources(GameManager& hub) {
    const bool queuedUpdates = std::exchange(hub.pendingQueuedUpdates_, false);
    if (!hub.pendingResources_.empty()) {
        Json message = Json::Object();
        for (auto& [key, value] : hub.pendingResources_) message.Set(key, std::move(value));
        hub.pendingResources_.clear();
        GameManager::UpdateResources.Raise(message);
    }
    if (queuedUpdates) hub.CallQueuedUpdates();
}

// The waiting chat messages, oldest first. The line is taken whole first: whatever joins it while
// they are raised waits for the next task.
void RaiseWaitingChat(GameManager& hub) {
    const auto waiting = std::exchange(hub.waitingChat_, {});
    for (const auto& chat : waiting)
        if (GameManager::UpdateChatMessage.HasSubscribers())
            GameManager::UpdateChatMessage.Raise(chat);
}

// One task that runs `raise` for everything waiting of its kind, unless one waits already
// (`waiting` is alive while it does). Refused, the token goes with the task, and the frame step
// runs `raise` instead.
void ScheduleOnce(std::weak_ptr<void>& waiting, void (*raise)(GameManager&)) {
    if (!waiting.expired()) return;
    auto token = std::make_shared<bool>(true);
    waiting = token;
    GameManager::TaskQueue().Schedule([token, raise] {
        (void)token;
        if (GameManager* hub = GameManager::Instance()) raise(*hub);
    });
}

}  // namespace

void GameManager::OnRefreshResources(const Json& message) {
    if (!push::Message("onRefreshResources", message)) return;
    // Only the shown top bar turns a resources push into the model's resources; the one-shot
    // updates wait for any resources push.
    const bool resources = UpdateResources.HasSubscribers();
    const bool queuedUpdates = QueuedUpdates.HasSubscribers();
    if (!resources && !queuedUpdates) return;
    if (resources)
        for (const auto& member : message.Members())
            pendingResources_.insert_or_assign(member.key, member.value.Clone());
    pendingQueuedUpdates_ = pendingQueuedUpdates_ || queuedUpdates;
    // A task already waiting raises what this message added when it runs.
    ScheduleOnce(resourcesTaskWaiting_, &RaiseLatestResources);
}

void GameManager::OnChatMessage(const Json& message) {
    if (!push::Message("onChatMessage", message)) return;
    // Read at once, so a message the chat cannot take is dropped with its line here.
    std::shared_ptr<ChatMessage> chat = ChatMessage::Read(message);
    if (!chat) return;
    // Every message waits in one line; one task hands the whole line to the chat, so a burst
    // costs one place in the queue and none is ever turned away.
    waitingChat_.push_back(std::move(chat));
    ScheduleOnce(chatTaskWaiting_, &RaiseWaitingChat);
}

bool GameManager::ScheduleRefresh(PushRefresh kind, Task task) {
    if (!task) return false;
    Task copy = task;
    return ScheduleRefresh(kind, std::move(copy), std::move(task));
}

bool GameManager::ScheduleRefresh(PushRefresh kind, Task task, Task whenRefused) {
    if (!task || !whenRefused || kind >= PushRefresh::Count) return false;
    const auto slot = static_cast<std::size_t>(kind);
    // Behind a refresh that already waits in its slot, a newer one waits there too.
    if (!parkedRefreshes_[slot]) {
        std::shared_ptr<void> token = refreshesWaiting_[slot].lock();
        if (!token) {
            token = std::make_shared<bool>(true);
            refreshesWaiting_[slot] = token;
        }
        if (TaskQueue().Schedule([token, task = std::move(task)] { task(); })) return true;
    }
    parkedRefreshes_[slot] = std::move(whenRefused);
    return false;
}

void GameManager::ClearPushWork() {
    pendingResources_.clear();
    pendingQueuedUpdates_ = false;
    parkedItemRefreshes_ = 0;
    parkedRefreshes_ = {};
    parkedAllianceBefore_.reset();
    waitingChat_.clear();
    for (const auto& [wait, rallyId] : rallyWaits_) StopRoutine(wait);
    rallyWaits_.clear();
    noOfChecks = 0;
}

void GameManager::PushesFrameStep() {
    if (resourcesTaskWaiting_.expired()) RaiseLatestResources(*this);
    for (; parkedItemRefreshes_ > 0; --parkedItemRefreshes_) CallUpdatePlayerItems();
    for (std::size_t slot = 0; slot < parkedRefreshes_.size(); ++slot) {
        Task& parked = parkedRefreshes_[slot];
        // After the kind's refreshes that still wait in the queue.
        if (!parked || !refreshesWaiting_[slot].expired()) continue;
        Task task = std::move(parked);
        parked = nullptr;
        task();
    }
    if (!waitingChat_.empty() && chatTaskWaiting_.expired()) RaiseWaitingChat(*this);
    if (onHelpRequest) {
        onHelpRequest = false;
        // Shown only while a request is open: a later push may have emptied the list again.
        if (Game::Instance().showHelpAll()) push::SetHelpAllButton(*this, true);
    }
}

void GameManager::UpdateUnreadMessagesDelegates() {
    if (!UpdateUnreadMessages.HasSubscribers()) return;
    const Game& game = Game::Instance();
    UpdateUnreadMessages.Raise(
        AddCounts(game.UnreadConversations, game.UnreadReports, game.UnreadSystemMessages));
}

}  // namespace zolt
