// `UIQueue`: the city's panel of running timers (the hub's `uiScripts.uiQueue`). It sits on the
// object whose children are the bars (`queueDisplayTransform`, which also carries the grid that
// lays them out in one column, sorted by their names read as numbers): one `UIQueueTimer` per
// running timer record, added by the feature that installs the record (`DisplayTimer`), and below
// them the idle rows that invite the player to build, research or train while that queue is free
// (named 31557600, 31557601 and 31557602, so they sort last).
//
// The collapsed panel shows `activeProgressBarsDisplay` bars; with more, the group button (shown
// 0.5 s after the count changes) reads the surplus and "more", and opens the panel to all of them
// and closes it again. The panel's height follows the count in a 0.1 s tween.
//
// Of the bars' video offers one bar is chosen when a bar is added (`CheckVideoAdsIndicator`):
// when the first eligible bar is under the configured threshold, the eligible bar under it with
// the most time left; otherwise the eligible bar with the most time left.
//
// The idle rows' offers and withdrawals (`SetBuildingAvailable` ... `DestroyTrainAvailable`) run
// as hub tasks through `GameManager::ScheduleRefresh`, one kind per row: a task the full queue
// refuses waits, the latest per row, so each row and its flag (`BuildActionAvailable`, ...) end on
// the latest request. The maximum-level checks of the building and research rows run at the call.
//
// Main thread only, like every component. Templates and widgets the scene leaves unset are
// skipped.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class QueueTimer;
class UIQueueTimer;

// The group button's text.
class UIProgressBarGroupButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> buttonLabel;
};

class UIQueue : public engine::Component {
public:
    // The names of the idle rows.
    static constexpr std::string_view kBuildRow = "31557600";
    static constexpr std::string_view kResearchRow = "31557601";
    static constexpr std::string_view kTrainRow = "31557602";

    engine::ObjectTemplate barTemplate;
    engine::Ref<engine::GameObject> progressBarGroupButton;
    int activeProgressBarsDisplay = 2;
    engine::Ref<engine::widgets::Widget> heightModifier;
    engine::Ref<engine::widgets::Grid> queueGrid;
    engine::Ref<engine::GameObject> queueDisplayTransform;
    engine::Ref<engine::widgets::Panel> progressBarPanel;
    engine::ObjectTemplate trainAvailable;
    engine::ObjectTemplate researchAvailable;
    engine::ObjectTemplate buildAvailable;
    engine::Ref<engine::GameObject> m_QueueTimer;  // the bar made last
    float progressBarHeight = 0;
    engine::Ref<UIProgressBarGroupButton> uiProgressBarGroupButton;
    bool isProgressBarGroupExpanded = false;
    int activeProgressBars = 0;
    // Set by the onboarding: receives the next bar (named "0") while the onboarding runs.
    static inline std::function<void(UIQueueTimer& bar)> OnChildAdd;
    bool BuildActionAvailable = false;
    bool ResearchActionAvailable = false;
    bool TrainActionAvailable = false;

    // A new bar for a running timer; null is ignored (logged).
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer);

    void SetBuildingAvailable();
    void SetResearchAvailable();
    void SetTrainAvailable();
    void DestroyBuildingAvailable();
    void DestroyResearchAvailable();
    void DestroyTrainAvailable();
    // The three idle rows offered again: training, building, research.
    void ResetData();
    // Every bar and row destroyed, the group button hidden; nothing while the game shuts down.
    void ClearQueue();

    void CheckActiveProgressBars();
    void CheckVideoAdsIndicator();
    void ToggleProgressBarsDisplay();
    void SetProgressBarPanelHeight(int modifier);

    // The idle rows' clicks.
    void ShowBuilding();
    void OpenResearchWindow();
    void OpenBarracksWindow();

    void InvokeEnableMoreButton();
    void InvokeDisableMoreButton();

    // The bars and rows that count: the children not being destroyed, in sibling order.
    std::vector<engine::GameObject*> Children() const;
    // The child of that name that is not being destroyed, or null.
    engine::GameObject* Child(std::string_view name) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct IdleRow;
    static const IdleRow& Row(std::string_view name);
    // The row offered or withdrawn in a hub task.
    void Schedule(const IdleRow& row, bool offer);
    void AddRow(const IdleRow& row);
    void RemoveRow(const IdleRow& row);
    // The bar stretched across the queue, then the grid laid out now and next frame.
    void Place(engine::GameObject& child);
    void Relayout();
    void ShowGroupText();
    void OpenBuildingOfType(std::int32_t buildingType);
    engine::GameObject* Holder() const;
};

}  // namespace zolt
