/*
 * Once enabled, waits for the frame's end, then makes the city view the current window in place of
 * the scroll panel.
 */
#include "city/UICityScrollView.h"

#include "core/GameManager.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void UICityScrollView::OnEnable() {
    StartRoutine(TakeCurrentWindow());
}

engine::Routine UICityScrollView::TakeCurrentWindow() {
    co_await engine::EndOfFrame();
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiWindows) co_return;
    engine::widgets::Panel* scroll = hub->uiWindows->cityScrollView.get();
    // The null test matters: an absent panel would otherwise match a current window of none.
    if (scroll && UIWindow::current() == scroll)
        UIWindow::SetActiveWindow(hub->uiWindows->cityView.get());
}

}  // namespace zolt
