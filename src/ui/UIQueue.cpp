/*
 * Keeps the panel's child objects, timer bars and idle rows alike, in step with its height, group
 * button and video mark. A new child is anchored and laid out by Place, then
 * CheckActiveProgressBars recounts the children and adjusts button and height; removing a row
 * recounts too. The idle rows share one static table, and their public calls only schedule a hub
 * task that later runs AddRow or RemoveRow. Awake reads the grid's cell height, on which each
 * later height depends.
 */
#include "ui/UIQueue.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "core/QueueTimer.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "quests/CityQuest.h"
#include "services/MetricsManagerHandler.h"
#include "services/VideoAdHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <cmath>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Log;

// Describes one idle row through member pointers (its template, its flag, its click), so that
// AddRow and RemoveRow need no branch per row.
struct UIQueue::IdleRow {
    std::string_view name;
    engine::ObjectTemplate UIQueue::*templ;
    bool UIQueue::*flag;
    GameManager::PushRefresh kind;
    std::string (*buttonText)();
    std::string (*nameText)();
    const char* icon;
    void (UIQueue::*click)();
    // Whether the queue is free to offer the row.
    bool (*free)();
};

// The table is static, so the returned reference stays valid. An unknown name falls back to the
// build row.
const UIQueue::IdleRow& UIQueue::Row(std::string_view name) {
    static const IdleRow rows[] = {
        {kBuildRow, &UIQueue::buildAvailable, &UIQueue::BuildActionAvailable,
         GameManager::PushRefresh::BuildRow, &ScriptLocalization::Build,
         &ScriptLocalization::BuildingQueueIdle, "construction_icon", &UIQueue::ShowBuilding,
         [] { return Game::Instance().GetFreeBuilder() != 0; }},
        {kResearchRow, &UIQueue::researchAvailable, &UIQueue::ResearchActionAvailable,
         GameManager::PushRefresh::ResearchRow, &ScriptLocalization::Research,
         &ScriptLocalization::ResearchQueueIdle, "research_icon", &UIQueue::OpenResearchWindow,
         [] { return !GameManager::isResearchInProgress; }},
        {kTrainRow, &UIQueue::trainAvailable, &UIQueue::TrainActionAvailable,
         GameManager::PushRefresh::TrainRow, &ScriptLocalization::Train,
         &ScriptLocalization::TrainingQueueIdle, "train_icon", &UIQueue::OpenBarracksWindow,
         [] { return !GameManager::isTrainingTroopsInProgress; }},
    };
    for (const IdleRow& row : rows)
        if (row.name == name) return row;
    return rows[0];
}

// Without a separate display object the queue's own object holds the bars.
GameObject* UIQueue::Holder() const {
    return queueDisplayTransform ? queueDisplayTransform.get() : &gameObject();
}

// A destroyed child can still be listed under the holder, so those pending destruction are left
// out; otherwise a count taken right after a removal would be one too high.
std::vector<GameObject*> UIQueue::Children() const {
    std::vector<GameObject*> children;
    const GameObject* holder = Holder();
    children.reserve(holder->childCount());
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (GameObject* child = holder->GetChild(i); child && !child->IsPendingDestroy())
            children.push_back(child);
    return children;
}

GameObject* UIQueue::Child(std::string_view name) const {
    const GameObject* holder = Holder();
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (GameObject* child = holder->GetChild(i);
            child && !child->IsPendingDestroy() && child->name() == name)
            return child;
    return nullptr;
}

void UIQueue::Awake() {
    if (queueGrid) {
        // The height of one bar, which SetProgressBarPanelHeight multiplies by the bar count.
        // Without a grid it keeps its initial value.
        progressBarHeight = queueGrid->cellHeight();
        queueGrid->SetSorting(engine::widgets::Sorting::Custom);
        queueGrid->onCustomSort = [](const GameObject& a, const GameObject& b) {
            return Utils::SortById(&a, &b);
        };
    }
    if (progressBarGroupButton)
        uiProgressBarGroupButton = progressBarGroupButton->GetComponent<UIProgressBarGroupButton>();
}

void UIQueue::OnEnable() {
    if (Children().empty()) {
        if (progressBarPanel) progressBarPanel->gameObject().SetActive(false);
        return;
    }
    if (progressBarPanel) progressBarPanel->gameObject().SetActive(true);
    Relayout();
    CheckActiveProgressBars();
}

void UIQueue::Relayout() {
    if (!queueGrid) return;
    queueGrid->Reposition();
    queueGrid->SetRepositionNow(true);
}

void UIQueue::Place(GameObject& child) {
    if (auto* widget = child.GetComponent<engine::widgets::Widget>()) {
        GameObject* holder = Holder();
        // Both sides are tied to the holder while keeping their own relative anchors. They are
        // applied once here, and from then on the widget updates them on enable.
        widget->leftAnchor.Set(holder, widget->leftAnchor.relative, 0);
        widget->rightAnchor.Set(holder, widget->rightAnchor.relative, 0);
        widget->UpdateAnchors();
        widget->SetUpdateAnchors(engine::widgets::AnchorUpdate::OnEnable);
    }
    Relayout();
}

void UIQueue::DisplayTimer(const std::shared_ptr<QueueTimer>& timer) {
    if (!timer) {
        Log::Warning("UIQueue.DisplayTimer: no timer; no bar added");
        return;
    }
    if (progressBarPanel) progressBarPanel->gameObject().SetActive(true);
    GameObject* bar = barTemplate ? barTemplate(*Holder()) : nullptr;
    auto* view = bar ? bar->GetComponent<UIQueueTimer>() : nullptr;
    if (!view) {
        Log::Warning("UIQueue.DisplayTimer: the bar template made no bar; \"{}\" is not shown",
                     timer->Description().value_or(std::string()));
        if (bar) Object::Destroy(bar);
        return;
    }
    m_QueueTimer = bar;
    // During onboarding the callback gets the bar before its timer is attached, and the name "0"
    // puts it ahead of bars with time left. Otherwise the time left at creation is the sort key
    // and is not renewed here: a bar named "90" comes before one named "300".
    if (OnChildAdd && GameManager::isOnboardingActive) {
        OnChildAdd(*view);
        bar->SetName("0");
    } else {
        bar->SetName(std::to_string(timer->TimeLeft()));
    }
    if (view->progressBar) view->progressBar->SetValue(0);
    view->DisplayTimer(timer);
    Place(*bar);
    // Runs after the bar has joined the holder, so the count includes it.
    CheckActiveProgressBars();
    if (VideoAdHandler::CanShowVideoAd()) CheckVideoAdsIndicator();
}

// With a display limit of 2 and 5 children, a collapsed panel gets a label with a surplus of 3 and
// keeps its height, while an expanded one grows to 5 bars. With 2 children or fewer the button is
// hidden after the delay and the height follows the count.
void UIQueue::CheckActiveProgressBars() {
    activeProgressBars = static_cast<int>(Children().size());
    if (progressBarPanel && progressBarPanel->gameObject().activeSelf() != (activeProgressBars > 0))
        progressBarPanel->gameObject().SetActive(activeProgressBars > 0);
    if (activeProgressBarsDisplay < activeProgressBars) {
        Invoke(
            "InvokeEnableMoreButton", [this] { InvokeEnableMoreButton(); }, 0.5);
        if (!isProgressBarGroupExpanded) {
            ShowGroupText();
            return;  // the closed panel keeps its height
        }
    } else {
        Invoke(
            "InvokeDisableMoreButton", [this] { InvokeDisableMoreButton(); }, 0.5);
    }
    SetProgressBarPanelHeight(activeProgressBars);
}

void UIQueue::ShowGroupText() {
    if (!uiProgressBarGroupButton || !uiProgressBarGroupButton->buttonLabel) return;
    uiProgressBarGroupButton->buttonLabel->SetText(
        std::to_string(activeProgressBars - activeProgressBarsDisplay) + " " +
        StringExtensions::ToLowerInvariant(ScriptLocalization::MoreButton()));
}

// Walks the children in sibling order, so the first eligible bar decides the mode. With a
// threshold of 300, times of 200, 250 and 900 choose 250: 200 sets found, 250 beats it, and 900 is
// over the threshold. Times of 900, 1200 and 200 choose 1200, since found stays false and the
// longest time wins.
void UIQueue::CheckVideoAdsIndicator() {
    const std::int32_t threshold = Game::Instance().VideoAdsMinTimer;
    UIQueueTimer* chosen = nullptr;
    bool found = false;
    for (GameObject* child : Children()) {
        auto* bar = child->GetComponent<UIQueueTimer>();
        if (!bar) continue;
        if (bar->QueueTimer() && bar->canShowVideoAdIndicator) {
            const std::int32_t left = bar->QueueTimer()->TimeLeft();
            if (!chosen) {
                chosen = bar;
                found = left < threshold;
            } else {
                const std::int32_t chosenLeft = chosen->QueueTimer()->TimeLeft();
                if (left < threshold && left > chosenLeft) {
                    chosen = bar;
                    found = true;
                }
                if (!found && chosen->QueueTimer()->TimeLeft() < left) chosen = bar;
            }
        }
        // Each timer bar is switched off here, eligible or not, and the chosen one is lit after
        // the loop, so at most one mark remains.
        bar->SetVideoIndicator(false);
    }
    if (chosen) chosen->SetVideoIndicator(true);
}

void UIQueue::ToggleProgressBarsDisplay() {
    if (isProgressBarGroupExpanded) {
        MetricsManagerHandler::Log_ActionCityView({"Progress Bar", "Less Bars"});
        // Collapsing shrinks the panel to the display limit and puts the surplus back on the
        // label, which read "close" while expanded.
        SetProgressBarPanelHeight(activeProgressBarsDisplay);
        ShowGroupText();
        isProgressBarGroupExpanded = false;
    } else {
        MetricsManagerHandler::Log_ActionCityView({"Progress Bar", "More Bars"});
        SetProgressBarPanelHeight(activeProgressBars);
        if (uiProgressBarGroupButton && uiProgressBarGroupButton->buttonLabel)
            uiProgressBarGroupButton->buttonLabel->SetText(ScriptLocalization::Close());
        isProgressBarGroupExpanded = true;
    }
}

void UIQueue::SetProgressBarPanelHeight(int modifier) {
    if (!heightModifier) return;
    // Two bars with a cell height of 60 give 132. In the default rounding mode nearbyint takes
    // exact halves to the even neighbour.
    const int height =
        static_cast<int>(std::nearbyint(progressBarHeight * static_cast<float>(modifier))) + 12;
    engine::Ref<engine::widgets::Panel> panel = progressBarPanel;
    // The panel's anchors are refreshed only once the tween has reached the final height; the Ref
    // copy covers a panel destroyed meanwhile.
    engine::Tweens::HeightTo(*heightModifier, height, 0.1f).OnComplete([panel] {
        if (panel) panel->UpdateAnchors();
    });
}

void UIQueue::InvokeEnableMoreButton() {
    if (progressBarGroupButton) progressBarGroupButton->SetActive(true);
}

void UIQueue::InvokeDisableMoreButton() {
    if (progressBarGroupButton) progressBarGroupButton->SetActive(false);
}

// ---- Idle rows

void UIQueue::Schedule(const IdleRow& row, bool offer) {
    // Without a hub the request is dropped, and neither the row nor its flag changes.
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        Log::Warning("UIQueue: no hub to {} the idle row {}", offer ? "offer" : "withdraw",
                     row.name);
        return;
    }
    // One slot per row: an offer and a withdrawal of the same row replace each other.
    engine::Ref<UIQueue> self(this);
    // The task captures the name and looks the row up again when it runs. The view stays valid
    // because it refers to a static constant.
    const std::string_view name = row.name;
    hub->ScheduleRefresh(row.kind, [self, name, offer] {
        if (!self) return;
        if (offer)
            self->AddRow(Row(name));
        else
            self->RemoveRow(Row(name));
    });
}

void UIQueue::AddRow(const IdleRow& row) {
    // Set before the checks, so the flag records the offer even when the row already exists or its
    // queue is busy. The name check keeps a repeated offer from adding a second row.
    this->*row.flag = true;
    if (Child(row.name) || !row.free()) return;
    const engine::ObjectTemplate& make = this->*row.templ;
    if (progressBarPanel) progressBarPanel->gameObject().SetActive(true);
    GameObject* added = make ? make(*Holder()) : nullptr;
    if (!added) {
        Log::Warning("UIQueue: the template of the idle row {} made nothing", row.name);
        return;
    }
    // The name is the row's identity: Child finds it by this for the duplicate check and for
    // removal, and the grid sorts by it.
    added->SetName(std::string(row.name));
    if (auto* view = added->GetComponent<UIQueueTimer>()) {
        view->SetProgressBarIdle(row.buttonText());
        if (view->timerNameLabel) view->timerNameLabel->SetText(row.nameText());
        view->SetIconSprite(row.icon);
    }
    // Inactive objects are searched too, so a button that is hidden at this moment still gets its
    // click.
    if (auto* button =
            added->GetComponentInChildren<engine::widgets::Button>(engine::Inactive::Include)) {
        engine::Ref<UIQueue> self(this);
        const auto click = row.click;
        button->onClick.Add([self, click] {
            if (self) ((*self).*click)();
        });
    }
    Place(*added);
    CheckActiveProgressBars();
}

void UIQueue::RemoveRow(const IdleRow& row) {
    this->*row.flag = false;
    GameObject* child = Child(row.name);
    if (!child) return;
    // Child and Children skip an object pending destruction, so the recount below is already right
    // and a new offer can add a fresh row straight away.
    Object::Destroy(child);
    Relayout();
    CheckActiveProgressBars();
}

void UIQueue::SetBuildingAvailable() {
    // At the maximum level the offer turns into a withdrawal, which also removes a row offered
    // earlier.
    if (GameManager::BuildingsMaxLevelReached()) {
        DestroyBuildingAvailable();
        return;
    }
    Schedule(Row(kBuildRow), true);
}

void UIQueue::SetResearchAvailable() {
    if (GameManager::ResearchesMaxLevelReached()) {
        DestroyResearchAvailable();
        return;
    }
    Schedule(Row(kResearchRow), true);
}

void UIQueue::SetTrainAvailable() {
    // Training has no maximum-level check, so the offer is always scheduled; whether the queue is
    // free is tested when the task runs.
    Schedule(Row(kTrainRow), true);
}

void UIQueue::DestroyBuildingAvailable() {
    Schedule(Row(kBuildRow), false);
}

void UIQueue::DestroyResearchAvailable() {
    Schedule(Row(kResearchRow), false);
}

void UIQueue::DestroyTrainAvailable() {
    Schedule(Row(kTrainRow), false);
}

void UIQueue::ResetData() {
    SetTrainAvailable();
    SetBuildingAvailable();
    SetResearchAvailable();
}

void UIQueue::ClearQueue() {
    // The children are left alone while the game shuts down.
    if (GameManager::isShuttingDown) return;
    Utils::ClearChildren(Holder());
    m_QueueTimer = nullptr;
    if (progressBarGroupButton) progressBarGroupButton->SetActive(false);
}

// ---- The idle rows' clicks

void UIQueue::ShowBuilding() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const CityQuest* quest = nullptr;
    for (const auto& q : hub->cityQuests)
        if (q && q->GetQuestCategory() == CityQuest::Category::Build) {
            quest = q.get();
            break;
        }
    if (!quest) return;
    engine::widgets::Panel* city = hub->uiWindows ? hub->uiWindows->cityView.get() : nullptr;
    // The highlight is requested only while the city view is the active one.
    if (!city || GameManager::activeView != city) return;
    const engine::Json& requirement = quest->Requirements();
    GameManager::HighlighBuilding(GetField<std::int32_t>(requirement, "what"),
                                  GetField<std::int32_t>(requirement, "level"));
}

// Shows the details of a building of this type, or a notification when there is none. An unset
// tile hook counts as no building.
void UIQueue::OpenBuildingOfType(std::int32_t buildingType) {
    const std::optional<std::int32_t> tile =
        ModelHooks::GetBuildingTileId ? ModelHooks::GetBuildingTileId(buildingType) : std::nullopt;
    GameManager* hub = GameManager::Instance();
    if (tile) {
        // The tile is made the active one before the details window is shown. If that window is
        // missing, the click ends here without a notification.
        GameManager::activeTileId = *tile;
        engine::widgets::Panel* details =
            hub && hub->uiWindows ? hub->uiWindows->buildingDetails.get() : nullptr;
        if (details) UIWindow::Show(details, true);
        return;
    }
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::NoBuldingTitle(),
                           ScriptLocalization::NoBuldingDescription(),
                           std::string("advisor_circle"));
}

void UIQueue::OpenResearchWindow() {
    OpenBuildingOfType(BuildingsTypes::UNIVERSITY);
}

void UIQueue::OpenBarracksWindow() {
    OpenBuildingOfType(BuildingsTypes::BARRACKS);
}

}  // namespace zolt
