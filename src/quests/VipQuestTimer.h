// `VipQuestTimer`: the running VIP quest (`Game.VipQuestTimer`), shown as a bar in the city's timer
// queue. A `QueueTimer` of the server's seconds left and full length; its bar text is the term
// VipQuest, translated when the timer is built, and "vipQuest" is its type for speed-ups, help and
// the rewarded video. Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <string>

namespace zolt {

class VipQuestTimer : public QueueTimer {
public:
    // A timer object {"time_left", "real_time"}.
    explicit VipQuestTimer(const engine::Json& node);

    std::string GetStringType() const override { return "vipQuest"; }
    std::string GetVideAdStringType() const override { return "vipQuest"; }
};

}  // namespace zolt
