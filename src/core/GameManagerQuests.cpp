// The hub's quest counts, the point chests and the quest, healing and training timers, shared by the login
// data and the quest and healing pushes.
#include "city/HealTroopsTimer.h"
#include "city/TrainTroopsTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/PushSupport.h"
#include "core/SocialHooks.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/CityQuest.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/VipQuestTimer.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace zolt {

namespace {

// Each quest type brings its own Status enum, so a status of another quest type does not compile
// here. Empty entries are not counted.
template <typename Quest>
int CountInStatus(const std::vector<std::shared_ptr<Quest>>& quests,
                  typename Quest::Status status) {
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [status](const auto& q) {
        return q && q->QuestStatus == status;
    }));
}

// The one rule of the four timers: a running job takes the new times, anything else is replaced
// and shown.
template <typename Timer>
void InstallTimer(std::shared_ptr<Timer> timer, std::shared_ptr<Timer>& held, bool inProgress,
                  std::string_view what) {
    // A missing timer leaves the held one running and unchanged.
    if (!timer) {
        engine::Log::Warning("{}: no timer to store; ignored", what);
        return;
    }
    // Both conditions matter: with the flag set but nothing held, for instance on the first data
    // after login, the timer is installed as new.
    if (inProgress && held) {
        held->SetTimeLeft(timer->TimeLeft());
        held->SetRealTime(timer->RealTime());
        return;
    }
    // The old timer is expired while the slot still holds it. The slot is a reference into Game,
    // so the assignment below is what the rest of the program sees.
    if (held) held->ExpireTimer();
    held = timer;
    if (SocialHooks::DisplayTimer) SocialHooks::DisplayTimer(held);
    // Only a newly installed timer unwinds the windows; an update of a running job returned
    // earlier and leaves the player's open window alone.
    if (HubHooks::UnwindToBaseWindow) HubHooks::UnwindToBaseWindow();
}

}  // namespace

// City quests are judged by their computed category, the other three lists by the stored status.
// One completed city quest and two daily ones give 3, which sets the tick and is raised as the
// count. Zero is raised too, so the displays can clear.
void GameManager::UpdateAllCompletedQuests() {
    int count =
        static_cast<int>(std::count_if(cityQuests.begin(), cityQuests.end(), [](const auto& quest) {
            return quest && quest->GetQuestCategory() == CityQuest::Category::Completed;
        }));
    count += CountInStatus(dailyQuests, DailyQuest::Status::Completed);
    count += CountInStatus(allianceQuests, AllianceQuest::Status::Completed);
    count += CountInStatus(vipQuests, AllianceQuest::Status::Completed);
    if (SocialHooks::ShowQuestsButtonTick) SocialHooks::ShowQuestsButtonTick(count >= 1);
    UpdateCompletedQuests.Raise(count);
}

// Without a subscriber nothing is counted, and the VIP refresh at the end is skipped as well.
void GameManager::UpdateAllAvailableQuests() {
    if (!UpdateAvailableQuests.HasSubscribers()) return;
    int count = CountInStatus(dailyQuests, DailyQuest::Status::Available);
    count += CountInStatus(allianceQuests, AllianceQuest::Status::Available);
    count += CountInStatus(vipQuests, AllianceQuest::Status::Available);
    count +=
        static_cast<int>(std::count_if(dailyTasks.begin(), dailyTasks.end(), [](const auto& t) {
            return t && t->IsAvailableForCollect();
        }));
    // A chest already collected may still have CanBeCollected set, so both flags are checked.
    count += static_cast<int>(std::count_if(
        dailyTaskThresholds.begin(), dailyTaskThresholds.end(),
        [](const auto& chest) { return chest && chest->CanBeCollected && !chest->IsCollected; }));
    UpdateAvailableQuests.Raise(count);
    UpdateVIPInterface();
}

// Rebuilds two containers that must stay in step: the rewards keyed by points and the list of
// chests. Both are emptied first, so chests absent from the new data disappear.
void GameManager::SetDailyTaskThresholds(const engine::Json& thresholds, std::string_view where,
                                         bool skipEmpty) {
    dailyTasksThresholdRewards.clear();
    dailyTaskThresholds.clear();
    for (const auto& [name, chest] : thresholds.Members()) {
        // With skipEmpty, null and {} are passed over without a warning. Without it, null is
        // warned about and skipped, while {} still becomes a chest.
        if (skipEmpty && (chest.IsNull() || (chest.IsObject() && chest.Empty()))) continue;
        const Converted<std::int32_t> key = ConvertJson::ToInt32(std::string_view(name));
        // The name is the number of points, so "40" gives key 40. A name must pass both the
        // conversion and the number parse, or its chest is left out of both containers.
        if (!chest.IsObject() || !key.ok() || !ConvertJson::ParseNumber(name)) {
            engine::Log::Warning(
                "{}: \"{}\" is {}; skipped", where, name,
                chest.IsObject() ? "not a number of points" : push::KindName(chest));
            continue;
        }
        const engine::Json* rewards = chest.Find("rewards");
        auto made = std::make_shared<DailyTaskThreshold>(chest, key.value);
        // Two names of the same points ("40", "40.0"): the later chest replaces the earlier one
        // in its place.
        const bool added = dailyTasksThresholdRewards
                               .insert_or_assign(key.value,
                                                 rewards ? rewards->Clone() : engine::Json())
                               .second;
        if (!added) {
            engine::Log::Warning("{}: {} points repeated; the later chest kept", where, key.value);
            // A chest is appended only when the map gained its key, so at most one entry matches
            // and the new chest is moved from only once.
            for (auto& held : dailyTaskThresholds)
                if (held && held->Key == key.value) held = std::move(made);
            continue;
        }
        dailyTaskThresholds.push_back(std::move(made));
    }
}

// The in-progress flag is passed as it stands at the call. If it is already true while an earlier
// timer is held, that timer takes the new times instead of being replaced; the four setters below
// work the same way.
void GameManager::SetDailyQuestTimer(std::shared_ptr<DailyQuestTimer> timer) {
    InstallTimer(std::move(timer), Game::Instance().DailyQuestTimer, isDailyQuestInProgress,
                 "SetDailyQuestTimer");
}

void GameManager::SetAllianceQuestTimer(std::shared_ptr<AllianceQuestTimer> timer) {
    InstallTimer(std::move(timer), Game::Instance().AllianceQuestTimer, isAllianceQuestInProgress,
                 "SetAllianceQuestTimer");
}

void GameManager::SetVipQuestTimer(std::shared_ptr<VipQuestTimer> timer) {
    InstallTimer(std::move(timer), Game::Instance().VipQuestTimer, isVipQuestInProgress,
                 "SetVipQuestTimer");
}

void GameManager::SetHealTroopsTimer(std::shared_ptr<HealTroopsTimer> timer) {
    InstallTimer(std::move(timer), Game::Instance().HealTimer, isHealingTroopsInProgress,
                 "SetHealTroopsTimer");
}

void GameManager::SetTrainTimer(std::shared_ptr<TrainTroopsTimer> trainTimer) {
    InstallTimer(std::move(trainTimer), Game::Instance().TrainTimer, isTrainingTroopsInProgress,
                 "SetTrainTimer");
}

}  // namespace zolt
