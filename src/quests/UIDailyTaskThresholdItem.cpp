/*
 * Shows one chest of the points bar and handles taps on its button. `Set` picks the threshold by
 * index, finds the matching chest in the hub and derives two flags, `buttonIsCollectable` and
 * `currentThresholdIsCollected`; the look, the tooltip text and the reward rows all follow from
 * them, so they are settled first. `Set` also wires the button to `CollectTaskReward`, which uses
 * the first flag to choose between starting the collect routine and opening the tooltip. Tooltip
 * rows and toast lines come from the same reward array in the hub, looked up by threshold.
 */
#include "quests/UIDailyTaskThresholdItem.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/DailyTaskThresholdReward.h"
#include "quests/QuestRewards.h"
#include "quests/UIDailyTaskThresholdReward.h"
#include "quests/UIDailyTasksThreshold.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

constexpr float kTooltipFadeSeconds = 0.1f;
constexpr float kBelowPointsAlpha = 0.7f;

// The toast line of one chest reward: the title alone for a single item, else the amount and
// the title (of a resource item only its first word, "2,500 x Wood").
std::string RewardLine(const DailyTaskThresholdReward& reward) {
    const std::string title = reward.GetRewardName();
    // An amount of 1 gives the bare title; 2500 of an item that is no resource gives "2,500x" and
    // the title.
    if (reward.GetAmount() < 2) return title;
    // A title without a space is kept whole, because `find` then returns `npos` and `substr` takes
    // everything.
    if (reward.GetRewardItemType() == ItemsHandler::ItemCategory::Resource)
        return Utils::FormatNumber(reward.GetAmount()) + " x " + title.substr(0, title.find(' '));
    return Utils::FormatNumber(reward.GetAmount()) + "x" + title;
}

// The toast's lines, one per icon: rewards under one icon share its line, joined by ", ".
Rewards ChestRewards(const engine::Json& rewards) {
    Rewards rows;
    if (!rewards.IsArray()) return rows;
    for (const engine::Json& element : rewards.Elements()) {
        const DailyTaskThresholdReward reward(element);
        std::string sprite = reward.GetRewardSprite();
        std::string line = RewardLine(reward);
        // A linear search keeps the rows in the order in which their icons first appear. Two
        // rewards with the same icon and the lines "A" and "B" end as one row, "A, B".
        const auto same = std::find_if(rows.begin(), rows.end(),
                                       [&sprite](const auto& row) { return row.first == sprite; });
        // The sprite name is moved only now, since the search's lambda refers to it.
        if (same == rows.end())
            rows.emplace_back(std::move(sprite), std::move(line));
        else
            same->second += ", " + line;
    }
    return rows;
}

// Returns a pointer into the hub's own map, or null when the hub, the key or an array under it is
// missing. The caller does not own it and should not hold it while waiting for the server, as the
// entry may be replaced meanwhile.
const engine::Json* RewardsOf(std::int32_t key) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return nullptr;
    const auto found = hub->dailyTasksThresholdRewards.find(key);
    if (found == hub->dailyTasksThresholdRewards.end() || !found->second.IsArray()) return nullptr;
    return &found->second;
}

// Gives the chest's button back when the collect ends, also when the chest goes away first.
struct EnableAtEnd {
    engine::Ref<w::Button> button;
    ~EnableAtEnd() {
        // The button may have been destroyed during the wait, so the reference is tested before
        // use.
        if (!button) return;
        button->SetIsEnabled(true);
        button->SetState(w::ButtonState::Normal);
    }
};

}  // namespace

void UIDailyTaskThresholdItem::Set(int index, w::Button* thresholdButton) {
    const auto& values = DailyTaskThreshold::DailyTasksThresholdValues;
    // Checked before the cast to `size_t`, which would turn a negative index into a huge one. A
    // refused index leaves the chest as it was.
    if (index < 0 || index >= static_cast<int>(values.size())) {
        engine::Log::Warning("Daily-task chest {} ignored: there are {} chests", index,
                             values.size());
        return;
    }
    const std::int32_t key = values[static_cast<std::size_t>(index)];
    threshold = key;
    GameManager* hub = GameManager::Instance();
    std::shared_ptr<DailyTaskThreshold> chest;
    if (hub) {
        // Null entries in the hub's list are skipped.
        const auto found = std::find_if(
            hub->dailyTaskThresholds.begin(), hub->dailyTaskThresholds.end(),
            [key](const auto& candidate) { return candidate && candidate->Key == key; });
        if (found != hub->dailyTaskThresholds.end()) chest = *found;
    }
    bool reached = false;
    if (chest) {
        // The result is written into the hub's shared chest object, not just into this view. With
        // 45 points the chest of 40 is reached and the chest of 60 is not.
        chest->CanBeCollected =
            Game::Instance().DailyTasksPoints >= static_cast<std::uint32_t>(key);
        reached = chest->CanBeCollected;
        // Reached and collectable differ: a collected chest keeps its full alpha but no longer
        // glows or pulses.
        buttonIsCollectable = reached && !chest->IsCollected;
        currentThresholdIsCollected = chest->IsCollected;
    } else {
        // Before the login data there are no chests at all: nothing to tell.
        if (hub && !hub->dailyTaskThresholds.empty())
            engine::Log::Warning(
                "Daily-task chest of {} points: the server sent none; shown locked", key);
        buttonIsCollectable = false;
        currentThresholdIsCollected = false;
    }

    // A refresh closes an open tooltip before its text and rows change.
    if (tooltip) tooltip->gameObject().SetActive(false);
    if (tooltipDescription) {
        const std::string text =
            currentThresholdIsCollected
                ? ScriptLocalization::DailyTasksChestCollected()
                : ScriptLocalization::Replace(ScriptLocalization::DailyTasksChestThresholds(),
                                              "{AMOUNT}", std::to_string(key));
        // An empty text leaves the label's current wording in place.
        if (!text.empty()) tooltipDescription->SetText(text);
        tooltipDescription->SetColor(currentThresholdIsCollected ? kCollectedColor
                                                                 : engine::Color::Black());
    }

    if (thresholdButton) {
        // `Set` runs again on refreshes, so the old handler is cleared first; otherwise one tap
        // would run the collect several times.
        thresholdButton->onClick.Clear();
        engine::Ref<UIDailyTaskThresholdItem> self(this);
        thresholdButton->onClick.Add([self] {
            if (self) self->CollectTaskReward();
        });
    }
    activeButton = thresholdButton;
    if (glow) glow->SetActive(buttonIsCollectable);

    if (icon) {
        icon->SetAlpha(reached ? 1.0f : kBelowPointsAlpha);
        // Key 40 gives "dailytask_threshold_40", and "dailytask_threshold_40_open" once collected.
        icon->SetSpriteName("dailytask_threshold_" + std::to_string(key) +
                            (currentThresholdIsCollected ? "_open" : ""));
        if (auto* pulse = icon->gameObject().GetComponent<engine::TweenScale>()) {
            pulse->SetEnabled(buttonIsCollectable);
            // A pulse stopped midway would leave the icon at an odd size, so its scale is put back
            // to 1.
            if (!buttonIsCollectable) icon->gameObject().transform().SetLocalScale({1, 1, 1});
        }
    }

    // Without a reward array the rows already in the grid stay.
    if (const engine::Json* rewards = RewardsOf(key)) {
        if (grid) {
            GameObject& under = grid->gameObject();
            std::vector<GameObject*> old;
            // The children are gathered first, so that removing them cannot shift the indexes
            // being walked.
            for (std::size_t i = 0; i < under.childCount(); ++i) old.push_back(under.GetChild(i));
            for (GameObject* o : old) {
                o->SetActive(false);
                engine::Object::Destroy(o);
            }
        }
        for (const engine::Json& element : rewards->Elements())
            SetRewards(DailyTaskThresholdReward(element));
        ResetPositions();
    }
}

void UIDailyTaskThresholdItem::SetRewards(const DailyTaskThresholdReward& reward) {
    if (!grid || !rewardTemplate) return;
    GameObject* row = rewardTemplate(grid->gameObject());
    if (!row) return;
    // Zero-padded to two digits, so that by name "Reward 02" sorts before "Reward 10".
    row->SetName(fmt::format("Reward {:02}", grid->gameObject().childCount()));
    if (auto* view =
            row->GetComponentInChildren<UIDailyTaskThresholdReward>(engine::Inactive::Include))
        view->Set(reward, currentThresholdIsCollected);
    Utils::StretchWidget(row->GetComponent<w::Widget>(),
                         scrollView ? &scrollView->gameObject() : nullptr, 0, 0);
}

// The grid is laid out before the scroll view is reset, so that the reset works on the new rows.
void UIDailyTaskThresholdItem::ResetPositions() {
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    if (grid) grid->SetRepositionNow(true);
}

void UIDailyTaskThresholdItem::HideTooltip() {
    if (!tooltip) return;
    tooltip->gameObject().SetActive(false);
    if (auto* fade = tooltip->gameObject().GetComponent<engine::TweenAlpha>()) {
        // Rewinds the fade, so that the next opening starts from its beginning.
        fade->ResetToBeginning();
        fade->duration = kTooltipFadeSeconds;
        fade->SetEnabled(true);
    }
}

void UIDailyTaskThresholdItem::CollectTaskReward() {
    GameManager* hub = GameManager::Instance();
    // Going through the strip also closes the tooltips of the other chests; without it, this chest
    // closes its own.
    if (UIDailyTasksThreshold* strip =
            hub && hub->uiScripts ? hub->uiScripts->uiDailyTasksThreshold.get() : nullptr)
        strip->HideTooltips();
    else
        HideTooltip();
    if (buttonIsCollectable) {
        if (gameObject().activeInHierarchy()) StartRoutine(ICollectThresholdChest());
        // A collectable chest returns here even when the object is inactive and no routine starts,
        // so it opens no tooltip.
        return;
    }
    if (!tooltip) return;
    tooltip->gameObject().SetActive(true);
    if (auto* fade = tooltip->gameObject().GetComponent<engine::TweenAlpha>()) fade->PlayForward();
}

engine::Routine UIDailyTaskThresholdItem::ICollectThresholdChest() {
    if (activeButton) {
        activeButton->SetIsEnabled(false);
        activeButton->SetState(w::ButtonState::Disabled);
    }
    // The guard holds its own reference, so the button disabled above is the one restored even if
    // `Set` changes `activeButton` during the wait. It lives in the routine's frame and also acts
    // when that frame is destroyed early.
    const EnableAtEnd enable{activeButton};
    // The reward pointer is used up before the routine suspends, so a later change of the hub's
    // map cannot leave it dangling.
    if (const engine::Json* rewards = RewardsOf(threshold))
        quests::ShowRewardsToast(ScriptLocalization::DailyTasksRewards(), ChestRewards(*rewards));
    Response response;
    co_await RequestManager::Instance().CollectThresholdChest(threshold, response);
    if (response.Code == Response::FAIL) quests::ShowServerError(response);
}

}  // namespace zolt
