/*
 * Drives the daily tasks window: the points bar, the chest strip and the list of task rows.
 * Enabling it subscribes three handlers to the hub's static events and then calls two of them
 * directly, so the window is filled without waiting for a push. A change of points also refreshes
 * the chests and animates the points badge, while a change of tasks rebuilds the rows from the
 * hub's list. Disabling it removes the same three handlers, and the two sets must stay matched.
 */
#include "quests/UIDailyTasks.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "quests/UIDailyTaskItem.h"
#include "quests/UIDailyTasksThreshold.h"
#include "ui/ScriptLocalization.h"
#include "ui/UICustomGridList.h"

#include <fmt/format.h>
#include <algorithm>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Tweens;
namespace w = engine::widgets;

constexpr float kFullPoints = 100;
// Both the divisor for the button spacing and the loop bound into `thresholdButtons`, which must
// hold at least this many entries.
constexpr int kChests = 5;

}  // namespace

void UIDailyTasks::Start() {
    if (!scrollView) return;
    engine::Ref<UIDailyTasks> self(this);
    scrollView->onDragStarted.Add([self] {
        // The scroll view may outlive this window, so the handler tests its reference first.
        if (self) self->HideTooltips();
    });
}

void UIDailyTasks::OnEnable() {
    if (windowTitle) windowTitle->SetText(ScriptLocalization::DailyTasksMenu());
    GameManager::UpdateDailyTaskPoints.Add(this, &UIDailyTasks::UpdateDailyTaskPoints);
    GameManager::UpdateDailyTasks.Add(this, &UIDailyTasks::UpdateDailyTasks);
    GameManager::UpdateDailyTaskThresholds.Add(this, &UIDailyTasks::SetThresholdChests);
    // This sets the chests as well, so they need no call of their own here.
    UpdateDailyTaskPoints();
    UpdateDailyTasks();
    StartRoutine(FixDailyChestAnchors());
}

void UIDailyTasks::OnDisable() {
    // During shutdown, or once the hub is gone, neither the events nor the strip are touched.
    if (UtilsHooks::IsShuttingDown() || !GameManager::Instance()) return;
    GameManager::UpdateDailyTaskPoints.Remove(this, &UIDailyTasks::UpdateDailyTaskPoints);
    GameManager::UpdateDailyTasks.Remove(this, &UIDailyTasks::UpdateDailyTasks);
    GameManager::UpdateDailyTaskThresholds.Remove(this, &UIDailyTasks::SetThresholdChests);
    HideTooltips();
}

void UIDailyTasks::Update() {
    // The row grid is laid out again on each frame while the window updates.
    ResetPositions();
}

void UIDailyTasks::SetThresholdChests() {
    if (thresholds) thresholds->SetThresholdChests();
}

void UIDailyTasks::HideTooltips() {
    if (thresholds) thresholds->HideTooltips();
}

void UIDailyTasks::UpdateDailyTaskPoints() {
    const std::uint32_t shown = Game::Instance().DailyTasksPoints;
    // 60 points fill 0.6 of the bar; 150 would give 1.5 and is capped at 1.
    if (progressBar) progressBar->SetValue(std::min(static_cast<float>(shown) / kFullPoints, 1.0f));
    if (points)
        points->SetText(ScriptLocalization::Points() + ": " + Utils::FormatNumberKilo(shown));
    SetThresholdChests();
    StartPointsAnimation();
}

void UIDailyTasks::StartPointsAnimation() {
    // A running animation is left to finish, so points arriving in quick succession do not restart
    // it.
    if (!dailyTasksPointsHolder || pointsAnimation_.IsPlaying()) return;
    // Auto-kill is switched off below, so a finished sequence stays until it is killed here.
    pointsAnimation_.Kill();
    GameObject& badge = *dailyTasksPointsHolder;
    pointsAnimation_ = Tweens::NewSequence();
    pointsAnimation_.Append(
        Tweens::ScaleTo(badge, {1.1f, 1.1f, 1.1f}, 0.3f).SetEase(engine::Ease::InOutQuad));
    pointsAnimation_.Append(
        Tweens::ScaleTo(badge, {1, 1, 1}, 0.3f).SetEase(engine::Ease::InOutQuad));
    // The last angle is 0, so the badge ends upright. One pass lasts 0.3 + 0.3 + 4 x 0.1 + 0.1 =
    // 1.1 s, and the second loop runs it backwards, 2.2 s in total.
    for (const float angle : {-11.0f, 11.0f, -11.0f, 0.0f})
        pointsAnimation_.Append(
            Tweens::LocalRotateTo(badge, {0, 0, angle}, 0.1f).SetEase(engine::Ease::InSine));
    pointsAnimation_.AppendInterval(0.1f);
    pointsAnimation_.SetLoops(2, engine::LoopType::Yoyo);
    pointsAnimation_.SetAutoKill(false);
    pointsAnimation_.Play();
}

std::vector<UIDailyTaskItem*> UIDailyTasks::Rows() const {
    std::vector<UIDailyTaskItem*> out;
    if (!grid) return out;
    // Children without the row component on their own object are left out.
    for (GameObject* child : grid->GetChildren())
        if (auto* row = child->GetComponent<UIDailyTaskItem>()) out.push_back(row);
    return out;
}

void UIDailyTasks::UpdateDailyTasks() {
    GameManager* hub = GameManager::Instance();
    if (!grid || !hub) return;
    // The early return stands before this call; any return added further down must first call
    // `UnBlockUI`.
    GameManager::BlockUI();
    GameObject& list = grid->gameObject();
    std::vector<GameObject*> old;
    for (std::size_t i = 0; i < list.childCount(); ++i) old.push_back(list.GetChild(i));
    for (GameObject* o : old) {
        o->SetActive(false);
        engine::Object::Destroy(o);
    }
    GameObject* stretchTo = scrollView ? &scrollView->gameObject() : nullptr;
    std::size_t index = 0;
    // A copy of the list, so a change to the hub's list during the rebuild does not disturb the
    // loop.
    const auto tasks = hub->dailyTasks;
    for (const auto& task : tasks) {
        if (!task || !rowTemplate) continue;
        GameObject* copy = rowTemplate(list);
        if (!copy) continue;
        // The grid lays its rows out by name: the names keep the list's order.
        copy->SetName(fmt::format("Task {:04}", index++));
        auto* row = copy->GetComponentInChildren<UIDailyTaskItem>(engine::Inactive::Include);
        if (!row) continue;
        row->Set(task);
        Utils::StretchWidget(copy->GetComponent<w::Widget>(), stretchTo, 0, 0);
    }
    // The notice depends on the hub's list being empty, not on how many rows were built.
    if (noTasksLeftContainer) noTasksLeftContainer->SetActive(tasks.empty());
    if (scrollView) scrollView->ResetPosition();
    grid->Reposition();
    GameManager::UnBlockUI();
}

void UIDailyTasks::ResetPositions() {
    if (grid) grid->Reposition(0);
}

engine::Routine UIDailyTasks::FixDailyChestAnchors() {
    if (thresholds && thresholds->buttonHolder) {
        // Integer division: a holder 503 wide gives a share of 100. Button 0 then gets the offsets
        // 100 and -400, button 4 gets 500 and 0. The 4 below is `kChests` - 1 and must change with
        // it.
        const int share = thresholds->buttonHolder->width() / kChests;
        for (int i = 0; i < kChests; ++i) {
            const auto& button = thresholds->thresholdButtons[static_cast<std::size_t>(i)];
            auto* anchored = button ? button->gameObject().GetComponent<w::Widget>() : nullptr;
            if (!anchored) continue;
            anchored->leftAnchor.absolute = (i + 1) * share;
            anchored->rightAnchor.absolute = (i - 4) * share;
            anchored->ResetAndUpdateAnchors();
        }
    }
    // The anchors are already set by now; nothing follows the wait.
    co_await engine::EndOfFrame();
}

}  // namespace zolt
