/*
 * Fills a task row's widgets from a shared `DailyTask` and sends its collect request. `Set` keeps
 * the task, writes its state to the widgets present and ends in `UpdateDailyTaskRewards`, which
 * reads the amounts from the same task. The two tap handlers first close the chest tooltips
 * through the hub; the collect one then starts a routine that needs a task and an active object.
 * The row does not change the task itself, so a new state shows once `Set` runs again.
 */
#include "quests/UIDailyTaskItem.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "quests/DailyTask.h"
#include "quests/QuestRewards.h"
#include "quests/UIDailyTasksThreshold.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

namespace w = engine::widgets;

// The strip is looked up through the hub on each call; without a hub, its scripts or the strip,
// nothing happens.
void HideChestTooltips() {
    GameManager* hub = GameManager::Instance();
    if (UIDailyTasksThreshold* strip =
            hub && hub->uiScripts ? hub->uiScripts->uiDailyTasksThreshold.get() : nullptr)
        strip->HideTooltips();
}

// Sets the flag and the drawn state together, so that the two agree.
void EnableButton(w::Button* button, bool enabled) {
    if (!button) return;
    button->SetIsEnabled(enabled);
    button->SetState(enabled ? w::ButtonState::Normal : w::ButtonState::Disabled);
}

}  // namespace

// A null task is stored too, but the widgets then keep their last content.
void UIDailyTaskItem::Set(std::shared_ptr<DailyTask> shown) {
    task_ = std::move(shown);
    if (!task_) return;
    const bool collectable = task_->IsAvailableForCollect();
    EnableButton(collectTaskButton.get(), collectable);
    // The disabled tint is borrowed from the collect button, so a row without that button falls
    // back to white.
    if (collectRewardBackground)
        collectRewardBackground->SetColor(collectable || !collectTaskButton
                                              ? engine::Color::White()
                                              : collectTaskButton->disabledColor);
    if (taskIconGlow) taskIconGlow->SetActive(collectable);
    if (taskIcon) {
        std::string sprite = task_->GetSpriteName();
        if (sprite == "rankings monsters killed") sprite = "ogre_monster";
        taskIcon->SetSpriteName(std::move(sprite));
    }
    if (taskName) taskName->SetText(task_->GetTitle());
    // A task that is not collectable leaves the background in whatever colour it has.
    if (collectable && background) background->SetColor(engine::Color::White());
    if (iconHolder)
        if (auto* pulse = iconHolder->GetComponent<engine::TweenScale>())
            pulse->SetEnabled(collectable);
    if (progressLabel) {
        progressLabel->SetText(Utils::FormatNumberKilo(task_->Progress) + "/" +
                               Utils::FormatNumberKilo(task_->HowMany));
        // The test is equality: 5 of 5 takes `kReachedColor`, 4 of 5 takes `kProgressColor`.
        progressLabel->SetColor(task_->Progress == task_->HowMany ? kReachedColor : kProgressColor);
    }
    UpdateDailyTaskRewards();
}

void UIDailyTaskItem::UpdateDailyTaskRewards() {
    if (!task_) return;
    using Reward = DailyTask::Reward;
    const std::pair<w::Label*, Reward> amounts[] = {
        {stoneAmount.get(), Reward::Stone},   {woodAmount.get(), Reward::Wood},
        {foodAmount.get(), Reward::Food},     {ironAmount.get(), Reward::Iron},
        {silverAmount.get(), Reward::Silver}, {pointsAmount.get(), Reward::Points},
    };
    // Zero amounts are written here too, unlike in the toast.
    for (const auto& [label, slot] : amounts)
        if (label) label->SetText(Utils::FormatNumber(task_->GetRewardValue(slot)));
    if (rewardsGrid) rewardsGrid->Reposition();
}

void UIDailyTaskItem::OnRowTapped() {
    HideChestTooltips();
}

void UIDailyTaskItem::CollectDailyTask() {
    HideChestTooltips();
    // The task is tested here because the routine dereferences it without a check of its own.
    if (task_ && gameObject().activeInHierarchy()) StartRoutine(ICollectDailyTask());
}

engine::Routine UIDailyTaskItem::ICollectDailyTask() {
    if (collectTaskButtonLabel)
        collectTaskButtonLabel->SetText(ScriptLocalization::MessageRewardCollectedButton());
    // Done before the routine suspends, so the button cannot start a second collect while the
    // first one waits.
    EnableButton(collectTaskButton.get(), false);
    using Reward = DailyTask::Reward;
    Rewards rows;
    const std::pair<const char*, Reward> lines[] = {
        {"stone_s", Reward::Stone},   {"wood_s", Reward::Wood},
        {"food_s", Reward::Food},     {"iron_s", Reward::Iron},
        {"silver_s", Reward::Silver}, {"dailytasks-activity-points", Reward::Points},
    };
    // Rewards of zero are left out: stone 500 and wood 0 give one row, "stone_s" with 500.
    for (const auto& [sprite, slot] : lines)
        if (const std::int32_t amount = task_->GetRewardValue(slot); amount > 0)
            rows.emplace_back(sprite, Utils::FormatNumber(amount));
    quests::ShowRewardsToast(ScriptLocalization::DailyTasksRewards(), rows);

    Response response;
    // `response` lives in the routine's frame, so the reference stays valid while the request is
    // pending.
    co_await RequestManager::Instance().CollectDailyTask(task_->Id, response);
    if (response.Code == Response::FAIL) quests::ShowServerError(response);
    // A request that never got an answer gives the button back too: the task is still there.
    if (response.Code == Response::FAIL || response.Code == 0)
        EnableButton(collectTaskButton.get(), true);
}

}  // namespace zolt
