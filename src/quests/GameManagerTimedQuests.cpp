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

struct Kind {
    std::string_view name;
    Request start;
    Request collect;
};
constexpr Kind kDaily{"daily", &RequestManager::StartDailyQuest,
                      &RequestManager::CollectDailyQuest};
constexpr Kind kAlliance{"alliance", &RequestManager::StartAllianceQuest,
                         &RequestManager::CollectAllianceQuest};
constexpr Kind kVip{"VIP", &RequestManager::StartVipQuest, &RequestManager::CollectVipQuest};

template <typename Quest>
engine::Routine StartQuest(Kind kind, std::shared_ptr<Quest> quest,
                           GameManager::QuestStarted callback) {
    GameManager::BlockUI();
    Response response;
    co_await (RequestManager::Instance().*kind.start)(quest->Id, response);
    if (response.Code == Response::FAIL) {
        if (callback) callback(false);
    } else if (response.Code == Response::OK) {
        if (callback) callback(true);
    }
    GameManager::UnBlockUI();
}

template <typename Quest>
engine::Routine CollectOne(GameManager& hub, Kind kind, std::shared_ptr<Quest> quest,
                           GameManager::QuestCollected<Quest> callback) {
    GameManager::BlockUI();
    Response response;
    co_await (RequestManager::Instance().*kind.collect)(quest->Id, response);
    if (callback) callback(response.Code == Response::OK, quest);
    if (response.Code == 0) {
        Log::Warning("The {} quest {} not collected: the request got no answer", kind.name,
                     quest->Id);
    } else {
        quests::ShowRewardsToast(quests::CollectedRewards(*quest));
    }
    hub.UpdateAllCompletedQuests();
    hub.UpdateAllAvailableQuests();
    GameManager::UnBlockUI();
}

template <typename Quest>
engine::Routine CollectAll(GameManager& hub, Kind kind, std::vector<std::shared_ptr<Quest>> list,
                           GameManager::QuestCollected<Quest> callback) {
    GameManager::BlockUI();
    quests::RewardSums sums;
    bool answered = list.empty();
    for (const std::shared_ptr<Quest>& quest : list) {
        if (!quest) continue;
        Response response;
        co_await (RequestManager::Instance().*kind.collect)(quest->Id, response);
        if (callback) callback(response.Code == Response::OK, quest);
        // Refused quests count too; one that never got an answer adds nothing.
        if (response.Code == 0) {
            Log::Warning("The {} quest {} not collected: the request got no answer", kind.name,
                         quest->Id);
            continue;
        }
        answered = true;
        quests::ForEachReward(*quest, [&sums](std::string_view sprite, std::int64_t amount) {
            sums.Add(sprite, amount);
        });
    }
    if (answered) quests::ShowRewardsToast(sums.Plain());
    hub.UpdateAllCompletedQuests();
    hub.UpdateAllAvailableQuests();
    GameManager::UnBlockUI();
}

template <typename Quest>
bool Present(const std::shared_ptr<Quest>& quest, std::string_view operation) {
    if (quest) return true;
    Log::Warning("GameManager.{}: no quest; nothing sent", operation);
    return false;
}

}  // namespace

engine::Routine GameManager::IStartDailyQuest(std::shared_ptr<DailyQuest> quest,
                                              QuestStarted callback) {
    return StartQuest(kDaily, std::move(quest), std::move(callback));
}
engine::Routine GameManager::IStartAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                                                 QuestStarted callback) {
    return StartQuest(kAlliance, std::move(quest), std::move(callback));
}
engine::Routine GameManager::IStartVipQuest(std::shared_ptr<AllianceQuest> quest,
                                            QuestStarted callback) {
    return StartQuest(kVip, std::move(quest), std::move(callback));
}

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

void GameManager::CollectDailyQuest(std::shared_ptr<DailyQuest> quest,
                                    QuestCollected<DailyQuest> callback) {
    if (Present(quest, "CollectDailyQuest"))
        StartRoutine(CollectOne(*this, kDaily, std::move(quest), std::move(callback)));
}
void GameManager::CollectAllianceQuest(std::shared_ptr<AllianceQuest> quest,
                                       QuestCollected<AllianceQuest> callback) {
    if (Present(quest, "CollectAllianceQuest"))
        StartRoutine(CollectOne(*this, kAlliance, std::move(quest), std::move(callback)));
}
void GameManager::CollectVipQuest(std::shared_ptr<AllianceQuest> quest,
                                  QuestCollected<AllianceQuest> callback) {
    if (Present(quest, "CollectVipQuest"))
        StartRoutine(CollectOne(*this, kVip, std::move(quest), std::move(callback)));
}

void GameManager::CollectDailyQuests(std::vector<std::shared_ptr<DailyQuest>> quests,
                                     QuestCollected<DailyQuest> callback) {
    StartRoutine(CollectAll(*this, kDaily, std::move(quests), std::move(callback)));
}
void GameManager::CollectAllianceQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                                        QuestCollected<AllianceQuest> callback) {
    StartRoutine(CollectAll(*this, kAlliance, std::move(quests), std::move(callback)));
}
void GameManager::CollectVipQuests(std::vector<std::shared_ptr<AllianceQuest>> quests,
                                   QuestCollected<AllianceQuest> callback) {
    StartRoutine(CollectAll(*this, kVip, std::move(quests), std::move(callback)));
}

}  // namespace zolt
