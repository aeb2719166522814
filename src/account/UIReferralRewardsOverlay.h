// `UIReferralRewardsOverlay`: the whole referral reward table, one block per castle level in the
// table's order (a gold row, then the level's items), built once at the end of the view's first
// frame. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

namespace zolt {

namespace engine::widgets {
class ScrollView;
class Table;
}  // namespace engine::widgets

class UIReferralRewardsOverlay : public engine::Component {
public:
    engine::Ref<engine::widgets::Table> table;
    SceneTemplate prizeTemplate;      // a copy carries a UIGameEventRewardDisplay
    SceneTemplate rewardRowTemplate;  // a copy carries a UIGameEventLeaderboardsPrizeDisplay
    engine::Ref<engine::widgets::ScrollView> scrollView;

    void DisplayPrizes();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine IDisplayPrizes();
};

}  // namespace zolt
