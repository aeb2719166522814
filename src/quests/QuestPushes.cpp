// The seventeen quest pushes: the completed city quest, the lists of daily, alliance and VIP
// quests with their timers and completions, the daily tasks, their points and chests, the city
// quests and the game-services events.
//
// Each handler applies its model change when it runs (a list, a task, a chest, the points, a
// timer, a status, the city quests); what it queues is window work only (the change events, the
// toasts, the counters and a city quest's special effect), in that order, so a task the full
// queue refuses loses no model change.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "data/Timer.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/CityQuest.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/QuestAchievements.h"
#include "quests/QuestHooks.h"
#include "quests/VipQuestTimer.h"
#include "services/MetricsManagerHandler.h"
#include "store/IAPSettings.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// How far each list push moves its kind's next refresh.
constexpr auto kRefreshStep = std::chrono::hours(6);
// The game-services link offer follows the completion of this quest by this many seconds.
constexpr std::int32_t kGameServicesQuest = 14;
constexpr float kGameServicesOfferDelay = 5;
constexpr std::array<std::int32_t, 5> kRateMyAppQuests{48, 103, 151, 194, 411};

// The message itself when it is an array; else null, logged (the list stays as it was).
const Json* ArrayMessage(std::string_view route, const Json& message) {
    if (message.IsArray()) return &message;
    Log::Warning("Push {} dropped: its message is {}, not an array", route,
                 push::KindName(message));
    return nullptr;
}

// Each object of a list push, in order; other elements are skipped with one line.
template <typename Visit>
void ForEachObject(std::string_view route, const Json& list, Visit&& visit) {
    std::size_t index = 0;
    for (const Json& element : list.Elements()) {
        if (element.IsObject())
            visit(element);
        else
            Log::Warning("Push {}: element {} skipped: it is {}, not an object", route, index,
                         push::KindName(element));
        ++index;
    }
}

// `key` of an object message holding a plain value; null (logged where it is of the wrong kind)
// otherwise.
const Json* MessageValue(std::string_view route, const Json& message, std::string_view key) {
    const Json* body = push::Message(route, message);
    return body ? push::Value(route, *body, key) : nullptr;
}

// A member name read as a whole number (a task id, chest points); none, logged, otherwise.
std::optional<std::int32_t> MemberKey(std::string_view route, const std::string& name) {
    const Converted<std::int32_t> key = ConvertJson::ToInt32(std::string_view(name));
    if (key.ok() && ConvertJson::ParseNumber(name)) return key.value;
    Log::Warning("Push {}: \"{}\" skipped: it is not a number", route, name);
    return std::nullopt;
}

// A list push of timed quests: the list afresh and its refresh time 6 hours on, then the event.
template <typename Quest>
void RefreshList(std::string_view route, const Json& message,
                 std::vector<std::shared_ptr<Quest>>& quests, DateTime& refresh,
                 const ChangeEvent<>& updated) {
    const Json* list = ArrayMessage(route, message);
    if (!list) return;
    quests.clear();
    refresh += kRefreshStep;
    ForEachObject(route, *list, [&quests](const Json& quest) {
        quests.push_back(std::make_shared<Quest>(quest));
    });
    GameManager::ScheduleTask([&updated] { updated.Raise(); });
}

// A timer push: the timer stored (a running one only takes the new times), the kind's flag
// from it, then the event.
template <typename Timer>
void RefreshTimer(std::string_view route, const Json& message, GameManager& hub,
                  void (GameManager::*set)(std::shared_ptr<Timer>),
                  const std::shared_ptr<Timer>& stored, bool& inProgress,
                  const ChangeEvent<>& updated) {
    const Json* timer = push::Message(route, message);
    if (!timer) return;
    (hub.*set)(std::make_shared<Timer>(*timer));
    inProgress = stored && stored->TimeLeft() > 0;
    GameManager::ScheduleTask([&updated] { updated.Raise(); });
}

// A completion push: every started quest of the kind completed and its flag cleared; then the
// event, the finished toast and the counters.
template <typename Quest>
void CompleteQuests(std::vector<std::shared_ptr<Quest>>& quests, bool& inProgress,
                    const ChangeEvent<>& updated, std::string (*title)(),
                    std::string (*description)()) {
    for (const auto& quest : quests)
        if (quest && quest->QuestStatus == Quest::Status::Started)
            quest->QuestStatus = Quest::Status::Completed;
    inProgress = false;
    GameManager::ScheduleTask([&updated, title, description] {
        updated.Raise();
        push::Toast(title(), description(), "quests_icon");
        if (GameManager* hub = GameManager::Instance()) {
            hub->UpdateAllCompletedQuests();
            hub->UpdateAllAvailableQuests();
        }
    });
}

// The daily tasks ready to collect first, each group in its order.
void ReadyFirst(std::vector<std::shared_ptr<DailyTask>>& tasks) {
    std::stable_partition(tasks.begin(), tasks.end(),
                          [](const auto& task) { return task->IsAvailableForCollect(); });
}

void DailyTasksChanged() {
    GameManager::ScheduleTask([] {
        GameManager::UpdateDailyTasks.Raise();
        if (GameManager* hub = GameManager::Instance()) hub->UpdateAllAvailableQuests();
    });
}

void ThresholdsChanged() {
    GameManager::ScheduleTask([] {
        GameManager::UpdateDailyTaskThresholds.Raise();
        if (GameManager* hub = GameManager::Instance()) hub->UpdateAllAvailableQuests();
    });
}

// What completing a few city quests does besides the toast.
void SpecialEffect(GameManager& hub, std::int32_t questId) {
    if (questId == kGameServicesQuest) {
        if (!GameManager::isSocialAuthenticated() &&
            StoresExtensions::IsGooglePlay(IAPSettings::DeployStore))
            hub.StartRoutine(Timer::Start(kGameServicesOfferDelay, [] {
                ActionExtensions::Fire(QuestHooks::ShowGooglePlayModal);
            }));
        return;
    }
    if (std::find(kRateMyAppQuests.begin(), kRateMyAppQuests.end(), questId) !=
        kRateMyAppQuests.end()) {
        if (GameManager::shouldShowRateMyApp) hub.RateMyAppNativePopUp();
        return;
    }
    if (const std::string* achievement = QuestAchievements::AchievementOfQuest(questId))
        hub.UnlockAchievement(*achievement);
}

}  // namespace

const std::vector<GameManager::PushRoute>& GameManager::QuestPushRoutes() {
    static const std::vector<PushRoute> routes = {
        {"onQuestCompleted", &GameManager::OnQuestCompleted},
        {"onRefreshDailyQuests", &GameManager::OnRefreshDailyQuests},
        {"onUpdatedDailyTask", &GameManager::OnUpdatedDailyTask},
        {"onRefreshDailyTasks", &GameManager::OnRefreshDailyTasks},
        {"onRefreshPoints", &GameManager::OnRefreshPoints},
        {"onRefreshThreshold", &GameManager::OnRefreshThreshold},
        {"onCollectThresholdChest", &GameManager::OnCollectThresholdChest},
        {"onRefreshAllianceQuests", &GameManager::OnRefreshAllianceQuests},
        {"onRefreshVipQuests", &GameManager::OnRefreshVipQuests},
        {"onRefreshDailyQuestsTimer", &GameManager::OnRefreshDailyQuestsTimer},
        {"onRefreshAllianceQuestsTimer", &GameManager::OnRefreshAllianceQuestsTimer},
        {"onRefreshVipQuestsTimer", &GameManager::OnRefreshVipQuestsTimer},
        {"onDailyQuestCompleted", &GameManager::OnDailyQuestCompleted},
        {"onAllianceQuestCompleted", &GameManager::OnAllianceQuestCompleted},
        {"onVipQuestCompleted", &GameManager::OnVipQuestCompleted},
        {"onRefreshQuests", &GameManager::OnRefreshQuests},
        {"onRefreshGoogleEvent", &GameManager::OnRefreshGoogleEvent},
    };
    return routes;
}

void GameManager::DefineGameEventDelegatesQuests() {
    push::Bind(QuestPushRoutes());
}

// {"quest_id"}: the toast, then the quest's special effect.
void GameManager::OnQuestCompleted(const Json& message) {
    constexpr std::string_view route = "onQuestCompleted";
    const Json* id = MessageValue(route, message, "quest_id");
    if (!id) return;
    const auto questId = GetValue<std::int32_t>(id, "quest_id");
    ScheduleTask([questId] {
        MetricsManagerHandler::Log_QuestCompleted("Recommended Quests", questId);
        push::Toast(ScriptLocalization::CompletedQuest(), CityQuest::GetShortDescription(questId),
                    "quests_icon");
        if (GameManager* hub = Instance()) SpecialEffect(*hub, questId);
    });
}

void GameManager::OnRefreshDailyQuests(const Json& message) {
    RefreshList("onRefreshDailyQuests", message, dailyQuests, dateForDailyQuestsRefresh,
                UpdateDailyQuests);
}

void GameManager::OnRefreshAllianceQuests(const Json& message) {
    RefreshList("onRefreshAllianceQuests", message, allianceQuests, dateForAllianceQuestsRefresh,
                UpdateAllianceQuests);
}

void GameManager::OnRefreshVipQuests(const Json& message) {
    RefreshList("onRefreshVipQuests", message, vipQuests, dateForVipQuestsRefresh, UpdateVipQuests);
}

// Members named by task ids, each {"progress"} or {"status"}: a progress that reaches the task's
// goal makes it ready (with its toast), a status removes it.
void GameManager::OnUpdatedDailyTask(const Json& message) {
    constexpr std::string_view route = "onUpdatedDailyTask";
    const Json* body = push::Message(route, message);
    if (!body) return;
    for (const auto& member : body->Members()) {
        const std::optional<std::int32_t> id = MemberKey(route, member.key);
        if (!id) continue;
        const auto found = std::find_if(dailyTasks.begin(), dailyTasks.end(),
                                        [&id](const auto& task) { return task->Id == *id; });
        if (found == dailyTasks.end()) continue;
        if (!member.value.IsObject()) {
            Log::Warning("Push {}: task {} skipped: it is {}, not an object", route, *id,
                         push::KindName(member.value));
            continue;
        }
        DailyTask& task = **found;
        if (const Json* progress = push::Value(route, member.value, "progress")) {
            const auto reached = GetValue<std::int32_t>(progress, "progress");
            task.UpdateProgress(reached);
            if (reached < task.HowMany) continue;
            ScheduleTask([title = task.GetTitle(), sprite = task.GetSpriteName()] {
                push::Toast(ScriptLocalization::DailyTasksFinishedNotificationTitle(), title,
                            sprite);
            });
            task.UpdateStatus();
        } else if (member.value.Has("status")) {
            dailyTasks.erase(found);
        }
    }
    ReadyFirst(dailyTasks);
    DailyTasksChanged();
}

void GameManager::OnRefreshDailyTasks(const Json& message) {
    constexpr std::string_view route = "onRefreshDailyTasks";
    const Json* list = ArrayMessage(route, message);
    if (!list) return;
    dailyTasks.clear();
    ForEachObject(route, *list, [this](const Json& task) {
        dailyTasks.push_back(std::make_shared<DailyTask>(task));
    });
    ReadyFirst(dailyTasks);
    DailyTasksChanged();
}

// {"points"}; an empty message changes nothing and raises nothing.
void GameManager::OnRefreshPoints(const Json& message) {
    constexpr std::string_view route = "onRefreshPoints";
    const Json* body = push::Message(route, message);
    if (!body || body->Empty()) return;
    if (const Json* points = push::Value(route, *body, "points"))
        ReadValue(points, "points", Game::Instance().DailyTasksPoints);
    ScheduleTask([] { UpdateDailyTaskPoints.Raise(); });
}

// Members named by chest points, each {"status", "rewards"}: the chests afresh, unless the
// message is empty; the event follows either way.
void GameManager::OnRefreshThreshold(const Json& message) {
    constexpr std::string_view route = "onRefreshThreshold";
    const Json* body = push::Message(route, message);
    if (!body) return;
    if (!body->Empty())
        SetDailyTaskThresholds(*body, "Push onRefreshThreshold", /*skipEmpty=*/true);
    ThresholdsChanged();
}

// {"threshold"}: the first chest of those points is collected.
void GameManager::OnCollectThresholdChest(const Json& message) {
    constexpr std::string_view route = "onCollectThresholdChest";
    const Json* threshold = MessageValue(route, message, "threshold");
    if (!threshold) return;
    const auto key = GetValue<std::int32_t>(threshold, "threshold");
    const auto chest =
        std::find_if(dailyTaskThresholds.begin(), dailyTaskThresholds.end(),
                     [key](const auto& candidate) { return candidate && candidate->Key == key; });
    if (chest == dailyTaskThresholds.end()) return;
    (*chest)->UpdateStatus();
    ThresholdsChanged();
}

void GameManager::OnRefreshDailyQuestsTimer(const Json& message) {
    RefreshTimer("onRefreshDailyQuestsTimer", message, *this, &GameManager::SetDailyQuestTimer,
                 Game::Instance().DailyQuestTimer, isDailyQuestInProgress, UpdateDailyQuests);
}

void GameManager::OnRefreshAllianceQuestsTimer(const Json& message) {
    RefreshTimer("onRefreshAllianceQuestsTimer", message, *this,
                 &GameManager::SetAllianceQuestTimer, Game::Instance().AllianceQuestTimer,
                 isAllianceQuestInProgress, UpdateAllianceQuests);
}

void GameManager::OnRefreshVipQuestsTimer(const Json& message) {
    RefreshTimer("onRefreshVipQuestsTimer", message, *this, &GameManager::SetVipQuestTimer,
                 Game::Instance().VipQuestTimer, isVipQuestInProgress, UpdateVipQuests);
}

void GameManager::OnDailyQuestCompleted(const Json&) {
    CompleteQuests(dailyQuests, isDailyQuestInProgress, UpdateDailyQuests,
                   &ScriptLocalization::DailyQuestFinishedNotificationTitle,
                   &ScriptLocalization::DailyQuestFinishedNotificationDescription);
}

void GameManager::OnAllianceQuestCompleted(const Json&) {
    CompleteQuests(allianceQuests, isAllianceQuestInProgress, UpdateAllianceQuests,
                   &ScriptLocalization::AllianceQuestFinishedNotificationTitle,
                   &ScriptLocalization::AllianceQuestFinishedNotificationDescription);
}

void GameManager::OnVipQuestCompleted(const Json&) {
    CompleteQuests(vipQuests, isVipQuestInProgress, UpdateVipQuests,
                   &ScriptLocalization::VipQuestFinishedNotificationTitle,
                   &ScriptLocalization::VipQuestFinishedNotificationDescription);
}

// {"quests": {...}}: the city quests afresh; then the counters and the quest views.
void GameManager::OnRefreshQuests(const Json& message) {
    constexpr std::string_view route = "onRefreshQuests";
    const Json* body = push::Message(route, message);
    const Json* quests = body ? push::Record(route, *body, "quests") : nullptr;
    if (!quests) return;
    SetCityQuests(*quests);
    ScheduleTask([] {
        GameManager* hub = Instance();
        if (!hub) return;
        hub->UpdateAllCompletedQuests();
        hub->UpdateAllAvailableQuests();
        hub->StartRoutine(hub->IUpdateQuestsWindows());
    });
}

// [{"eventId", "questId", "eventCounter"}]: read, nothing kept.
void GameManager::OnRefreshGoogleEvent(const Json& message) {
    constexpr std::string_view route = "onRefreshGoogleEvent";
    const Json* list = ArrayMessage(route, message);
    if (!list) return;
    ForEachObject(route, *list, [](const Json& event) {
        Log::Debug("Game-services event {}: quest {}, counter {}",
                   GetField<std::string>(event, "eventId"), GetField<std::string>(event, "questId"),
                   GetField<std::string>(event, "eventCounter"));
    });
}

}  // namespace zolt
