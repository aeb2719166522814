// `UIGameEventRewardDisplay`: a titled list of ranking prize rows (`UIGameEventLeaderboardsPrize
// Display`): one rank's prizes in the ranking prizes window, the first place's in the event
// window's leaders block, and the prize lists of the coupon and referral windows. The rows come
// from the row template the caller gives, in the prize array's order, the last one without its
// border, each stretched to the list's parent less 20 on either side and following it every
// frame. Fields are set where the block template is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "quests/GameEventPrize.h"

#include <string>

namespace zolt {

class UIGameEventRewardDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Grid> grid;

    // The title, then one row per element of `prizes` (an array; anything else adds none),
    // filled as items or gifts.
    void Set(const std::string& titleText, const engine::JsonPtr& prizes,
             const engine::ObjectTemplate& rowTemplate, GameEventPrize::EventPrizeType prizeType);
};

}  // namespace zolt
