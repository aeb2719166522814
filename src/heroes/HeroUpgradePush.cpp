/*
 * Applies a timer push in two independent steps, first the player's help entry and then the held
 * timer, so that a push without a timer still updates the help requests.
 */
#include "heroes/HeroUpgradePush.h"

#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "ui/UIWindow.h"

namespace zolt::heroes {

void RefreshHeroTimer(GameManager& hub, std::string_view type, QueueTimer* timer,
                      std::optional<std::int32_t> level, const engine::Json& message) {
    // An absent time reads as 1, not 0, so an incomplete push does not look like a finished timer
    // and close the open windows below.
    const auto timeLeft = GetField<std::int32_t>(message, "time_left", 1);
    const auto realTime = GetField<std::int32_t>(message, "real_time", 1);
    if (GameManager::MergeUserHelpEntry(type, message, std::nullopt, level))
        hub.ScheduleRefresh(GameManager::PushRefresh::HelpRequestsView, [] {
            // Subscribers are tested when the queued refresh runs, not when it is queued, since
            // the view may have closed in between.
            if (GameManager::UpdateHelpRequestsView.HasSubscribers())
                GameManager::UpdateHelpRequestsView.Raise();
        });
    if (!timer) {
        engine::Log::Warning("{} timer push while no timer is held; only the help entry changes",
                             type);
        return;
    }
    timer->SetTimeLeft(timeLeft);
    timer->SetRealTime(realTime);
    if (timer->TimeLeft() <= 0)
        GameManager::ScheduleTask([] { UIWindow::ShowClean(nullptr, true); });
}

}  // namespace zolt::heroes
