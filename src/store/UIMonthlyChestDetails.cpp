/*
 * Fills the daily chest window from the current subscription and lays out its rows. The rows are
 * built first, then one frame passes before the scroll is reset and the labels are written, which
 * is why `Fill` is a routine. Widget references are tested before use, so an unset one only leaves
 * its part out.
 */
#include "store/UIMonthlyChestDetails.h"

#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "store/Subscription.h"
#include "ui/ScriptLocalization.h"

#include <memory>
#include <string>

namespace zolt {

engine::Routine UIMonthlyChestDetails::Fill() {
    Clear();
    // This local shared_ptr keeps the subscription alive across the frame wait below.
    const std::shared_ptr<Subscription> subscription = CurrentSubscription();
    if (!subscription) {
        engine::Log::Warning("monthly chest: no chest waits; nothing to show");
        co_return;
    }
    if (subscription->GoldAmount >= 1)
        AddItem("", std::to_string(subscription->GoldAmount) + " Gold", "gold_l");
    AddItemRows(*subscription);
    if (engine::widgets::Grid* rows = grid.get()) {
        // Cell height times row count: 4 rows in cells 60 high give an offset of 240.
        autoscrollOffset = rows->cellHeight() * static_cast<float>(RowCount());
        rows->Reposition();
    }
    co_await engine::EndOfFrame();
    ResetScroll(false);
    const std::int64_t days = ShowDaysLeft(*subscription);
    if (engine::widgets::Label* info = infoLabel.get())
        info->SetText(ScriptLocalization::SubscriptionPackCollectPopupInfo());
    if (engine::widgets::Label* title = titleLabel.get()) title->SetText(TitleOf(*subscription));
    if (engine::widgets::Label* status = statusLabel.get())
        status->SetText(ScriptLocalization::SubscriptionPackCounter() + " " + std::to_string(days));
}

engine::Routine UIMonthlyChestDetails::BeforeClosing() {
    co_await engine::EndOfFrame();
}

// The height is 0 when the scroll view or its panel is missing.
float UIMonthlyChestDetails::ViewHeight() const {
    const engine::widgets::ScrollView* view = scrollView.get();
    const engine::widgets::Panel* panel = view ? view->panel() : nullptr;
    return panel ? panel->viewSize().y : 0;
}

}  // namespace zolt
