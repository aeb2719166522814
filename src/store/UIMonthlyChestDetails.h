// `UIMonthlyChestDetails` (`uiModals.subscriptionPackModal`): the daily chest of a plain monthly
// subscription, opened by the subscription indicator: the gold (when there is any) and a row per
// item, the title, the collect text, the days left ("Days left: 2", rounded up) and the collect
// button. Main thread only.
#pragma once

#include "store/UISubscriptionChestWindow.h"

namespace zolt {

class UIMonthlyChestDetails : public UISubscriptionChestWindow {
public:
    static constexpr float kMargin = 90;

protected:
    engine::Routine Fill() override;
    engine::Routine BeforeClosing() override;
    float ScrollMargin() const override { return kMargin; }
    float ViewHeight() const override;
};

}  // namespace zolt
