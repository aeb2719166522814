// `UIAutoRenewableSubscriptionChestDetails` (`uiModals.autoRenewableSubscriptionChestDetails`):
// the chest of an auto-renewable subscription, opened by the subscription indicator: under the
// base bonuses subtitle a row per perk and per permanent bonus (at this month's value, "7 %"),
// under the daily loot subtitle the day's gold and a row per item; the title, the month, the
// collect text; the collect button; and an information button that opens the store's
// subscription details panel on the subscription. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "store/UISubscriptionChestWindow.h"

#include <memory>

namespace zolt {

class UIAutoRenewableSubscriptionChestDetails : public UISubscriptionChestWindow {
public:
    static constexpr float kMargin = 120;

    engine::Ref<engine::widgets::Label> subTitleLabel;
    SceneTemplate subtitleTemplate;
    engine::Ref<engine::widgets::Button> infoButton;
    engine::Ref<engine::widgets::Table> buttonTable;
    std::shared_ptr<Subscription> currentSubscription;

    void AddSubtitle(const std::string& text);
    // The store, on its subscription details panel for `currentSubscription`.
    void OpenDetails();

protected:
    void OnEnable() override;
    engine::Routine Fill() override;
    engine::Routine BeforeClosing() override;
    float ScrollMargin() const override { return kMargin; }
    float ViewHeight() const override;
};

}  // namespace zolt
