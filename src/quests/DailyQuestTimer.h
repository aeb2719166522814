// `DailyQuestTimer`: the running daily quest (`Game.DailyQuestTimer`), shown as a bar in the city's
// timer queue. A `QueueTimer` of the server's seconds left and full length; its bar text is the
// term DailyQuest, translated when the timer is built, and "dailyQuest" is its type for speed-ups,
// help and the rewarded video. Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <string>

namespace zolt {

class DailyQuestTimer : public QueueTimer {
public:
    // A timer object {"time_left", "real_time"}.
    explicit DailyQuestTimer(const engine::Json& node);

    std::string GetStringType() const override { return "dailyQuest"; }
    std::string GetVideAdStringType() const override { return "dailyQuest"; }
};

}  // namespace zolt
