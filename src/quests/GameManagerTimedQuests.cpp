// The hub's operations on the timed quests (daily, alliance and VIP): start one, collect one,
// collect a list. The three kinds differ only in their record, their routes and the alliance
// points that alliance and VIP quests give.
#include "core/GameManager.h"
#include "engine/Log.h"
#include "quests/AllianceQuest.h"
#include "quests/DailyQuest.h"
#include "quests/QuestRewards.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

using engine::Log;

namespace {

using Request = engine::Routine (RequestManager::*)(std::int32_t, Response&);

// What tells the three quest kinds apart at run time: a name for the log and the two
// RequestManager methods, as member pointers, that start and collect by quest id.
struct Kind {
    std::string_view name;
    Request start;
    Request collect;
};
constexpr Kind kDaily{"daily", &RequestManager::StartDailyQuest,
                      &RequestManager::CollectDailyQuest};
constexpr Kind kAlliance{"alliance", &RequestManager::StartAllianceQuest,
                         &RequestManager::CollectAllianceQuest};
// VIP quests use the AllianceQuest record, so the template argument cannot separate them from
// alliance quests; only this value picks their routes.
constexpr Kind kVip{"VIP", &RequestManager::StartVipQuest, &RequestManager::CollectVipQuest};

// Sends one start request under the blocker. The quest must not be null, since its id is read
// without a check.
template <typename Quest>
engine::Routine StartQuest(Kind kind, std::shared_ptr<Quest> quest,
                           GameManager::QuestStarted callback) {
    GameManager::BlockUI();
    Response response;
    co_await (RequestManager::Instance().*kind.start)(quest->Id, response);
    // The callback runs for FAIL and OK only. Any other code, such as the 0 of a request without
    // an answer, matches neither branch, so a caller must not count on being called back.
    if (response.Code == Response::FAIL) {
        if (callback) callback(false);
    } else if (response.Code == Response::OK) {
        if (callback) callback(true);
    }
    // Reached for every code, and after the callback, which therefore still runs under the
    // blocker.
    GameManager::UnBlockUI();
}

// OfTheQuest is passed by the single collects and Sums by the list collects; it decides what the
// loop in Collect gathers and what the toast shows.
enum class Toast { OfTheQuest, Sums };

// Collects the quests one request after another, calling back for each; then one rewards toast:
// of the one quest (group separators, the experience with the hero's bonus) or the plain sums of
// a list, refused quests included. A quest whose request got no answer adds nothing, and shows
// no toast of its own.
template <typename Quest>
engine::Routine Collect(GameManager& hub, Kind kind, std::vector<std::shared_ptr<Quest>> list,
                        GameManager::QuestCollected<Quest> callback, Toast toast) {
    GameManager::BlockUI();
    quests::RewardSums sums;
    Rewards rows;
    // An empty list counts as answered, so the toast call below still happens, with empty sums. A
    // list holding only null entries stays unanswered and makes no toast call.
    bool answered = list.empty();
    for (const std::shared_ptr<Quest>& quest : list) {
        // A null entry is passed over without a request or a callback.
        if (!quest) continue;
        // A fresh response for each quest, so that the code of one request cannot be mistaken for
        // the next one's.
        Response response;
        co_await (RequestManager::Instance().*kind.collect)(quest->Id, response);
        // Comes before the test for an answer, so a quest without one is reported too, as false.
        // If three quests end with OK, 0 and FAIL, the callbacks get true, false and false, and
        // the toast sums the first and the third.
        if (callback) callback(response.Code == Response::OK, quest);
        if (response.Code == 0) {
            Log::Warning("The {} quest {} not collected: the request got no answer", kind.name,
                         quest->Id);
            continue;
        }
        answered = true;
        // `rows` is overwritten on each pass while `sums` accumulates, so OfTheQuest suits a list
        // of one quest only.
        if (toast == Toast::OfTheQuest)
            rows = quests::CollectedRewards(*quest);
        else
            quests::ForEachReward(*quest, [&sums](std::string_view sprite, std::int64_t amount) {
                sums.Add(sprite, amount);
            });
    }
    // One answered request is enough for the toast; when none was answered, nothing is shown.
    if (answered) quests::ShowRewardsToast(toast == Toast::OfTheQuest ? rows : sums.Plain());
    // Run once after the whole list, not once per quest, and also when no request was answered.
    hub.UpdateAllCompletedQuests();
    hub.UpdateAllAvailableQuests();
    GameManager::UnBlockUI();
}

// The null check of the single-quest operations. `operation` is the method name put into the
// warning.
template <typename Quest>
bool Present(const std::shared_ptr<Quest>& quest, std::string_view operation) {
    if (quest) return true;
    Log::Warning("GameManager.{}: no quest; nothing sent", operation);
    return false;
}

}  // namespace

// Not a coroutine itself: it hands back StartQuest's routine for the caller to run. It makes no
// null check, so whoever calls it directly must pass a quest.
engine::Routine GameManager::IStartDailyQuest(std::shared_ptr<DailyQuest> quest,
                                              QuestStarted callback) {
    return StartQuest(kDaily, std::move(quest), std::move(callback));
}
engine::Routine GameManager::IStartAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                                                 QuestStarted callback) {
    return StartQuest(kAlliance, std::move(quest), std::move(callback));
}
// Takes the same record type as the alliance start; `kVip` is what sends it to the VIP route.
engine::Routine GameManager::IStartVipQuest(std::shared_ptr<AllianceQuest> quest,
                                            QuestStarted callback) {
    return StartQuest(kVip, std::move(quest), std::move(callback));
}

// Present looks at the quest before it is moved into the routine. For a null quest the callback is
// not called.
void GameManager::StartDailyQuest(std::shared_ptr<DailyQuest> quest, QuestStarted callback) {
    if (Present(quest, "StartDailyQuest"))
        StartRoutine(IStartDailyQuest(std::move(quest), std::move(callback)));
}
void GameManager::StartAllianceQuest(std::shared_ptr<AllianceQuest> quest, QuestStarted callback) {
    if (Present(quest, "StartAllianceQuest"))
        StartRoutine(IStartAllianceQuest(std::move(quest), std::move(callback)));
}
void GameManager::StartVipQuest(std::shared_ptr<AllianceQuest> quest, QuestStarted callback) {
    if (Present(quest, "StartVipQuest"))
        StartRoutine(IStartVipQuest(std::move(quest), std::move(callback)));
}

// A single collect is Collect over a list of one, with the toast built from that quest instead of
// from sums.
void GameManager::CollectDailyQuest(std::shared_ptr<DailyQuest> quest,
                                    QuestCollected<DailyQuest> callback) {
    if (Present(quest, "CollectDailyQuest"))
        StartRoutine(
            Collect(*this, kDaily, {std::move(quest)}, std::move(callback), Toast::OfTheQuest));
}
void GameManager::CollectAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                                       QuestCollected<AllianceQuest> callback) {
    if (Present(quest, "CollectAllianceQuest"))
        StartRoutine(
            Collect(*this, kAlliance, {std::move(quest)}, std::move(callback), Toast::OfTheQuest));
}
// Differs from the alliance collect only in `kVip`, which selects the route and the name in the
// log.
void GameManager::CollectVipQuest(std::shared_ptr<AllianceQuest> quest,
                                  QuestCollected<AllianceQuest> callback) {
    if (Present(quest, "CollectVipQuest"))
        StartRoutine(
            Collect(*this, kVip, {std::move(quest)}, std::move(callback), Toast::OfTheQuest));
}

// The list needs no Present check, because Collect skips null entries and accepts an empty list.
void GameManager::CollectDailyQuests(std::vector<std::shared_ptr<DailyQuest>> quests,
                                     QuestCollected<DailyQuest> callback) {
    StartRoutine(Collect(*this, kDaily, std::move(quests), std::move(callback), Toast::Sums));
}
void GameManager::CollectAllianceQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                                        QuestCollected<AllianceQuest> callback) {
    StartRoutine(Collect(*this, kAlliance, std::move(quests), std::move(callback), Toast::Sums));
}
// As with the single collect, the kind and not the element type makes these VIP quests.
void GameManager::CollectVipQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                                   QuestCollected<AllianceQuest> callback) {
    StartRoutine(Collect(*this, kVip, std::move(quests), std::move(callback), Toast::Sums));
}

}  // namespace zolt
