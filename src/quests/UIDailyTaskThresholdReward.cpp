/*
 * Writes one chest reward into the icon, name and amount widgets that are present, with both texts
 * in one colour chosen by the collected flag.
 */
#include "quests/UIDailyTaskThresholdReward.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "quests/DailyTaskThresholdReward.h"
#include "quests/UIDailyTaskThresholdItem.h"

#include <string>

namespace zolt {

void UIDailyTaskThresholdReward::Set(const DailyTaskThresholdReward& reward, bool isCollected) {
    const engine::Color color =
        isCollected ? UIDailyTaskThresholdItem::kCollectedColor : engine::Color{0, 0, 0, 1};
    if (tIcon) tIcon->SetSpriteName(reward.GetRewardSprite());
    if (tName) {
        tName->SetText(reward.GetRewardName());
        tName->SetColor(color);
    }
    if (tAmount) {
        // Plain digits: 2500 shows as "2500", where the toast writes "2,500".
        tAmount->SetText(std::to_string(reward.GetAmount()));
        tAmount->SetColor(color);
    }
}

}  // namespace zolt
