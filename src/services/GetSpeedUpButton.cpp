/*
 * Leads the player to the fourth speed-up while following a queue bar. Two paths run side by side:
 * a routine waits for the rows and hooks the button, and the per-frame update watches for the end
 * of the bar received through `TimerSetup`. Scrolling is off from the hook until a press or the
 * end of the bar.
 */
#include "services/GetSpeedUpButton.h"

#include "engine/Log.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

namespace {

// Rows marked for destruction still sit among the children, so they are not counted: five children
// with two pending give 3, and the wait goes on.
std::size_t LiveChildren(const engine::GameObject& list) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < list.childCount(); ++i)
        if (!list.GetChild(i)->IsPendingDestroy()) ++count;
    return count;
}

engine::GameObject* LiveChild(const engine::GameObject& list, std::size_t index) {
    for (std::size_t i = 0; i < list.childCount(); ++i)
        if (engine::GameObject* child = list.GetChild(i); !child->IsPendingDestroy())
            if (index-- == 0) return child;
    return nullptr;
}

}  // namespace

void GetSpeedUpButton::TimerSetup(UIQueueTimer* bar) {
    timer = bar;
    if (!bar) return;
    engine::Log::Info("{}", kFoundTimer);
    timerFound = true;
    hadTimer_ = true;
}

void GetSpeedUpButton::OnEnter() {
    if (!speedUpItems) return Missing("speed-up list");
    StartWaiting(WaitForItems(Machine()));
}

engine::Routine GetSpeedUpButton::WaitForItems(engine::Ref<engine::Fsm> machine) {
    const engine::Ref<engine::GameObject> list = speedUpItems;
    // More than three live rows is what makes index 3 valid below, so the two numbers must change
    // together. A list that goes away also ends the wait.
    co_await engine::Until([list] { return !list || LiveChildren(*list) > 3; });
    if (!machine || !list) co_return;
    engine::GameObject* button = LiveChild(*list, 3)->Find("Button");
    troopButton = button ? button->GetComponent<engine::widgets::Button>() : nullptr;
    if (!troopButton) {
        Missing("button of the fourth speed-up");
        co_return;
    }
    SetScrolling(false);
    HookPress(*troopButton);
}

void GetSpeedUpButton::OnUpdate() {
    // `hadTimer_` is set only with a real bar, which tells a bar that has gone from one that was
    // never handed over.
    if (!timerFound || !hadTimer_ || !IsGone(timer)) return;
    Finish();
    SetScrolling(true);
    RemoveListeners();
    HideOverlay();
}

void GetSpeedUpButton::AfterPress() {
    SetScrolling(true);
    RemoveListeners();
}

void GetSpeedUpButton::SetScrolling(bool on) const {
    if (!speedUpScroolView) return;
    if (auto* view = speedUpScroolView->GetComponent<engine::widgets::ScrollView>())
        view->SetEnabled(on);
}

}  // namespace zolt
