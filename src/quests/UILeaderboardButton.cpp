/*
 * A click starts a routine that waits for the end of the frame, then sets the detail window's
 * class-wide board, shows the window and asks for the rows.
 */
#include "quests/UILeaderboardButton.h"

#include "core/GameManager.h"
#include "engine/Routine.h"
#include "quests/UILeaderboardDetails.h"
#include "ui/UIWindow.h"

namespace zolt {

namespace {

engine::Routine Open(engine::Ref<UILeaderboardButton> button) {
    co_await engine::EndOfFrame();
    // The button can be destroyed during the wait, so the reference is tested again before its
    // fields are read.
    if (!button) co_return;
    UILeaderboardDetails::typeOfLeaderboard = button->leaderboardActionType;
    UILeaderboardDetails::levelOfLeaderboard = button->leaderboardRequestFor;
    UIWindow::Show(button->window.get(), true);
    if (GameManager* hub = GameManager::Instance())
        hub->GetLeaderboard(button->leaderboardActionType, button->leaderboardRequestFor);
}

}  // namespace

void UILeaderboardButton::OnClick() {
    StartRoutine(Open(engine::Ref<UILeaderboardButton>(this)));
}

}  // namespace zolt
