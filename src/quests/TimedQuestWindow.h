// What the daily, alliance and VIP quest windows share (`UIDailyQuests` with `UIDailyQuestItem`,
// `UIAllianceQuests` with `UIAllianceQuestItem`, `UIVipQuests` with `UIVipQuestItem`): they
// differ only in their kind (below): the hub's list, running flag, refresh date and operations,
// the timer, the change event, the VIP benefit, the refresh item, the reward rows and the few
// rules where the VIP window goes its own way.
//
// A row shows one quest: its title, bullet and duration, and a start button (disabled while a
// quest of the kind runs) or a collect button (a completed quest, or an available one that the
// player's running VIP completes by itself). A tap unfolds its rewards (a title row and one row
// per reward given) under it, growing the row; another tap folds them away. The window lists the
// hub's quests of the kind in list order (rebuilt on the kind's change event while enabled),
// shows the running quest's timer bar (unbound when the window hides), counts the seconds to the
// next refresh of the list down once a second from the moment of enabling (not recomputed while
// open), offers the refresh item, and collects every quest at once for a VIP level that may.
//
// The VIP kind: its countdown starts from the server's now (the refresh date is the server's
// time), its refresh button is disabled while the store has no item that refreshes VIP quests,
// its collect-all needs only the level's automatic completion (no collect-all flag), and its
// rows list no loyalty. The daily and alliance countdowns start from the device's clock.
// Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "core/ChangeEvent.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VipLevel.h"
#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "items/ItemKindTypes.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/VipQuestTimer.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine::widgets

class UICustomGridList;
class UIQueueTimer;

namespace quests {

enum class VipLookup { Silent, Logged };
// The VIP table's row of the player's level; null without a VIP state or a row (logged when
// asked: such a level grants no quest benefit).
const VipLevel* PlayerVipLevel(VipLookup lookup);
bool IsVipActive();
// A list's refresh countdown: the term and the time, the time first in a right-to-left language.
std::string RefreshCountdownText(std::int64_t secondsLeft);

// A kind's parts: the hub's list, running flag and refresh date, the model's timer, the change
// event, the VIP benefit, the hub's start, collect and collect-all, the refresh item's type and
// the letter of the status log line.
template <typename QuestT, auto kList, auto kInProgress, auto kRefresh, auto kTimer, auto kChanged,
          auto kAutoCompletes, auto kStart, auto kCollect, auto kCollectAll,
          RefreshQuestsType kRefreshTypeT, char kLetter>
struct TimedQuestKind {
    using Quest = QuestT;
    static constexpr RefreshQuestsType kRefreshType = kRefreshTypeT;
    // The rules the VIP kind changes (below).
    static constexpr bool kCountsFromServerNow = false;
    static constexpr bool kRefreshNeedsStoreItem = false;
    static constexpr bool kCollectAllNeedsLevelFlag = true;
    static constexpr bool kLoyaltyReward = true;
    static constexpr char kStatusLog[] = {' ', kLetter, 'Q', ' ', 's', 't', 'a',
                                          't', 'u',     's', ':', ' ', '\0'};
    static std::vector<std::shared_ptr<Quest>>& List(GameManager& hub) { return hub.*kList; }
    static bool InProgress() { return *kInProgress; }
    static DateTime RefreshDate() { return *kRefresh; }
    static std::shared_ptr<QueueTimer> Timer() { return Game::Instance().*kTimer; }
    static ChangeEvent<>& Changed() { return *kChanged; }
    static bool AutoCompletes(const VipLevel& level) { return level.*kAutoCompletes; }
    static void Start(GameManager& hub, std::shared_ptr<Quest> quest,
                      GameManager::QuestStarted callback) {
        (hub.*kStart)(std::move(quest), std::move(callback));
    }
    static void Collect(GameManager& hub, std::shared_ptr<Quest> quest,
                        GameManager::QuestCollected<Quest> callback) {
        (hub.*kCollect)(std::move(quest), std::move(callback));
    }
    static void CollectAll(GameManager& hub, std::vector<std::shared_ptr<Quest>> list,
                           GameManager::QuestCollected<Quest> callback) {
        (hub.*kCollectAll)(std::move(list), std::move(callback));
    }
};

using DailyQuestKind =
    TimedQuestKind<DailyQuest, &GameManager::dailyQuests, &GameManager::isDailyQuestInProgress,
                   &GameManager::dateForDailyQuestsRefresh, &Game::DailyQuestTimer,
                   &GameManager::UpdateDailyQuests, &VipLevel::AutoCompleteDailyQuests,
                   &GameManager::StartDailyQuest, &GameManager::CollectDailyQuest,
                   &GameManager::CollectDailyQuests, RefreshQuestsType::Daily, 'D'>;
using AllianceQuestKind =
    TimedQuestKind<AllianceQuest, &GameManager::allianceQuests,
                   &GameManager::isAllianceQuestInProgress,
                   &GameManager::dateForAllianceQuestsRefresh, &Game::AllianceQuestTimer,
                   &GameManager::UpdateAllianceQuests, &VipLevel::AutoCompleteAllianceQuests,
                   &GameManager::StartAllianceQuest, &GameManager::CollectAllianceQuest,
                   &GameManager::CollectAllianceQuests, RefreshQuestsType::Alliance, 'A'>;
struct VipQuestKind
    : TimedQuestKind<AllianceQuest, &GameManager::vipQuests, &GameManager::isVipQuestInProgress,
                     &GameManager::dateForVipQuestsRefresh, &Game::VipQuestTimer,
                     &GameManager::UpdateVipQuests, &VipLevel::AutoCompleteVipQuests,
                     &GameManager::StartVipQuest, &GameManager::CollectVipQuest,
                     &GameManager::CollectVipQuests, RefreshQuestsType::Vip, 'V'> {
    static constexpr bool kCountsFromServerNow = true;
    static constexpr bool kRefreshNeedsStoreItem = true;
    static constexpr bool kCollectAllNeedsLevelFlag = false;
    static constexpr bool kLoyaltyReward = false;
};

}  // namespace quests

// One quest row.
template <typename Kind>
class UITimedQuestItem : public engine::Component {
public:
    using Quest = typename Kind::Quest;

    engine::Ref<engine::widgets::Widget> widget;  // the row's own widget, whose height grows
    engine::Ref<engine::widgets::Sprite> bulletSprite;
    engine::Ref<engine::widgets::Label> questTypeLabel;
    engine::Ref<engine::widgets::Button> startQuestButton;
    engine::Ref<engine::widgets::Label> startQuestButtonLabel;
    engine::Ref<engine::widgets::Button> collectQuestButton;
    engine::Ref<engine::widgets::Grid> rewardsGrid;
    SceneTemplate rewardTemplate;  // a reward row with the children "Sprite", "Label", "Border"
    int rewardHeight = 50;
    bool extended = false;
    // Set by the window: its rebuild and its grid.
    std::function<void()> rebuildWindow;
    engine::Ref<UICustomGridList> windowGrid;

    const std::shared_ptr<Quest>& quest() const { return quest_; }

    void Set(std::shared_ptr<Quest> quest);
    void Toggle();
    engine::GameObject* AddRewardRow(const std::string& iconName, const std::string& text);
    // The start and collect buttons, and their callbacks.
    void StartQuest();
    void CollectQuest();
    void QuestStartResponse(bool ok);
    void QuestCollectResponse(bool ok, const std::shared_ptr<Quest>& collected);

private:
    void RepositionWindow();

    std::shared_ptr<Quest> quest_;
};

// The window of one kind, listing rows of `Row`.
template <typename Kind, typename Row>
class UITimedQuests : public engine::Component {
public:
    using Quest = typename Kind::Quest;

    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<UICustomGridList> grid;
    SceneTemplate rowTemplate;  // a copy carries a `Row`
    engine::Ref<engine::widgets::Widget> progressBarHolderWidget;
    engine::Ref<UIQueueTimer> progressBar;
    engine::Ref<engine::GameObject> noQuestsLeftContainer;
    engine::Ref<engine::widgets::Button> collectAll;
    engine::Ref<engine::widgets::Button> refreshButton;  // offers the refresh item
    engine::Ref<engine::widgets::Label> refreshInLabel;
    // Whole seconds to the list's next refresh, counted down once a second.
    std::int64_t secondsLeftTillRefresh = 0;

    // Rebuilds the rows from the hub's list (every row folded).
    void UpdateQuests();
    void ResetPositions();
    void UpdateTimer();
    void OnRefreshQuestPressed();
    void OnCollectAllPressed();
    // The rows of the last build, in list order.
    std::vector<Row*> Rows() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace zolt
