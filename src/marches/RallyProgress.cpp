/*
 * Paints a rally's countdown onto a bar and a label for one moment in time, and tells the caller
 * whether the start has been reached. It keeps no state, so it has to be called again for the
 * display to advance; bar and label may each be null.
 */
#include "marches/RallyProgress.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "marches/Rally.h"
#include "ui/ScriptLocalization.h"

#include <chrono>

namespace zolt {

namespace {

bool OwnsRally(const Rally& rally) {
    const auto& user = Game::Instance().User;
    // The sign is tested before the cast, as an id of -1 would otherwise become 4294967295 and
    // could match an owner.
    return rally.Owner && user && user->Id() >= 0 &&
           static_cast<std::uint32_t>(user->Id()) == rally.Owner->ID;
}

}  // namespace

bool RallyProgress::Show(const Rally& rally, DateTime now, engine::widgets::ProgressBar* bar,
                         engine::widgets::Label* label) {
    // A foreground that is not a sprite gives null, and the bar then keeps its colour.
    auto* fill = bar ? dynamic_cast<engine::widgets::Sprite*>(bar->foregroundWidget()) : nullptr;
    if (now < rally.StartTime) {
        // A rally of no length has nothing to show on its bar.
        const double length = static_cast<double>(rally.Minutes) * 60;
        // For a 10 minute rally started at 12:00, 12:04 gives 240 of 600 seconds, so the bar
        // stands at 0.4 and the label shows 360 seconds left.
        const double gone = std::chrono::duration<double>(now - rally.InitTime).count();
        if (bar) bar->SetValue(length == 0 ? 0.0f : static_cast<float>(gone / length));
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(rally.StartTime - now);
        if (label)
            label->SetText(ScriptLocalization::RallyStartsProgressBar() + ": " +
                           Utils::FormatTime(static_cast<float>(left.count()) / 1000.0f));
        return false;
    }
    if (bar) bar->SetValue(1);
    if (rally.WaitingForMembers) {
        if (label)
            label->SetText(OwnsRally(rally) ? ScriptLocalization::RallyTimerEndedWaitingMessage()
                                            : ScriptLocalization::RallyJoinWaitingForPlayersMessage());
        if (fill) fill->SetSpriteName("progress_bar_orange");
    } else {
        if (label) label->SetText(ScriptLocalization::RallyStartedMessageTitle());
        if (fill) fill->SetSpriteName("progress_bar_green");
    }
    return true;
}

}  // namespace zolt
