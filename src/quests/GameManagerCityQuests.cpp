// The hub's city quests: the list from the server's push, the collect and dismiss of one quest,
// and the refresh of the quest views after a change.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "quests/AllianceQuest.h"
#include "quests/CityQuest.h"
#include "quests/DailyQuest.h"
#include "quests/QuestHooks.h"
#include "quests/QuestRewards.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Both metrics calls in Settle, the collect's and the dismiss's, send this same label.
constexpr std::string_view kQuestType = "Recommended Quests";

// Pairs a key of the "questsLists" object with the category given to every quest read from under
// it.
struct CityList {
    std::string_view key;
    CityQuest::Category category;
};
// The order here is the order in `cityQuests`: completed quests come first, miscellaneous ones
// last.
constexpr std::array<CityList, 5> kLists{{
    {"completed", CityQuest::Category::Completed},
    {"build", CityQuest::Category::Build},
    {"train", CityQuest::Category::Train},
    {"research", CityQuest::Category::Research},
    {"miscellaneous", CityQuest::Category::Miscellaneous},
}};

// Adds one list to the end of `quests`. An absent or null list passes silently and one of another
// kind is logged; either way the caller goes on to the next list.
void AppendList(std::vector<std::shared_ptr<CityQuest>>& quests, const Json& lists,
                const CityList& list) {
    const Json* elements = lists.Find(list.key);
    if (!elements || elements->IsNull()) return;
    if (list.category == CityQuest::Category::Miscellaneous)
        Log::Info("miscellaneous --->> {}", elements->Write());
    if (!elements->IsArray()) {
        Log::Warning("City quests: \"{}\" is {}, not an array; skipped", list.key,
                     push::KindName(*elements));
        return;
    }
    // Counts skipped elements too, so the warning names the position in the server's array: for an
    // object, a number and an object, it reports [1] and two quests are added.
    std::size_t index = 0;
    for (const Json& element : elements->Elements()) {
        if (element.IsObject())
            quests.push_back(std::make_shared<CityQuest>(element, list.category));
        else
            Log::Warning("City quests: \"{}\"[{}] is {}, not an object; skipped", list.key, index,
                         push::KindName(element));
        ++index;
    }
}

// Chooses the request, the log words and the closing steps inside Settle, which both operations
// share.
enum class Action { Collect, Dismiss };

// Sends the collect or the dismiss and, once the server has answered, whatever its code: the
// quest leaves the list at once (a list a push has replaced meanwhile no longer holds it), its row
// the window; the counters and the quest views follow, and a collect counts for attribution and
// shows its rewards. A request that got no answer changes nothing.
engine::Routine Settle(GameManager& hub, Action action, std::shared_ptr<CityQuest> quest,
                       engine::Ref<QuestDisplay> row) {
    // `quest` is held by value in the routine, so it stays alive during the wait even if a push
    // clears the list.
    const bool collect = action == Action::Collect;
    const std::int32_t id = quest->GetID();
    GameManager::BlockUI();
    Response response;
    RequestManager& requests = RequestManager::Instance();
    co_await (collect ? requests.CollectCityQuest(id, response)
                      : requests.DismissCityQuest(id, response));
    // Code 0 means no answer came. Returning here leaves the list and the row as they were, but
    // the blocker still has to be lifted on this path.
    if (response.Code == 0) {
        Log::Warning("City quest {} not {}: the request got no answer", id,
                     collect ? "collected" : "dismissed");
        GameManager::UnBlockUI();
        co_return;
    }
    auto& quests = hub.cityQuests;
    // Compares pointers, not ids: if a push has rebuilt the list during the wait, its new object
    // with the same id stays.
    quests.erase(std::remove(quests.begin(), quests.end(), quest), quests.end());
    ActionExtensions::Fire(QuestHooks::RemoveQuestRow, row);
    // Both updates come after the erase, so they work on a list that no longer holds the quest.
    hub.UpdateAllCompletedQuests();
    hub.UpdateAllAvailableQuests();
    if (collect) AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::collectQuest);
    // Started on its own rather than awaited, because it waits for the end of the frame and the
    // toast and the unblocking below should not wait with it.
    hub.StartRoutine(hub.IUpdateQuestsWindows());
    if (collect) {
        // The quest has left the list by now, but the routine's own pointer keeps it readable for
        // its rewards.
        const Rewards rewards = quests::CollectedRewards(*quest);
        MetricsManagerHandler::Log_CollectQuestCompleted(std::string(kQuestType), id);
        quests::ShowRewardsToast(rewards);
    } else {
        MetricsManagerHandler::Log_DismissQuest(std::string(kQuestType), id);
    }
    GameManager::UnBlockUI();
}

// True when at least one quest of the list is available. Null entries are passed over, and an
// empty list gives false.
template <typename Quest>
bool AnyAvailable(const std::vector<std::shared_ptr<Quest>>& quests) {
    return std::any_of(quests.begin(), quests.end(), [](const auto& quest) {
        return quest && quest->QuestStatus == Quest::Status::Available;
    });
}

}  // namespace

// Replaces the whole state instead of merging. Both members are emptied first, so a push without a
// usable part leaves that part empty rather than stale.
void GameManager::SetCityQuests(const Json& quests) {
    cityQuests.clear();
    recommendedQuest = nullptr;
    // The recommended quest is kept apart from `cityQuests`, with the category None. A malformed
    // one is logged and does not stop the lists below from being read.
    if (const Json* recommended = quests.Find("recommendedQuest");
        recommended && !recommended->IsNull()) {
        if (recommended->IsObject())
            recommendedQuest = std::make_shared<CityQuest>(*recommended, CityQuest::Category::None);
        else
            Log::Warning("City quests: \"recommendedQuest\" is {}, not an object; none",
                         push::KindName(*recommended));
    }
    const Json* lists = quests.Find("questsLists");
    if (!lists || lists->IsNull()) return;
    if (!lists->IsObject()) {
        Log::Warning("City quests: \"questsLists\" is {}, not an object; no quests",
                     push::KindName(*lists));
        return;
    }
    for (const CityList& list : kLists) AppendList(cityQuests, *lists, list);
}

// Settle reads the quest's id at once, so a null quest has to be stopped here, before the routine
// starts.
void GameManager::CollectCityQuest(std::shared_ptr<CityQuest> quest,
                                   engine::Ref<QuestDisplay> row) {
    if (!quest) {
        Log::Warning("GameManager.CollectCityQuest: no quest; nothing sent");
        return;
    }
    StartRoutine(Settle(*this, Action::Collect, std::move(quest), std::move(row)));
}

// Has the same null rule as the collect; only the action passed to Settle differs.
void GameManager::DismissCityQuest(std::shared_ptr<CityQuest> quest,
                                   engine::Ref<QuestDisplay> row) {
    if (!quest) {
        Log::Warning("GameManager.DismissCityQuest: no quest; nothing sent");
        return;
    }
    StartRoutine(Settle(*this, Action::Dismiss, std::move(quest), std::move(row)));
}

// Waits for the frame's end, then fires the view hooks. The flag of the first hook depends on the
// daily and alliance lists alone; city quests do not affect it. `recommendedQuest` is read after
// the wait and may be null.
engine::Routine GameManager::IUpdateQuestsWindows() {
    co_await engine::EndOfFrame();
    ActionExtensions::Fire(QuestHooks::FadeCompletedQuestsNotification,
                           AnyAvailable(dailyQuests) || AnyAvailable(allianceQuests));
    ActionExtensions::Fire(QuestHooks::RefreshRecommendedQuests);
    ActionExtensions::Fire(QuestHooks::RefreshCityQuests);
    ActionExtensions::Fire(QuestHooks::SetRecommendedQuest, recommendedQuest);
}

}  // namespace zolt
